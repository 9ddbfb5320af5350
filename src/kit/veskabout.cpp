/*
 * Builds the modal About window from a fixed-size client area whose labels and buttons are placed
 * by absolute positions, then fills it with the program name, version, contact links and machine
 * facts. The constructor builds and sizes the controls; FormCreate picks an animation kind from
 * the current time, works out the target position and the entrance's start frame, and shows that
 * frame. The first show queues FormActivate, which plays the entrance through Play. FinishEntrance
 * then runs the clicks queued in the meantime, or a close asked for during the entrance. done
 * plays an exit motion before the real close, and the flags activated, entering, entered and
 * closing keep the clicks and closes made during either motion in order.
 */
#include "kit/veskabout.h"
#include "kit/look.h"

#include "buildsettings.h"

#include "core/text/helpers.h"

#include "core/text/librarytexts.h"
#include "kit/appicon.h"
#include "kit/application.h"
#include "kit/launcher.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/shadowlabel.h"
#include "kit/sound.h"
#include "kit/splash.h"
#include "kit/systemhelpers.h"
#include "kit/veskaboutqr.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace kovr {

namespace {

// Each pair holds an English and a Russian form of the same text; the patterns take their %1
// through arg.
const TextPair CaptionPattern{u"About for \u201D%1\u201D...", u"О \u201D%1\u201D..."};
const TextPair HomePageHint{u"open the homepage |", u"открыть домашнюю страницу |"};
const TextPair MailHint{u"send eMail |", u"отправить eMail |"};
const TextPair SysInfoHint{u"view Microsoft System Information |", u"просмотреть Сведения о Системе |"};
const TextPair QrCaptionText{u"QR-cod", u"QR-код"};
const TextPair QrHint{u"view information \r about the author in the QR-code |",
                      u"посмотреть \r информацию об авторе в QR-коде |"};
const TextPair MakerLine{u"\u00A9 %1 Kovrantel. All rights reserved.", u"\u00A9 %1 Kovrantel. Все права защищены."};
const TextPair LicenceLine{u"Freeware: free to use and to share", u"Бесплатная программа (Freeware)"};

// The client area's fixed design size; the bottom buttons' positions are computed from it.
constexpr int ClientWidth = 476;
constexpr int ClientHeight = 184;
// Stages that do not wait still take the animation clock's time: a
// millisecond each, so every frame shows what grew since the last.
constexpr int UnwaitedStage = 1;

using look::Font;
using look::Panel;

// Setting both roles lets the same helper colour labels and tool buttons.
void SetTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

QLabel *Label(QWidget *parent, const char *name, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Plain text keeps the label from reading its text as markup.
    label->setTextFormat(Qt::PlainText);
    SetTextColor(label, color);
    return label;
}

// Puts labels one after another from a starting point, each as wide as its text.
void PlaceInRow(const QList<QLabel *> &labels, int left, int top)
{
    int x = left;
    for (QLabel *label : labels) {
        label->adjustSize();
        label->move(x, top);
        // An empty label is still moved but takes no width. For example, if lblWindows at x = 10
        // is 120 wide, lblCSDV starts at 130; if lblCSDV is empty, the next label also starts at
        // 130.
        if (!label->text().isEmpty())
            x += label->width();
    }
}

} // namespace

QString HomePageAddress()
{
    // Both addresses come from the build settings as UTF-8.
    return QString::fromUtf8(KOVR_HOME_PAGE);
}

QString MailAddress()
{
    return QString::fromUtf8(KOVR_MAIL);
}

// The window --------------------------------------------------------------------

TfrmAbout::TfrmAbout(const QString &v, const QString &y, OwnerRect o, QWidget *parent)
    : TVeskWindow(parent, false), version(v), year(y), owner(o)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    // F1 and the caption's double click would open this window over itself.
    SetHandlesF1(false);
    // Removes every connection from the caption's double-click to this window.
    disconnect(Caption(), &TVeskCaption::DoubleClicked, this, nullptr);
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::white);
    Caption()->SetStartColor(look::Lime);
    BuildControls();
    // Sizes the window around the fixed client area; this size becomes the design size recorded in
    // FormCreate.
    adjustSize();
    // The entrances squeeze and stretch the window below and up to its design size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // Lifting both limits lets the entrance and exit frames take sizes other than the design size.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FormCreate();
}

