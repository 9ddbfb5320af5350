#pragma once
#include "core/engine/format.h"

namespace kovr {

// The decimal and thousands separators of the user's locale, read once.
const Separators &SystemSeparators();

} // namespace kovr
