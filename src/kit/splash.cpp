#include "kit/splash.h"
#include "kit/look.h"

#include "core/look/textcolours.h"
#include "core/placement/placement.h"
#include "core/text/helpers.h"
#include "core/text/librarytexts.h"
#include "kit/appicon.h"
#include "kit/launcher.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/shadowlabel.h"
#include "kit/sound.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "kit/veskwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace kovr {

namespace {

using look::Font;

const TextPair LoadingText{u"Loading...", u"Загрузка..."};
const TextPair RunningText{u"Program is already running", u"Программа уже запущена"};
const TextPair OfflineText{u"Computer is not connected to Internet", u"Компьютер не подключен к Интернету"};

void SetColors(QWidget *w, const QColor &back, const QColor &text = Qt::black)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel *IconLabel(QWidget *parent, int x, int y)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setGeometry(x, y, 64, 64);
    icon->setPixmap(ApplicationIcon().pixmap(64, 64));
    return icon;
}

// A rounded red shape painted behind the window's controls, dark enough for
// the texts on it.
class TShape : public QWidget {
public:
    TShape(QWidget *parent, int corner) : QWidget(parent), corner(corner) { setObjectName(QStringLiteral("Shape")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(textcolours::ShapeGround.R, textcolours::ShapeGround.G, textcolours::ShapeGround.B));
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner / 2.0, corner / 2.0);
    }

private:
    int corner;
};

TVeskBitBtn *CloseButton(QWidget *parent, int width, int height)
{
    auto *button = new TVeskBitBtn(parent);
    button->setObjectName(QStringLiteral("btnClose"));
    button->resize(width, height);
    button->setIcon(LoadButtonGlyph(ButtonGlyph::Cross));
    button->setText(CloseText());
    button->setToolTip(HintToolTip(CloseHint()));
    button->SetFontColorMove(
        QColor(textcolours::FuchsiaOnFace.R, textcolours::FuchsiaOnFace.G, textcolours::FuchsiaOnFace.B));
    SetColors(button, Qt::red, Qt::black);
    SetCursorSlot(button, CursorSlot::Hand3D);
    return button;
}

void Centre(QWidget *w)
{
    const Point p = PlaceOnWorkArea(CurrentWorkArea(), w->width(), w->height());
    w->move(p.X, p.Y);
}

} // namespace

TfrmLoading::TfrmLoading(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(ProgramName());
    setFixedSize(446 + (LibraryLanguage() != Language::English ? 21 : 0), 134);
    Centre(this);
    auto *general = new QWidget(this);
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setGeometry(rect());
    SetColors(general, Qt::darkCyan);
    auto *working = new QWidget(general);
    working->setObjectName(QStringLiteral("pnlWorkingPanel"));
    const int frame = 13 + 13; // bevel and border
    working->setGeometry(rect().adjusted(frame, frame, -frame, -frame));
    SetColors(working, Qt::white);
    IconLabel(working, 7, 7);
    auto *label = new TShadowLabel(working);
    label->setObjectName(QStringLiteral("lblLoading"));
    label->setGeometry(80, 0, 303 + width() - 446, 73);
    label->setFont(Font("Times New Roman", 64, true));
    SetColors(label, Qt::white, QColor(128, 0, 128));
    label->SetShadow(Qt::yellow);
    label->setText(LoadingText());
    for (QWidget *w : {static_cast<QWidget *>(this), general, working})
        SetCursorSlot(w, CursorSlot::Busy3D);
}

TDraggableWindow::TDraggableWindow(CursorSlot restCursorSlot, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), restCursor(restCursorSlot)
{
    setWindowTitle(ProgramName());
    setModal(true);
    SetColors(this, Qt::black);
}

void TDraggableWindow::EnableDragging()
{
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        if (!qobject_cast<QPushButton *>(child))
            child->installEventFilter(this);
}

void TDraggableWindow::SetRoundedOutline(int corner)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), corner / 2.0, corner / 2.0);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

