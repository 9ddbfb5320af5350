#pragma once
// What the reference windows share: the gradient title's look and the
// first place, centred over the window that opened them.

#include "kit/veskwindow.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace kovr {

void SetCaptionLook(TVeskWindow *window, int pixels, const QColor &text, const QColor &start, bool bold = true);

// Centred over the owner, or on the work area without one or when the
// owner is the smaller.
void PlaceOverOwner(QWidget *window, const QWidget *owner);

// The bottom margin of a sizeable window: its right corner holds the 8 x 8
// size grip ("pnlResize").
QHBoxLayout *SizeGripRow(QWidget *parent, int rightMargin);

// The lowered panel ("pnlGeneralPanel") around a window's list, with the
// layout to put the list in.
QFrame *SunkenPanel(QWidget *parent, QVBoxLayout *&inner);

// A label of the given font face, pixel size and colour.
QLabel *MakeLabel(const QString &text, const char *face, int pixels, const QColor &color, bool bold = false,
                  QWidget *parent = nullptr);

} // namespace kovr
