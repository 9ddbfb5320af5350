#include "kit/veskcursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Resources of a static library are registered by hand.
static void InitCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

namespace kovr {

namespace {

// A slot's pictures are decoded when first shown, so that a start pays only
// for the cursors it shows.
struct TCursorSlot {
    QStringList Pictures; // empty when one is missing: the arrow shows
    int HotX = 0, HotY = 0;
    QList<QCursor> Frames; // decoded so far, in order
    int Frame = 0;
    QTimer *Timer = nullptr; // only for animated slots

    QCursor At(int frame)
    {
        while (Frames.size() <= frame) {
            // Read as PNG without guessing: guessing loads every image plugin.
            QImageReader reader(Pictures.at(Frames.size()), "png");
            reader.setAutoDetectImageFormat(false);
            Frames.append(QCursor(QPixmap::fromImage(reader.read()), HotX, HotY));
        }
        return Frames.at(frame);
    }
};

struct TCursorUser {
    int Slot = 0;
    QMetaObject::Connection Gone;
};

struct TSlotSource {
    int Slot;
    const char *Prefix; // ":/cursors/" + prefix + frame + ".png", or the whole name when still
    int Frames;         // 0 for a still cursor
    int HotX, HotY;
    int IntervalMs;
};

const TSlotSource Sources[] = {
    {crArrow3D, "arrow", 0, 2, 2, 0},
    {crHand3D, "hand", 0, 12, 2, 0},
    {crBusy3D, "busy", 8, 16, 16, 150},
    {crMove3D, "move", 4, 16, 16, 120},
};

class TCursorTable : public QObject {
public:
    explicit TCursorTable(QObject *parent) : QObject(parent) { Load(); }
    ~TCursorTable() override
    {
        if (ScreenSlot != 0)
            QGuiApplication::restoreOverrideCursor();
    }

    QMap<int, TCursorSlot> Slots;
    QHash<QWidget *, TCursorUser> Users;
    int ScreenSlot = 0;

    QCursor Current(int slot)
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
        const int slot = it->Slot;
        QObject::disconnect(it->Gone);
        Users.erase(it);
        UpdateTimer(slot);
    }

    void Track(QWidget *widget, int slot)
    {
        Forget(widget);
        TCursorUser user;
        user.Slot = slot;
        user.Gone = QObject::connect(widget, &QObject::destroyed, this, [this, widget] {
            const auto it = Users.find(widget);
            if (it == Users.end())
                return;
            const int gone = it->Slot;
            Users.erase(it);
            UpdateTimer(gone);
        });
        Users.insert(widget, user);
        UpdateTimer(slot);
    }

    void UpdateTimer(int slot)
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
        for (const TSlotSource &source : Sources) {
            TCursorSlot slot;
            slot.HotX = source.HotX;
            slot.HotY = source.HotY;
            const int count = source.Frames == 0 ? 1 : source.Frames;
            for (int f = 0; f < count; ++f) {
                const QString name =
                    source.Frames == 0 ? QStringLiteral(":/cursors/%1.png").arg(QLatin1String(source.Prefix))
                                       : QStringLiteral(":/cursors/%1%2.png").arg(QLatin1String(source.Prefix)).arg(f);
                if (!QFile::exists(name)) {
                    slot.Pictures.clear();
                    break;
                }
                slot.Pictures.append(name);
            }
            if (slot.Pictures.size() > 1) {
                slot.Timer = new QTimer(this);
                slot.Timer->setInterval(source.IntervalMs);
                const int number = source.Slot;
                QObject::connect(slot.Timer, &QTimer::timeout, this, [this, number] { Advance(number); });
            }
            Slots.insert(source.Slot, slot);
        }
    }

    void Advance(int number)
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

bool CursorSlotFilled(int slot)
{
    const TCursorTable *table = Table();
    return table && !table->Slots.value(slot).Pictures.isEmpty();
}

QCursor ScreenCursor(int slot)
{
    TCursorTable *table = Table();
    return table ? table->Current(slot) : QCursor(Qt::ArrowCursor);
}

int CursorFrameCount(int slot)
{
    const TCursorTable *table = Table();
    return table ? int(table->Slots.value(slot).Pictures.size()) : 0;
}

int CursorFrame(int slot)
{
    const TCursorTable *table = Table();
    return table ? table->Slots.value(slot).Frame : 0;
}

void SetCursorSlot(QWidget *widget, int slot)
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

int CursorSlotOf(const QWidget *widget)
{
    TCursorTable *table = Table();
    if (!table || !widget)
        return 0;
    const auto it = table->Users.constFind(const_cast<QWidget *>(widget));
    if (it == table->Users.constEnd() || !(widget->cursor() == table->Current(it->Slot)))
        return 0;
    return it->Slot;
}

void SetScreenCursor(int slot)
{
    TCursorTable *table = Table();
    if (!table)
        return;
    const int before = table->ScreenSlot;
    if (slot == 0) {
        if (before != 0)
            QGuiApplication::restoreOverrideCursor();
        table->ScreenSlot = 0;
    } else {
        if (before != 0)
            QGuiApplication::changeOverrideCursor(table->Current(slot));
        else
            QGuiApplication::setOverrideCursor(table->Current(slot));
        table->ScreenSlot = slot;
    }
    table->UpdateTimer(before);
    table->UpdateTimer(slot);
}

int ScreenCursorSlot()
{
    const TCursorTable *table = Table();
    return table ? table->ScreenSlot : 0;
}

} // namespace kovr
