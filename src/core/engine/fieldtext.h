#pragma once
#include <QString>

namespace kovr {

// The shortest text, in the automatic format's layout (fixed notation for
// decimal exponents -3..15, else "dE-x"), that the number-text rule reads
// back to exactly this double, sign of zero included. 15 significant digits
// are not always enough: the largest double would come back as a value past
// the double range. A value that is not finite has no such text; it gets the
// automatic format's.
QString ShortestNumberText(double value, QChar decimal);

} // namespace kovr