bool TDraggableWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            SetCursorSlot(this, CursorSlot::Move3D);
            dragging = true;
            origin = mouse->globalPosition().toPoint();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (dragging) {
            const QPoint now = mouse->globalPosition().toPoint();
            move(pos() + now - origin);
            origin = now;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragging) {
            SetCursorSlot(this, restCursor);
            dragging = false;
            const Point p = KeepOnWorkArea(CurrentWorkArea(), x(), y(), width(), height());
            move(p.X, p.Y);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TDraggableWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

TfrmRunning::TfrmRunning(QWidget *parent) : TDraggableWindow(CursorSlot::Busy3D, parent)
{
    setObjectName(QStringLiteral("frmRunning"));
    PlayResourceSound(QStringLiteral("VESKVIRUS"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const QFont nameFont = Font("Tahoma", 48, true);
    const QFont textFont = Font("Times New Roman", 29, true);
    const int V = std::max(TextWidthPx(ProgramName(), nameFont) + 124, TextWidthPx(RunningText(), textFont) + 26);
    const int shapeLeft = 10;
    setFixedSize(V + 2 * shapeLeft, 188);
    auto *shape = new TShape(this, 50);
    shape->setGeometry(shapeLeft, shapeLeft, V, height() - 2 * shapeLeft);
    IconLabel(this, 25, 25);
    auto *name = new TShadowLabel(this);
    name->setObjectName(QStringLiteral("lblName"));
    name->setFont(nameFont);
    SetColors(name, Qt::red, Qt::cyan);
    name->setAutoFillBackground(false);
    name->SetShadow(Qt::darkBlue);
    name->setText(ProgramName());
    name->setGeometry(111, 28, TextWidthPx(ProgramName(), nameFont) + 4, QFontMetrics(nameFont).height() + 2);
    auto *text = new TShadowLabel(this);
    text->setObjectName(QStringLiteral("lblText"));
    text->setFont(textFont);
    SetColors(text, Qt::red, Qt::white);
    text->setAutoFillBackground(false);
    text->SetShadow(Qt::darkBlue);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setGeometry(11, 97, V - 2, QFontMetrics(textFont).height() + 2);
    text->setText(RunningText());
    auto *close = CloseButton(this, 75 + (LibraryLanguage() == Language::Russian ? 10 : 0), 25);
    close->move(V - close->width() - 7, 143);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    SetCursorSlot(this, CursorSlot::Busy3D);
    Centre(this);
    SetRoundedOutline(50);
    EnableDragging();
}

TfrmNotInet::TfrmNotInet(QWidget *parent) : TDraggableWindow(CursorSlot::Arrow3D, parent)
{
    setObjectName(QStringLiteral("frmNotInet"));
    PlayResourceSound(QStringLiteral("VESKVIRUS"));
    setFixedSize(567, 111);
    Centre(this);
    SetCursorSlot(this, CursorSlot::Arrow3D);
    auto *shape = new TShape(this, 36);
    shape->setGeometry(10, 10, 545, 91);
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("lblMessage"));
    message->setGeometry(11, 20, 543, 33);
    message->setAlignment(Qt::AlignCenter);
    message->setFont(Font("Times New Roman", 29, true, true));
    SetColors(message, Qt::red, Qt::yellow);
    message->setText(OfflineText());
    auto *close = CloseButton(this, 121, 25);
    close->move(222, 66);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    SetRoundedOutline(36);
    EnableDragging();
}

void TfrmNotInet::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        CallAboutHook();
        return;
    }
    TDraggableWindow::keyPressEvent(e);
}

void ShowRunning()
{
    const QCursor saved = QApplication::overrideCursor() ? *QApplication::overrideCursor() : QCursor();
    TfrmRunning window;
    window.exec();
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(saved);
}

void ShowOffline()
{
    TfrmNotInet window;
    window.exec();
}

bool OpenWebPage(const QString &url)
{
    if (!Launch().IsOnline()) {
        ShowOffline();
        return false;
    }
    // A link that nothing can open says so, as a program that cannot start does.
    return ReportShellError(OpenLink(url)) > 32;
}

} // namespace kovr
