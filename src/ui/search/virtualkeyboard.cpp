/*
 * Draws a Russian on-screen keyboard and types each clicked key into TargetWindow. Each key is a
 * TVirtualKey numbered by KeyOf: digits 0–9, signs 10–13, letters from 16 on in alphabet order,
 * and named numbers for Backspace, Enter and Space. KeyChar turns a number and a shift state back
 * into the character sent. The window takes every physical key press itself, tracks Shift and Caps
 * Lock from them, and relabels the keys after each change. It is placed once in the work area's
 * lower right corner. Each showing resets the shift state, and the window hides again when there
 * is no target.
 */
#include "ui/search/virtualkeyboard.h"
#include "kit/look.h"

#include "kit/keyboardstate.h"
#include "kit/metrics.h"
#include "kit/systemhelpers.h"
#include "kit/veskcursor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace kovr {

namespace {

// The 33 letters in alphabet order; a letter's index plus 16 is its key number, so the first
// letter is 16 and the last 48.
const QString Letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
// Shifted characters of the digit keys, indexed by the digit: the one at index 1 is what Shift+1
// gives.
const QString ShiftedDigits = QStringLiteral(")!\"№;%:?*(");

int LetterKey(QChar letter)
{
    // A character not in Letters gives indexOf -1 and so key 15.
    return 16 + int(Letters.indexOf(letter));
}

struct Row {
    // Pixel position of the row's first key inside the working panel; the other keys follow 30
    // pixels apart.
    int Top, Left;
    QString Keys; // letters by themselves; digits and signs as typed
};

// Rows lie 25 pixels apart and each starts 15 pixels further right than the one above, staggered;
// \b in the first row is the Backspace key.
const Row Rows[] = {
    {8, 8, QStringLiteral("ё1234567890-=\b")},
    {33, 23, QStringLiteral("йцукенгшщзхъ\\")},
    {58, 38, QStringLiteral("фывапролджэ")},
    {83, 53, QStringLiteral("ячсмитьбю.")},
};

int KeyOf(QChar c)
{
    if (c.isDigit())
        return c.digitValue();
    switch (c.unicode()) {
    case u'-':
        return 10;
    case u'=':
        return 11;
    case u'\\':
        return 12;
    case u'.':
        return 13;
    case u'\b':
        return KeyBackspaceNo;
    default:
        return LetterKey(c);
    }
}

QPixmap BackspacePicture()
{
    QPixmap pixmap(20, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(4, 8), QPointF(18, 8));
    QPainterPath head;
    head.moveTo(1, 8);
    head.lineTo(7, 3);
    head.lineTo(7, 13);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    return pixmap;
}

// 32 by 32 return arrow: down the right side, then left to a filled head.
QPixmap EnterPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(26, 6), QPointF(26, 18));
    p.drawLine(QPointF(26, 18), QPointF(9, 18));
    QPainterPath head;
    head.moveTo(3, 18);
    head.lineTo(10, 12);
    head.lineTo(10, 24);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    return pixmap;
}

