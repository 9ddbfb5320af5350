#pragma once
// The message window: one text with an icon and one or two buttons, in four
// kinds, and the library's two ready-made questions. Every call goes through
// the messages seam.

#include "kit/seams.h"
#include "kit/veskwindow.h"

class QLabel;
class QPushButton;

namespace kovr {

bool ShowMsg(const QString &text, MsgKind kind, bool stayOnTop = false);
bool ShowMsgOverRect(int left, int top, int height, int width, const QString &text, MsgKind kind,
                     bool stayOnTop = false);
// A message opens in front of the window it was opened from: the form when
// one is given, else the modal or active window of the moment.
bool ShowMsgOverForm(QWidget *form, const QString &text, MsgKind kind, bool stayOnTop = false);
bool ConfirmExit(QWidget *mainForm);
bool ReportAbortIgnored(QWidget *dialog);

class TfrmVeskMsg : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmVeskMsg(const MessageRequest &request, QWidget *parent = nullptr);
    bool Confirmed() const { return confirmed; }

protected:
    void showEvent(QShowEvent *) override;

private:
    void Layout();

    MessageRequest request;
    QLabel *imgIcon;
    QLabel *lblTitle;
    QWidget *pnlButton;
    QPushButton *btnOk;
    QPushButton *btnClose;
    bool confirmed = false;
    bool laidOut = false;
};

} // namespace kovr
