/*
 * Shows the message window and the two ready-made questions built on it. Each Show function builds
 * a MessageRequest naming the window to open over and hands it to Messages(). The default
 * presenter opens a modal TfrmVeskMsg and reports whether its OK button was pressed. The window
 * builds icon, text and buttons from the request's kind and sizes itself around the text in
 * Layout. Only on its first show does it place itself: centred over the owner's rectangle when the
 * request has one, otherwise on the work area.
 */
#include "kit/messages.h"
#include "kit/look.h"

#include "core/placement/placement.h"
#include "core/text/helpers.h"
#include "core/text/librarytexts.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/sound.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStyle>

namespace kovr {

namespace {

// The smallest outer size in pixels; Layout never makes the window smaller, however short the
// text.
constexpr int MinWidth = 218;
constexpr int MinHeight = 114;

class WindowPresenter : public MessagePresenter {
public:
    bool Show(const MessageRequest &request) override
    {
        // On the heap: the window it was opened from owns it and may go first.
        QPointer<TfrmVeskMsg> window = new TfrmVeskMsg(request, request.From);
        window->exec();
        // If the owner is destroyed during exec the QPointer becomes null, so this reads false and
        // the delete below does nothing.
        const bool confirmed = window && window->Confirmed();
        delete window.data();
        return confirmed;
    }
};

MessageRequest Request(const QString &text, MsgKind kind, bool stayOnTop, QWidget *form = nullptr)
{
    MessageRequest r;
    r.Text = text;
    r.Kind = kind;
    r.StayOnTop = stayOnTop;
    // The owner is the given form's top-level window, else the active modal widget, else the
    // active window; From stays null when none of them exists.
    if (form)
        r.From = form->window();
    else if (QWidget *modal = QApplication::activeModalWidget())
        r.From = modal;
    else
        r.From = QApplication::activeWindow();
    return r;
}

QFont TitleFont(MsgKind kind)
{
    // Every kind starts at 16 pixels; a question or warning then switches to a bold point size, 14
    // or 24, which replaces the pixel size.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    if (kind == MsgKind::Question || kind == MsgKind::Warning) {
        font.setPointSize(kind == MsgKind::Question ? 14 : 24);
        font.setBold(true);
    }
    return font;
}

QStyle::StandardPixmap IconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case MsgKind::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MsgKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

MessagePresenter &DefaultMessages()
{
    static WindowPresenter presenter;
    return presenter;
}

bool ShowMsg(const QString &text, MsgKind kind, bool stayOnTop)
{
    return Messages().Show(Request(text, kind, stayOnTop));
}

bool ShowMsgOverRect(int left, int top, int height, int width, const QString &text, MsgKind kind, bool stayOnTop)
{
    MessageRequest r = Request(text, kind, stayOnTop);
    // A zero height means there is no rectangle and the window goes on the work area instead; the
    // width alone is not checked.
    r.HasOwnerRect = height != 0;
    r.OwnerLeft = left;
    r.OwnerTop = top;
    r.OwnerHeight = height;
    r.OwnerWidth = width;
    return Messages().Show(r);
}

bool ShowMsgOverForm(QWidget *form, const QString &text, MsgKind kind, bool stayOnTop)
{
    if (!form)
        return ShowMsg(text, kind, stayOnTop);
    // The frame geometry includes the title bar and border, so the message centres on the whole
    // outer window.
    const QRect g = form->frameGeometry();
    MessageRequest r = Request(text, kind, stayOnTop, form);
    r.HasOwnerRect = g.height() != 0;
    r.OwnerLeft = g.left();
    r.OwnerTop = g.top();
    r.OwnerHeight = g.height();
    r.OwnerWidth = g.width();
    return Messages().Show(r);
}

bool ConfirmExit(QWidget *mainForm)
{
    const TextPair question{u"Are you sure do you want to close this application\r\n\t     and Exit from program?",
                            u"Вы действительно хотите закрыть это приложение\r\n\t        и выйти из программы?"};
    // True only when Yes was pressed, since a question is the only kind whose OK button stays
    // visible.
    return ShowMsgOverForm(mainForm, question(), MsgKind::Question);
}

bool ReportAbortIgnored(QWidget *dialog)
{
    const TextPair ignored{u"Abort ignored", u"Завершение игнорируется"};
    // With the window presenter this returns false, because a warning hides the OK button that
    // alone sets the result.
    return ShowMsgOverForm(dialog, ignored(), MsgKind::Warning);
}

TfrmVeskMsg::TfrmVeskMsg(const MessageRequest &r, QWidget *parent) : TVeskWindow(parent, false), request(r)
{
    setObjectName(QStringLiteral("frmVeskMsg"));
    setModal(true);
    if (r.StayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(ProgramName());
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::yellow);
    Caption()->SetStartColor(Qt::cyan);

    QWidget *panel = Client();
    panel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    imgIcon = new QLabel(panel);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(8, 8, 32, 32);
    // The style's standard icon for the kind; any kind other than error, question and warning gets
    // the information icon.
    imgIcon->setPixmap(style()->standardIcon(IconOf(r.Kind)).pixmap(32, 32));
    lblTitle = new QLabel(panel);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->move(48, 10);
    lblTitle->setFont(TitleFont(r.Kind));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText,
                          r.Kind == MsgKind::Question || r.Kind == MsgKind::Warning ? look::Red : QColor(Qt::blue));
    lblTitle->setPalette(titlePalette);
    // Carriage returns break lines as the text means them; tabs indent.
    QString shown = r.Text;
    // Pairs are replaced before single carriage returns, so "\r\n" yields one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lblTitle->setText(shown);
    // Plain text, so anything that looks like markup in a message is shown literally; the label is
    // sized to the text after this.
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->adjustSize();

