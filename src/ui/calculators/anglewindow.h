#pragma once
// The angle window: degrees, minutes and seconds to decimal degrees and back.
// Created once and only hidden when closed, so its inputs and results stay
// between showings.

#include "kit/veskwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kovr {

class TfrmAngle : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmAngle(QWidget *parent = nullptr);

    // Hides the window, places it on its first showing, shows it.
    void PlaceAndShow(const QWidget *mainWindow);

    void btnGMS_GOClick();
    void btnGRD_GOClick();
    QMenu *CopyPasteMenu() const { return pmCopyPaste; }

    static const char16_t InputError[]; // "Ошибка ввода"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *) override;

private:
    void ShowResult(QLabel *label, const QString &text, bool ok);
    void OpenMenu(QWidget *source, const QPoint &at, int tag);
    void pmCaptionClick();

    QLineEdit *edGradus;
    QLineEdit *edMinute;
    QLineEdit *edSecond;
    QLineEdit *edDegree;
    QPushButton *btnGMS_GO;
    QPushButton *btnGRD_GO;
    QLabel *lblGMS_Result;
    QLabel *lblGRD_Result;
    QLabel *lblGMS_Title;
    QLabel *lblGRD_Title;
    QComboBox *cmbPoint;
    QMenu *pmCopyPaste;
    QAction *pmCaption;
    QLabel *pressedLabel = nullptr;
    bool firstShow = true;
};

// Where the angle window first shows: flush with the main window's left
// edge, its bottom one title bar and two borders below the main window's top.
QPoint AngleFirstPlace(const QRect &mainFrame, const QSize &size, int captionHeight, int borderWidth);

} // namespace kovr
