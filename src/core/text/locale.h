#pragma once
#include "core/engine/format.h"

namespace kovr {

// The decimal and thousands separators of the user's locale, read once.
const Separators &SystemSeparators();

// What a "." or "," typed into a number field stands for: the thousands
// separator where the locale groups digits with that very character, else
// the decimal separator. The C locale groups with none of its own (the ","
// the results are grouped with there is lent), so both keys are its decimal
// separator.
QChar TypedSeparator(QChar key);

} // namespace kovr