    pnlButton = new QWidget(panel);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->resize(175, 30);
    QFont bold = pnlButton->font();
    bold.setBold(true);
    pnlButton->setFont(bold);
    auto *ok = new TVeskBitBtn(pnlButton);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setGeometry(0, 0, 75, 25);
    ok->setIcon(LoadButtonGlyph(ButtonGlyph::Tick));
    ok->SetFontColorMove(Qt::darkCyan);
    // Tab stops: no other key answers "yes"; Enter or Space presses the focused one.
    ok->setFocusPolicy(Qt::TabFocus);
    btnOk = ok;
    auto *close = new TVeskBitBtn(pnlButton);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(80, 0, 90, 25);
    close->setIcon(LoadButtonGlyph(ButtonGlyph::Cross));
    close->SetFontColorMove(Qt::magenta);
    close->setFocusPolicy(Qt::TabFocus);
    btnClose = close;
    QFont okFont = btnOk->font();
    okFont.setPixelSize(13);
    btnOk->setFont(okFont);
    QPalette okPalette = btnOk->palette();
    okPalette.setColor(QPalette::ButtonText, Qt::darkGreen);
    btnOk->setPalette(okPalette);
    QFont closeFont = btnClose->font();
    closeFont.setPixelSize(11);
    btnClose->setFont(closeFont);
    QPalette closePalette = btnClose->palette();
    closePalette.setColor(QPalette::ButtonText, look::Red);
    btnClose->setPalette(closePalette);
    // Only OK sets confirmed; Cancel and closing the window any other way leave it false.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        confirmed = true;
        accept();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // The kind decides the sound, the buttons and the title font.
    switch (r.Kind) {
    // A question shows Yes and Cancel; a warning and every other kind hide OK, so they can only be
    // dismissed.
    case MsgKind::Question:
        PlayResourceSound(QStringLiteral("VESKINCORREC"));
        btnOk->setText(YesText());
        btnClose->setText(CancelText());
        break;
    case MsgKind::Warning:
        PlayBeep(BeepKind::Information);
        btnOk->hide();
        btnClose->setText(CancelText());
        break;
    default:
        PlayBeep(BeepKind::Warning);
        btnOk->hide();
        btnClose->setText(CloseText());
        break;
    }
    btnClose->setToolTip(HintToolTip(CloseHint()));
    // Runs last, once the button texts are set and the label has its size.
    Layout();
}

void TfrmVeskMsg::Layout()
{
    const int border = SystemMetrics().ThinBorder;
    // The 40 pixels leave room for the button row under the text; e.g. border 1, a label 150 by 20
    // at (48, 10) and a caption 22 high give 210 by 74, raised to 218 wide and 114 high, so the
    // client is fixed at 216 by 90.
    const int clientHeight = lblTitle->height() + lblTitle->y() + 4 * border + 40;
    const int clientWidth = 4 * border + lblTitle->width() + lblTitle->x() + 8;
    const int captionHeight = Caption()->sizeHint().height();
    const int h = std::max(MinHeight, captionHeight + clientHeight);
    const int w = std::max(MinWidth, clientWidth);
    Client()->setFixedSize(w - 2 * border, h - captionHeight - 2 * border);
    // Puts the button panel in the client's bottom right corner, whatever size the text gave it.
    pnlButton->move(Client()->width() - pnlButton->width(), Client()->height() - pnlButton->height());
    adjustSize();
}

void TfrmVeskMsg::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    // Placement happens on the first show only; later shows leave the window where it stands.
    if (laidOut)
        return;
    laidOut = true;
    // The primary screen's work area is used even when centring over an owner on another screen.
    const WorkArea area = CurrentWorkArea();
    const Point p = request.HasOwnerRect ? CenterOverRect(area, request.OwnerLeft, request.OwnerTop,
                                                          request.OwnerHeight, request.OwnerWidth, width(), height())
                                         : PlaceOnWorkArea(area, width(), height());
    move(p.X, p.Y);
}

} // namespace kovr