// Two upper-case hex digits: key 16 gives "10", key 5 gives "05"; used in the object names of
// keys, labels and pictures.
QString Hex2(int key)
{
    return QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QChar KeyChar(int key, bool shifted)
{
    // Shift is applied here as given for every key; the caller decides what shifted means,
    // combining Shift with Caps Lock for letters.
    if (key >= 0 && key <= 9)
        return shifted ? ShiftedDigits[key] : QChar(u'0' + key);
    switch (key) {
    case 10:
        return shifted ? u'_' : u'-';
    case 11:
        return shifted ? u'+' : u'=';
    case 12:
        return shifted ? u'/' : u'\\';
    case 13:
        return shifted ? u',' : u'.';
    case KeyBackspaceNo:
        return u'\b';
    case KeyEnterNo:
        return u'\r';
    case KeySpaceNo:
        return u' ';
    default:
        break;
    }
    if (key >= 16 && key < 16 + Letters.size()) {
        const QChar letter = Letters[key - 16];
        return shifted ? letter.toUpper() : letter;
    }
    // A number in none of these ranges gives a null QChar.
    return {};
}

TVirtualKey::TVirtualKey(int k, QWidget *parent) : QAbstractButton(parent), key(k)
{
    setObjectName(QStringLiteral("Panel_") + Hex2(k));
    setProperty("Tag", k);
    // No focus, so a click on a key leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void TVirtualKey::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    // lowered draws the panel sunken while a mouse button is held on the key; bevel sets the shade
    // width.
    qDrawShadePanel(&p, rect(), palette(), lowered, bevel);
}

// Any button lowers the key; only a completed left click types.
void TVirtualKey::mousePressEvent(QMouseEvent *e)
{
    lowered = true;
    update();
    emit Pressed(key);
    QAbstractButton::mousePressEvent(e);
}

void TVirtualKey::mouseReleaseEvent(QMouseEvent *e)
{
    lowered = false;
    update();
    QAbstractButton::mouseReleaseEvent(e);
}

TfrmKbdVrtl::TfrmKbdVrtl(QWidget *parent) : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmKbdVrtl"));
    Caption()->SetCaptionFont(look::CaptionFont(15), Qt::blue);
    Caption()->SetStartColor(Qt::white);
    setWindowTitle(QStringLiteral(" Русская клавиатура"));

    QWidget *general = Client();
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setFixedSize(446, 151);
    auto *column = new QVBoxLayout(general);
    column->setContentsMargins(5, 5, 5, 5);
    auto *working = new QFrame(general);
    working->setObjectName(QStringLiteral("pnlWorkingPanel"));
    working->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(working);
    QFont keyFont(QStringLiteral("Times New Roman"));
    keyFont.setPixelSize(19);
    working->setFont(keyFont);
    QPalette black = working->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    working->setPalette(black);
    for (QWidget *w : {static_cast<QWidget *>(this), general, static_cast<QWidget *>(working)})
        SetCursorSlot(w, CursorSlot::Arrow3D);

    // Adds one key at a place in the working panel and records it by number. Backspace and Enter
    // get a picture, Space gets nothing, and every other key gets a caption label. Pictures and
    // labels let mouse events through to the key under them.
    auto addKey = [this, working](int k, const QRect &place) {
        auto *key = new TVirtualKey(k, working);
        key->setGeometry(place);
        SetCursorSlot(key, CursorSlot::Hand3D);
        // clicked, not Pressed, types, so a key is typed once, on the left button's release over
        // it.
        connect(key, &QAbstractButton::clicked, this, [this, k] { KeyClick(k); });
        keys[size_t(k)] = key;
        if (k == KeyBackspaceNo || k == KeyEnterNo) {
            auto *image = new QLabel(key);
            image->setObjectName(QStringLiteral("Image_") + Hex2(k));
            image->setProperty("Tag", k);
            image->setPixmap(k == KeyBackspaceNo ? BackspacePicture() : EnterPicture());
            image->setGeometry(k == KeyBackspaceNo ? QRect(5, 4, 20, 16) : QRect(6, 15, 32, 32));
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            SetCursorSlot(image, CursorSlot::Hand3D);
        } else if (k != KeySpaceNo) {
            auto *label = new QLabel(key);
            label->setObjectName(QStringLiteral("Label_") + Hex2(k));
            label->setProperty("Tag", k);
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(key->rect());
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            SetCursorSlot(label, CursorSlot::Hand3D);
            labels[size_t(k)] = label;
        }
    };
    for (const Row &row : Rows)
        for (qsizetype i = 0; i < row.Keys.size(); ++i)
            addKey(KeyOf(row.Keys[i]), QRect(row.Left + int(i) * 30, row.Top, 30, 25));
    addKey(KeySpaceNo, QRect(38, 108, 330, 25));
    keys[KeySpaceNo]->SetBevelWidth(2);
    addKey(KeyEnterNo, QRect(383, 71, 45, 62));
    // Set after the loop; RefreshKeyCaptions skips these three keys, which have no labels, so the
    // names stay.
    keys[KeyBackspaceNo]->setAccessibleName(QStringLiteral("Backspace"));
    keys[KeyEnterNo]->setAccessibleName(QStringLiteral("Enter"));
    keys[KeySpaceNo]->setAccessibleName(QStringLiteral("Пробел"));
    RefreshKeyCaptions();

    // The keyboard does not grow by the border correction; it opens in the
    // work area's lower right corner.
    adjustSize();
    // The size adjustSize arrives at is kept and used to place the window.
    designWidth = width();
    designHeight = height();
    const Point p = PlaceOnWorkArea(CurrentWorkArea(), designWidth, designHeight, HorzPlace::Right, VertPlace::Bottom);
    move(p.X, p.Y);
}

