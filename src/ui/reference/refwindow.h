#pragma once
// What the reference windows share: the gradient title's look and the
// first place, centred over the window that opened them.

#include "kit/veskwindow.h"

class QLabel;

namespace kovr {

void SetCaptionLook(TVeskWindow *window, int pixels, const QColor &text, const QColor &start, bool bold = true);

// Centred over the owner, or on the work area without one or when the
// owner is the smaller.
void PlaceOverOwner(QWidget *window, const QWidget *owner);

// A label of the given font face, pixel size and colour.
QLabel *MakeLabel(const QString &text, const char *face, int pixels, const QColor &color, bool bold = false,
                  QWidget *parent = nullptr);

} // namespace kovr
