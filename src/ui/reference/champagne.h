#pragma once
// The champagne bottle sizes: their document, and a button to the picture
// of the bottles.

#include "kit/veskwindow.h"

class QMenu;
class QPushButton;
class QTextEdit;

namespace kovr {

class TfrmChampagne : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmChampagne(const QWidget *owner, QWidget *parent = nullptr);
    ~TfrmChampagne() override;
    QString FileName() const { return tempFileName; }
    QTextEdit *RichEdit() const { return richEdit; }
    QMenu *EditingMenu() const { return pmEditing; }
    QPushButton *PictureButton() const { return btnChampagne; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void RemoveFile();
    QString tempFileName;
    bool loaded = false;
    QTextEdit *richEdit;
    QMenu *pmEditing;
    QPushButton *btnChampagne;
};

void ShowChampagne(QWidget *owner);

} // namespace kovr