QString TfrmKbdVrtl::KeyCaption(int key) const
{
    // Digits and signs follow Shift only. Letters 16–48 follow Shift or Caps Lock but not both, so
    // with Caps Lock on, Shift gives a small letter. Other numbers get no caption.
    if (key >= 0 && key <= 13)
        return KeyChar(key, shiftDown);
    if (key >= 16 && key <= 48)
        return KeyChar(key, shiftDown != capsLockOn);
    return {};
}

// Caps Lock turns the letters only; Shift with Caps Lock on gives small letters.
void TfrmKbdVrtl::RefreshKeyCaptions()
{
    for (int k = 0; k < VirtualKeyCount; ++k) {
        if (!labels[size_t(k)])
            continue;
        const QString caption = KeyCaption(k);
        labels[size_t(k)]->setText(caption);
        // The accessible name follows the caption, so it changes with Shift and Caps Lock too.
        keys[size_t(k)]->setAccessibleName(caption);
    }
}

void TfrmKbdVrtl::KeyClick(int key)
{
    // Numbers up to KeyEnterNo use Shift alone; higher ones use Shift or Caps Lock but not both,
    // as the letter captions do.
    const bool shifted = key <= KeyEnterNo ? shiftDown : shiftDown != capsLockOn;
    SendChar(TargetWindow, KeyChar(key, shifted));
}

void TfrmKbdVrtl::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    if (!TargetWindow) {
        // Nothing to type into: the keyboard stays away, and the program with
        // the user's unsaved settings goes on.
        hide();
        return;
    }
    // Shift is taken as up at each showing and Caps Lock is read from the system, so the captions
    // start from the current state.
    shiftDown = false;
    capsLockOn = CapsLockOn();
    RefreshKeyCaptions();
    isOpen = true;
    // Enter is shown only when showEnter asks for it.
    keys[KeyEnterNo]->setVisible(showEnter);
    // Changing the stay-on-top flag of a shown window hides it, so the change is queued until
    // after this event and followed by show. That show runs this handler again, finds the flag
    // matched and queues nothing more.
    if (stayOnTop != bool(windowFlags() & Qt::WindowStaysOnTopHint)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
                show();
            },
            Qt::QueuedConnection);
    }
}

void TfrmKbdVrtl::closeEvent(QCloseEvent *e)
{
    isOpen = false;
    TVeskWindow::closeEvent(e);
}

// Every key of the physical keyboard is the window's: none reaches a target.
bool TfrmKbdVrtl::IsWindowKey(const QKeyEvent *) const
{
    return true;
}

void TfrmKbdVrtl::WindowKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_CapsLock)
        capsLockOn = CapsLockOn();
    else if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_F1)
        CallAboutHook(this);
    // Shift counts as down when the key is Shift itself or Shift is held with another key; any
    // other press without Shift clears it.
    shiftDown = e->key() == Qt::Key_Shift || e->modifiers().testFlag(Qt::ShiftModifier);
    RefreshKeyCaptions();
}

void TfrmKbdVrtl::keyReleaseEvent(QKeyEvent *e)
{
    // The X server may turn Caps Lock off only when the key comes up.
    if (e->key() == Qt::Key_CapsLock)
        capsLockOn = CapsLockOn();
    // On Shift's own release the modifiers may still include Shift, so the key is tested too.
    // Letting go of Shift clears it, while releasing another key with Shift held keeps it.
    shiftDown = e->key() != Qt::Key_Shift && e->modifiers().testFlag(Qt::ShiftModifier);
    RefreshKeyCaptions();
}

} // namespace kovr