void TfrmAbout::BuildControls()
{
    QWidget *form = Client();
    form->setObjectName(QStringLiteral("pnlGeneralPanel"));
    form->setFixedSize(ClientWidth, ClientHeight);

    imgIcon = new QLabel(form);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(10, 4, 64, 64);

    QWidget *pnlTitle = Panel(form, "pnlTitle", QRect(80, 0, 388, 46));
    lblTitle = new TShadowLabel(pnlTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(pnlTitle->rect());
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(Font("Times New Roman", 37, true));
    SetTextColor(lblTitle, look::Purple);
    lblTitle->SetShadow(look::Aqua, 2);

    const QFont versionFont = Font("Tahoma", 15, true);
    lblVM = Label(form, "lblVM", versionFont, look::Maroon);
    lblVM->setText(QStringLiteral("v.m. "));
    lblVersion = Label(form, "lblVersion", versionFont, look::Navy);
    lblBeta = Label(form, "lblBeta", versionFont, look::Olive);
    lblBeta->setText(QStringLiteral(" BETA"));

    pnlCopyright = Panel(form, "pnlCopyright", QRect(4, 68, 468, 26));
    lblCopyright = new TVeskLabel(pnlCopyright);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setFont(Font("Times New Roman", 19, true));
    lblCopyright->SetFontColor(look::Blue);
    lblCopyright->SetFontColorMove(look::Teal);
    lblCopyright->SetFontStyleMove(TFontStyle::fsBold);

    pnlTelephone = Panel(form, "pnlTelephone", QRect(4, 94, 468, 26));
    lblTelephone = new TVeskLabel(pnlTelephone);
    lblTelephone->setObjectName(QStringLiteral("lblTelephone"));
    lblTelephone->setFont(Font("Tahoma", 15, true));
    lblTelephone->SetFontColor(look::Navy);
    lblTelephone->SetFontColorMove(look::Teal);
    lblTelephone->SetFontStyleMove(TFontStyle::fsBold);
    // btnQR is a child of pnlTelephone, so CentreLinks positions it in that panel's coordinates.
    btnQR = new QToolButton(pnlTelephone);
    btnQR->setObjectName(QStringLiteral("btnQR"));
    btnQR->setAutoRaise(true);
    // Tab stops: no other key reaches the buttons.
    btnQR->setFocusPolicy(Qt::TabFocus);
    btnQR->setFont(Font("Tahoma", 12, true));
    SetTextColor(btnQR, look::Navy);
    btnQR->resize(68, 22);

    auto *bevel = new QFrame(form);
    bevel->setObjectName(QStringLiteral("bvlSystem"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(6, 121, ClientWidth - 12, 2);

    const QFont factFont = Font("Tahoma", 12, true);
    lblWindows = Label(form, "lblWindows", factFont, look::Blue);
    lblCSDV = Label(form, "lblCSDV", factFont, look::Olive);
    lblType = Label(form, "lblType", factFont, Qt::black);
    lbl64 = Label(form, "lbl64", factFont, Qt::black);
    lblCpu = Label(form, "lblCpu", factFont, Qt::black);
    lblSpeed = Label(form, "lblSpeed", factFont, Qt::black);
    lblFreeware = Label(form, "lblFreeware", Font("Tahoma", 13, true), look::Teal);

    const QFont buttonFont = Font("Tahoma", 12, true);
    btnSysInfo = new TVeskBitBtn(form);
    btnSysInfo->setObjectName(QStringLiteral("btnSysInfo"));
    btnSysInfo->setText(QStringLiteral("SysInfo..."));
    btnSysInfo->setFont(buttonFont);
    btnSysInfo->SetFontColorMove(look::Teal);
    btnSysInfo->setFocusPolicy(Qt::TabFocus);
    // The two 94-pixel buttons sit 8 pixels from the right edge with 6 pixels between them and 4
    // above the bottom: SysInfo at (274, 155) and Close at (374, 155).
    btnSysInfo->setGeometry(ClientWidth - 8 - 94 - 6 - 94, ClientHeight - 4 - 25, 94, 25);
    btnClose = new TVeskBitBtn(form);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFont(buttonFont);
    btnClose->SetFontColorMove(look::Fuchsia);
    btnClose->setFocusPolicy(Qt::TabFocus);
    btnClose->setGeometry(ClientWidth - 8 - 94, ClientHeight - 4 - 25, 94, 25);

    // The two labels get their clicks through eventFilter rather than through signals.
    for (QWidget *link : {static_cast<QWidget *>(lblCopyright), static_cast<QWidget *>(lblTelephone)})
        link->installEventFilter(this);
    // What is clicked while the window moves in acts once it has arrived.
    connect(btnQR, &QToolButton::clicked, this, [this] { WhenArrived([this] { btnQRClick(); }); });
    connect(btnSysInfo, &QPushButton::clicked, this, [this] { WhenArrived([this] { btnSysInfoClick(); }); });
    // Close is not wrapped in WhenArrived; done itself holds back a close asked for during the
    // entrance.
    connect(btnClose, &QPushButton::clicked, this, &TfrmAbout::CloseClick);
}

// With a caption 24 high and a thin border of 1, the window can shrink to 146 × 26.
QSize TfrmAbout::MinimumWindowSize() const
{
    // Room for the title bar's two buttons and a few letters between them.
    const int captionHeight = Caption()->sizeHint().height();
    const int frame = 2 * SystemMetrics().ThinBorder;
    return {6 * captionHeight + frame, captionHeight + frame};
}

void TfrmAbout::FormCreate()
{
    PlayResourceSound(QStringLiteral("VESKABOUT"));
    // The kind chosen here drives the start frame, the step count, the entrance and the exit.
    kind = AnimationKindAt(Now());

    const WorkArea area = CurrentWorkArea();
    const int W = width(), H = height();
    Point target = PlaceOnWorkArea(area, W, H);
    // The window is centred over the owner only when an owner rectangle was given (Height nonzero)
    // and the kind is 0 or 9; otherwise the work-area placement stands. The owner's fields are
    // passed as left, top, height, width.
    if (owner.Height != 0 && (kind == 0 || kind == 9))
        target = CenterOverRect(area, owner.Left, owner.Top, owner.Height, owner.Width, W, H);
    X0 = target.X;
    Y0 = target.Y;
    // The full size is recorded before ShowFrame shrinks the window to its start frame.
    fullHeight = H;
    fullWidth = W;
    steps = EntranceSteps(kind, Full());
    const QRect start = EntranceStart(kind, Full(), MinimumWindowSize(), area);
    ShowFrame(start);

    imgIcon->setPixmap(ApplicationIcon().pixmap(64, 64));
    // pnlTitle is not kept as a member, so it is found by its object name.
    for (QWidget *w : std::initializer_list<QWidget *>{this, Client(), findChild<QWidget *>(QStringLiteral("pnlTitle")),
                                                       pnlCopyright, pnlTelephone})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    for (QWidget *w : std::initializer_list<QWidget *>{lblCopyright, lblTelephone, btnQR, btnSysInfo, btnClose})
        SetCursorSlot(w, CursorSlot::Hand3D);

    lblTitle->setText(ProgramName());
    lblVersion->setText(version);
    // A hidden lblBeta takes no room in PlaceFactRows.
    lblBeta->hide();
    lblCopyright->setText(MakerLine().arg(year));
    lblCopyright->setToolTip(HintToolTip(ClickHerePrefix() + HomePageHint()));
    lblTelephone->setText(QString::fromLatin1(SupportPhone));
    // Contact details only where the build gives them.
    lblTelephone->setVisible(!lblTelephone->text().isEmpty());
    // The QR button depends on ContactLine, not on the telephone text.
    btnQR->setVisible(!ContactLine().isEmpty());
    lblTelephone->setToolTip(HintToolTip(ClickHerePrefix() + MailHint()));
    btnQR->setText(QrCaptionText());
    btnQR->setToolTip(HintToolTip(ClickHerePrefix() + QrHint()));
    btnSysInfo->setToolTip(HintToolTip(ClickHerePrefix() + SysInfoHint()));
    btnClose->setIcon(LoadButtonGlyph(ButtonGlyph::Cross));
    btnClose->setText(CloseText());
    btnClose->setToolTip(HintToolTip(CloseHint()));

    // Texts are set before the placing calls because those calls size each label from its text.
    FillSystemFacts();
    lblFreeware->setText(LicenceLine());
    PlaceFactRows();
    CentreLinks();

    TrimSystemMenuToMoveAndClose(SystemMenu());
}

void TfrmAbout::FillSystemFacts()
{
    // The facts are read with the default locale.
    const MachineFacts facts = ReadMachineFacts(QLocale());
    lblWindows->setText(facts.Product);
    lblCSDV->setText(facts.Version);
    lbl64->setText(facts.Bitness);
    lblType->setText(facts.Type);
    lblCpu->setText(facts.Cpus);
    lblSpeed->setText(facts.Speed);
}

void TfrmAbout::PlaceFactRows()
{
    // Version group right-aligned under the title.
    int right = 468;
    // Placed right to left from x = 468, the title panel's right edge, so the labels read "v.m. ",
    // version, " BETA". A version label 60 wide goes to x = 408, and a "v.m. " 40 wide to 368.
    for (QLabel *label : {lblBeta, lblVersion, lblVM}) {
        label->adjustSize();
        if (label->isHidden())
            continue;
        right -= label->width();
        label->move(right, 46);
    }
    PlaceInRow({lblWindows, lblCSDV}, 10, 125);
    PlaceInRow({lblType, lbl64, lblCpu, lblSpeed}, 10, 141);
    lblFreeware->adjustSize();
    // Centred on the Close button's middle: with the button's centre at y = 167 and a label 20
    // high, the label's top is 157.
    lblFreeware->move(10, btnClose->geometry().center().y() - lblFreeware->height() / 2);
}

void TfrmAbout::CentreLinks()
{
    for (QLabel *link : {static_cast<QLabel *>(lblCopyright), static_cast<QLabel *>(lblTelephone)}) {
        link->adjustSize();
        QWidget *panel = link->parentWidget();
        // Centres each link in its own panel: a 300-wide label in the 468-wide panel goes to x =
        // 84.
        link->move((panel->width() - link->width()) / 2, (panel->height() - link->height()) / 2);
    }
    // The QR button goes 12 pixels right of the telephone label and is centred in the panel's
    // height.
    btnQR->move(lblTelephone->geometry().right() + 12, (pnlTelephone->height() - btnQR->height()) / 2);
}

void TfrmAbout::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    // The entrance plays only on the first show, even if the window is hidden and shown again.
    if (activated)
        return;
    activated = true;
    // Set here rather than in FormActivate, so that clicks and closes made before the queued call
    // runs are held back too.
    entering = true;
    // The entrance runs once the window is on the screen.
    QTimer::singleShot(0, this, &TfrmAbout::FormActivate);
}

void TfrmAbout::ShowFrame(const QRect &frame)
{
    move(frame.topLeft());
    resize(frame.size());
}

void TfrmAbout::Play(const Motion &motion, bool holdLast, const std::function<void()> &then)
{
    const QList<QRect> frames = motion.Frames;
    const int delay = Timing().AboutStepMs;
    // A delay of zero or less turns animation off; waiting motions take the full delay per frame,
    // and the others take UnwaitedStage.
    const int stage = delay <= 0 ? 0 : motion.Waits ? delay : UnwaitedStage;
    // An entrance ends on its last frame; an exit waits one stage more on it.
    const int stages = int(frames.size()) - (holdLast ? 0 : 1);
    // Without animation, the last frame is shown and the continuation runs before Play returns.
    // With 5 frames, an entrance gives 4 stages; at 20 ms each, that is 80 ms.
    if (frames.isEmpty() || stage == 0 || stages <= 0) {
        if (!frames.isEmpty())
            ShowFrame(frames.last());
        then();
        return;
    }
    // The frames are shown as they are due, one stage apart; a frame whose
    // time has passed unseen is skipped rather than slowing the rest.
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(stages * stage);
    // The index is the elapsed time divided by the stage, clamped to the last frame: at 80 ms, 80
    // / 20 = 4, the fifth frame.
    connect(animation, &QVariantAnimation::valueChanged, this, [this, animation, frames, stage] {
        ShowFrame(frames[std::min<qsizetype>(animation->currentTime() / stage, frames.size() - 1)]);
    });
    // The last frame is shown again on finish because the final value change may not have landed
    // on it.
    connect(animation, &QAbstractAnimation::finished, this, [this, last = frames.last(), then] {
        ShowFrame(last);
        then();
    });
    ShowFrame(frames.first());
    // DeleteWhenStopped frees the animation once it ends.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TfrmAbout::FormActivate()
{
    setWindowTitle(CaptionPattern().arg(ProgramName()));
    CentreLinks();
    // The entrance starts from the geometry that FormCreate gave the window.
    Play(EntranceMotion(kind, QRect(pos(), size()), Full(), steps), false, [this] { FinishEntrance(); });
}

void TfrmAbout::FinishEntrance()
{
    CentreLinks();
    entering = false;
    entered = true;
    // A close asked for on the way in wins over what was clicked meanwhile.
    const QList<std::function<void()>> clicked = std::exchange(pendingClicks, {});
    if (closeRequested) {
        done(requestedResult);
        return;
    }
    if (!clicked.isEmpty())
        QTimer::singleShot(0, this, [clicked] {
            for (const auto &action : clicked)
                action();
        });
}

void TfrmAbout::WhenArrived(const std::function<void()> &action)
{
    // Clicks made once the exit has begun are dropped.
    if (closing)
        return;
    if (entering)
        pendingClicks << action;
    else
        action();
}

void TfrmAbout::done(int result)
{
    // A second close during the exit is ignored.
    if (closing)
        return;
    if (entering) {
        // Leaves once it has arrived.
        closeRequested = true;
        requestedResult = result;
        return;
    }
    closing = true;
    // A window that is not visible closes at once, without the exit motion.
    if (!isVisible()) {
        TVeskWindow::done(result);
        return;
    }
    // The exit is measured against the full screen height, or against the work area's height when
    // no screen is found.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int bottom = s ? s->geometry().height() : CurrentWorkArea().Height;
    Play(ExitMotion(kind, QRect(pos(), size()), bottom), true, [this, result] { TVeskWindow::done(result); });
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        // Only a left release inside the label counts; releasing after dragging off the label does
        // nothing. The event is still passed on to the base filter.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == lblCopyright)
                WhenArrived([this] { lblCopyrightClick(); });
            else if (watched == lblTelephone)
                WhenArrived([this] { lblTelephoneClick(); });
        }
    }
    return TVeskWindow::eventFilter(watched, event);
}

void TfrmAbout::CloseClick()
{
    close();
}

void TfrmAbout::lblCopyrightClick()
{
    OpenWebPage(HomePageAddress());
}

void TfrmAbout::lblTelephoneClick()
{
    ReportShellError(SendMail(MailAddress()));
}

void TfrmAbout::btnQRClick()
{
    const QRect r = frameGeometry();
    ShowAboutQR(r.left(), r.top(), r.height(), r.width());
}

void TfrmAbout::btnSysInfoClick()
{
    // Each program is tried in turn, and a result above 32 counts as success and stops. A result
    // of 2 never replaces an earlier error, so the message shows the last other failure, or 2 when
    // every program returned 2 or the list is empty.
    int code = 2; // not found
    for (const QString &program : SystemInfoPrograms()) {
        const int result = RunProgram(program);
        if (result > 32)
            return;
        if (result != 2)
            code = result;
    }
    ShowMsg(ShellErrorText(code), MsgKind::Error);
}

void ShowAbout(QWidget *owner, const QString &version, const QString &year)
{
    // Without an owner, the rectangle keeps its defaults; FormCreate centres over it only when
    // Height is nonzero.
    TfrmAbout::OwnerRect rect;
    if (owner) {
        const QRect g = owner->frameGeometry();
        // The fields go in the order left, top, height, width, the same order FormCreate uses when
        // it reads them.
        rect = {g.left(), g.top(), g.height(), g.width()};
    }
    // Centred over the owner, but in front of the window it was asked from,
    // which may stay on top of the owner.
    QWidget *from = AboutOrigin() ? AboutOrigin() : owner;
    // If the window is destroyed during exec, the QPointer becomes null and the delete below does
    // nothing.
    QPointer<TfrmAbout> window = new TfrmAbout(version, year, rect, from);
    window->exec();
    delete window.data();
}

} // namespace kovr
