#pragma once
// Whole-number division for the integer-division calculator.

#include <QString>
#include <cstdint>

namespace kovr {

struct DivModResult {
    int64_t Quotient = 0;
    int64_t Remainder = 0;
    friend bool operator==(const DivModResult &, const DivModResult &) = default;
};

// The quotient truncated toward zero and the remainder with the dividend's
// sign (-7 / 2 gives -3 and -1). The divisor must not be 0.
DivModResult DivMod(int64_t dividend, int64_t divisor);

// A signed 64-bit decimal integer: leading blanks, an optional sign, then
// digits only. Anything else, an empty text or a value beyond the range
// reads as 0.
int64_t ReadInt64Or0(const QString &text);

} // namespace kovr
