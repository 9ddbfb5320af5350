#include "kit/veskcursor.h"

#include "kit/imagesahead.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

// Resources of a static library are registered by hand.
static void InitCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

namespace kovr {

namespace {

QImage ReadPicture(const QString &name)
{
    // Read as PNG without guessing: guessing loads every image plugin.
    QImageReader reader(name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// A slot's pictures are decoded when first shown, so that a start pays only
// for the cursors it shows; the first picture of each slot is read ahead on
// a thread of its own.
struct TCursorSlot {
    QStringList Pictures;   // empty when one is missing: the arrow shows
    int HotX = 0, HotY = 0; // as QCursor takes it for these pictures
    qreal Ratio = 1;        // device pixels to a pixel the pictures are drawn for
    QList<QCursor> Frames;  // decoded so far, in order
    int Frame = 0;
    QTimer *Timer = nullptr; // only for animated slots
    ImagesAhead<QString> Ahead{{}, ReadPicture};

    QCursor At(int frame)
    {
        while (Frames.size() <= frame) {
            QPixmap picture = QPixmap::fromImage(Ahead.Image(Pictures.at(Frames.size())));
            picture.setDevicePixelRatio(Ratio);
            Frames.append(QCursor(picture, HotX, HotY));
        }
        return Frames.at(frame);
    }
};

struct TCursorUser {
    CursorSlot Slot = CursorSlot::None;
    QMetaObject::Connection Gone;
};

struct TSlotSource {
    CursorSlot Slot;
    const char *Prefix; // ":/cursors/" + prefix + frame + ".png", or the whole name when still
    int Frames;         // 0 for a still cursor
    int HotX, HotY;     // in the 32 x 32 pictures
    int IntervalMs;
};

const TSlotSource Sources[] = {
    {CursorSlot::Arrow3D, "arrow", 0, 2, 2, 0},
    {CursorSlot::Hand3D, "hand", 0, 12, 2, 0},
    {CursorSlot::Busy3D, "busy", 8, 16, 16, 150},
    {CursorSlot::Move3D, "move", 4, 16, 16, 120},
};

// The double-size pictures (name@2x.png) serve a screen of more than one
// device pixel to a pixel; the cursor is not scaled to the screen on X11, so
// the plain pictures would show at half the size of everything else.
qreal PictureRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : qGuiApp->devicePixelRatio();
    return ratio > 1 ? 2 : 1;
}

// QCursor takes the hot spot in pixels, but Qt on X11 hands it to the server
// as it is, beside the picture's device pixels.
int HotSpotScale(qreal ratio)
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? int(ratio) : 1;
}

class TCursorTable : public QObject {
public:
    explicit TCursorTable(QObject *parent) : QObject(parent) { Load(); }
    ~TCursorTable() override
    {
        if (ScreenSlot != CursorSlot::None)
            QGuiApplication::restoreOverrideCursor();
    }

    QMap<CursorSlot, TCursorSlot> Slots;
    QHash<QWidget *, TCursorUser> Users;
    CursorSlot ScreenSlot = CursorSlot::None;

    QCursor Current(CursorSlot slot)
    {
        const auto it = Slots.find(slot);
        if (it == Slots.end() || it->Pictures.isEmpty())
            return QCursor(Qt::ArrowCursor);
        return it->At(it->Frame);
    }

    void Forget(QWidget *widget)
    {
        const auto it = Users.find(widget);
        if (it == Users.end())
            return;
        const CursorSlot slot = it->Slot;
        QObject::disconnect(it->Gone);
        Users.erase(it);
        UpdateTimer(slot);
    }

    void Track(QWidget *widget, CursorSlot slot)
    {
        Forget(widget);
        TCursorUser user;
        user.Slot = slot;
        user.Gone = QObject::connect(widget, &QObject::destroyed, this, [this, widget] {
            const auto it = Users.find(widget);
            if (it == Users.end())
                return;
            const CursorSlot gone = it->Slot;
            Users.erase(it);
            UpdateTimer(gone);
        });
        Users.insert(widget, user);
        UpdateTimer(slot);
    }

