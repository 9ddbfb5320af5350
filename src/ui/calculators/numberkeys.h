#pragma once
// The numeric key filter of the calculators' input boxes, on real key events.

class QKeyEvent;
class QLineEdit;
class QChar;

namespace kovr {

// Lets a key through to the box (false), or handles it here (true): refused
// with the simple beep, or a "." or "," typed as the separator. Enter is the
// caller's; keys without a character (caret movement, Tab) pass. The
// clipboard shortcuts that arrive as control characters are refused; the
// paste key Shift+Insert is not. maxLength counts typed characters only.
bool FilterNumberKeyEvent(QLineEdit *edit, QKeyEvent *key, int decimals, QChar separator, int maxLength);

bool IsEnterKey(const QKeyEvent *key);

} // namespace kovr
