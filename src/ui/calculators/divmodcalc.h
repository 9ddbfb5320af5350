#pragma once
// The integer-division calculator: a whole quotient and remainder of two
// whole numbers. Created once, only hidden when closed; every showing starts
// afresh with "0" and "0".

#include "kit/veskwindow.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace kovr {

class TVeskBitBtn;

class TfrmCalc : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmCalc(QWidget *parent = nullptr);

    // Hides the window, places it on its first showing, shows it.
    void PlaceAndShow(const QWidget *mainWindow);

    enum NotebookPage { pgPlease = 0, pgExec = 1, pgResult = 2 };
    int PageIndex() const;

    int64_t Dividend = 0;
    int64_t Divisor = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *) override;

private:
    void FormCreate();
    void ComponentChange();
    void btnExecClick();

    QLineEdit *edDividend;
    QLineEdit *edDivider;
    QStackedWidget *_Notebook;
    TVeskBitBtn *btnExec;
    QLineEdit *edQuotient;
    QLineEdit *edResidue;
    QLabel *lblPlease;
    bool firstShow = true;
    bool changing = false; // change guard
};

// Where the calculator first shows: its right edge on the main window's, its
// bottom one title bar and two borders below the main window's top.
QPoint CalcFirstPlace(const QRect &mainFrame, const QSize &size, int captionHeight, int borderWidth);

} // namespace kovr