    void UpdateTimer(CursorSlot slot)
    {
        const auto it = Slots.find(slot);
        if (it == Slots.end() || !it->Timer)
            return;
        bool used = ScreenSlot == slot;
        for (auto u = Users.cbegin(); !used && u != Users.cend(); ++u)
            used = u->Slot == slot;
        if (used && !it->Timer->isActive())
            it->Timer->start();
        else if (!used)
            it->Timer->stop();
    }

private:
    void Load()
    {
        InitCursorResources();
        const qreal ratio = PictureRatio();
        const QString suffix = ratio > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
        for (const TSlotSource &source : Sources) {
            TCursorSlot slot;
            slot.HotX = source.HotX * HotSpotScale(ratio);
            slot.HotY = source.HotY * HotSpotScale(ratio);
            slot.Ratio = ratio;
            const int count = source.Frames == 0 ? 1 : source.Frames;
            for (int f = 0; f < count; ++f) {
                const QString name =
                    source.Frames == 0
                        ? QStringLiteral(":/cursors/%1%2").arg(QLatin1String(source.Prefix), suffix)
                        : QStringLiteral(":/cursors/%1%2%3").arg(QLatin1String(source.Prefix)).arg(f).arg(suffix);
                if (!QFile::exists(name)) {
                    slot.Pictures.clear();
                    break;
                }
                slot.Pictures.append(name);
            }
            if (slot.Pictures.size() > 1) {
                slot.Timer = new QTimer(this);
                slot.Timer->setInterval(source.IntervalMs);
                const CursorSlot number = source.Slot;
                QObject::connect(slot.Timer, &QTimer::timeout, this, [this, number] { Advance(number); });
            }
            Slots.insert(source.Slot, slot);
        }
        QStringList first;
        for (const TCursorSlot &slot : std::as_const(Slots))
            if (!slot.Pictures.isEmpty())
                first.append(slot.Pictures.first());
        const ImagesAhead<QString> ahead(first, ReadPicture);
        for (TCursorSlot &slot : Slots)
            slot.Ahead = ahead;
    }

    void Advance(CursorSlot number)
    {
        TCursorSlot &slot = Slots[number];
        const QCursor previous = slot.At(slot.Frame);
        slot.Frame = (slot.Frame + 1) % slot.Pictures.size();
        const QCursor next = slot.At(slot.Frame);
        for (auto it = Users.begin(); it != Users.end();) {
            if (it->Slot != number) {
                ++it;
                continue;
            }
            QWidget *widget = it.key();
            if (widget->cursor() == previous) {
                widget->setCursor(next);
                ++it;
            } else {
                // Someone gave the widget another cursor: leave it alone.
                QObject::disconnect(it->Gone);
                it = Users.erase(it);
            }
        }
        if (ScreenSlot == number)
            QGuiApplication::changeOverrideCursor(next);
        UpdateTimer(number);
    }
};

QPointer<TCursorTable> &TableRef()
{
    static QPointer<TCursorTable> table;
    return table;
}

bool &Uninstalled()
{
    static bool uninstalled = false;
    return uninstalled;
}

// Made on first use so that a window created early still gets its cursor;
// after UninstallCursors only InstallCursors fills the slots again.
TCursorTable *Table()
{
    QPointer<TCursorTable> &table = TableRef();
    if (!table && !Uninstalled() && QCoreApplication::instance())
        table = new TCursorTable(QCoreApplication::instance());
    return table;
}

} // namespace

void InstallCursors()
{
    Uninstalled() = false;
    Table();
}

void UninstallCursors()
{
    Uninstalled() = true;
    delete TableRef().data();
}

bool CursorSlotFilled(CursorSlot slot)
{
    const TCursorTable *table = Table();
    return table && !table->Slots.value(slot).Pictures.isEmpty();
}

QCursor ScreenCursor(CursorSlot slot)
{
    TCursorTable *table = Table();
    return table ? table->Current(slot) : QCursor(Qt::ArrowCursor);
}

int CursorFrameCount(CursorSlot slot)
{
    const TCursorTable *table = Table();
    return table ? int(table->Slots.value(slot).Pictures.size()) : 0;
}

int CursorFrame(CursorSlot slot)
{
    const TCursorTable *table = Table();
    return table ? table->Slots.value(slot).Frame : 0;
}

void SetCursorSlot(QWidget *widget, CursorSlot slot)
{
    if (!widget)
        return;
    TCursorTable *table = Table();
    widget->setCursor(table ? table->Current(slot) : QCursor(Qt::ArrowCursor));
    if (!table)
        return;
    if (!table->Slots.value(slot).Pictures.isEmpty())
        table->Track(widget, slot);
    else
        table->Forget(widget);
}

CursorSlot CursorSlotOf(const QWidget *widget)
{
    TCursorTable *table = Table();
    if (!table || !widget)
        return CursorSlot::None;
    const auto it = table->Users.constFind(const_cast<QWidget *>(widget));
    if (it == table->Users.constEnd() || !(widget->cursor() == table->Current(it->Slot)))
        return CursorSlot::None;
    return it->Slot;
}

void SetScreenCursor(CursorSlot slot)
{
    TCursorTable *table = Table();
    if (!table)
        return;
    const CursorSlot before = table->ScreenSlot;
    if (slot == CursorSlot::None) {
        if (before != CursorSlot::None)
            QGuiApplication::restoreOverrideCursor();
        table->ScreenSlot = CursorSlot::None;
    } else {
        if (before != CursorSlot::None)
            QGuiApplication::changeOverrideCursor(table->Current(slot));
        else
            QGuiApplication::setOverrideCursor(table->Current(slot));
        table->ScreenSlot = slot;
    }
    table->UpdateTimer(before);
    table->UpdateTimer(slot);
}

CursorSlot ScreenCursorSlot()
{
    const TCursorTable *table = Table();
    return table ? table->ScreenSlot : CursorSlot::None;
}

} // namespace kovr
