#pragma once
// Result formatting: the automatic (15 significant digits) and fixed (1-9
// decimals) number formats and the cell text that the result lists show.

#include <QString>

namespace kovr {

struct Separators {
    QChar Decimal = u'.';
    QChar Thousands = u',';
};

struct FormatSettings {
    int Digits = 0; // 0 automatic, 1-9 fixed decimals
    bool ThousandsGrouping = false;
    Separators Sep;
};

// General format with the given significant digits: fixed notation for
// exponents -3..15 (as 0.d1d2... x 10^e), else "dE-x" scientific.
QString FormatGeneral(long double value, int significant, QChar decimal);

struct ResultCell {
    QString Text;
    bool Overflow = false;
};

extern const char16_t OverflowText[]; // "Переполнение"

// The text of one result cell: format, rewrite the exponent as "e+000",
// strip trailing zeros, group thousands, and mark NAN/INF texts.
ResultCell FormatResult(long double value, const FormatSettings &settings);

} // namespace kovr
