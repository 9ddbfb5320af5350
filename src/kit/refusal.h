#pragma once
// A refused input shows itself where it was refused: the simple beep, which
// many desktops silence, and for a moment a red frame round the field, the
// reason as a tooltip under it and as the field's accessible description,
// so that a screen reader tells it too.

#include <QString>

class QWidget;

namespace kovr {

void ShowRefusal(QWidget *field, const QString &why);

// How a key was taken, when it may surprise: the note as a tooltip and as the
// accessible description for a moment, with no beep and no frame.
void ShowKeyNote(QWidget *field, const QString &note);

// Takes a refusal's frame and reason away before their time, when the text
// they speak of is gone (a number pasted over it). Typing on does not: "1/3"
// typed fast still shows why it reads 13.
void EndRefusal(QWidget *field);

// The frame shown round a field while its refusal is told; null when none is.
QWidget *RefusalFrame(const QWidget *field);

// How long the frame and the reason stay.
inline constexpr int RefusalShownMs = 4000;

} // namespace kovr
