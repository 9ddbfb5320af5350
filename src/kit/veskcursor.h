#pragma once
// The program's numbered cursors. Windows and controls ask for a slot, never
// for a picture; this registry decides what each slot looks like. The busy
// and move slots are animated: their frames change on a timer while anything
// shows them, and the widgets showing them follow. On a screen of more than
// one device pixel to a pixel the slots hold pictures drawn at double size.

#include <QCursor>

class QWidget;

namespace kovr {

// The numbers are the slots' own; the ones between are empty.
enum class CursorSlot {
    None = 0,    // no slot: the window's own cursor
    Arrow3D = 1, // forms and panels
    Hand3D = 2,  // clickable labels and buttons
    Busy3D = 3,  // animated hourglass while busy
    Move3D = 6,  // animated four-way arrows while a window is dragged
};

// Fills the slots from the program's resources, straight from memory; a slot
// whose pictures cannot be read stays empty. A second call does nothing.
// Needs the application object.
void InstallCursors();
// Empties the slots and stops the animation; the screen cursor set through
// SetScreenCursor is taken back.
void UninstallCursors();

bool CursorSlotFilled(CursorSlot slot);
// The cursor a slot shows now; an empty or unknown slot gives the arrow.
QCursor ScreenCursor(CursorSlot slot);
int CursorFrameCount(CursorSlot slot);
// Index of the frame an animated slot shows now (0 for still ones).
int CursorFrame(CursorSlot slot);

// Gives the widget the slot's cursor and keeps it on the current frame while
// the slot is animated, until the widget's cursor is set otherwise.
void SetCursorSlot(QWidget *widget, CursorSlot slot);
// The slot last given to the widget through SetCursorSlot while it still
// shows it, else None.
CursorSlot CursorSlotOf(const QWidget *widget);

// The cursor of the whole application (over every window); None gives each
// window its own cursor back.
void SetScreenCursor(CursorSlot slot);
CursorSlot ScreenCursorSlot();

} // namespace kovr
