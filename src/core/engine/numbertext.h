#pragma once
#include "core/engine/format.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace kovr {

// Why a text gave no value.
enum class NumberFault {
    None,
    NotNumber, // not written as a number
    TooLarge,  // written as one, but beyond the double range
};

struct NumberReading {
    std::optional<double> Value;
    NumberFault Fault = NumberFault::None;
};

// The one rule by which a text becomes a number: blanks, an optional sign,
// digits with at most one decimal separator (at least one of the two),
// an optional exponent ("E"/"e", sign, digits read only while below 500),
// blanks, end. The value must be finite and fit a double.
NumberReading ReadNumber(QStringView text, QChar decimal);

inline std::optional<double> ReadNumberText(QStringView text, QChar decimal)
{
    return ReadNumber(text, decimal).Value;
}

inline bool IsNumberText(QStringView text, QChar decimal)
{
    return ReadNumberText(text, decimal).has_value();
}

// What may part digit groups: a blank (space, no-break space, narrow
// no-break space, thin space) anywhere in the digits, the thousands
// separator only before the decimal separator.
bool IsGroupBlank(QChar c);

// How long digit groups must be: any length, as while a number is typed
// ("1 0" is on its way to "1 000"), or as thousands are written: one to three
// digits, then groups of three; after the decimal separator groups of three,
// the last one to three.
enum class GroupSizes { Any, Thousands };

// The text with every group mark that stands alone between two digits of the
// number taken out; nullopt when the groups break the sizes asked for. Marks
// anywhere else stay, so that the number rule refuses them.
std::optional<QString> JoinDigitGroups(QStringView text, const Separators &sep, GroupSizes sizes);

// The number rule on a text whose digits may be grouped.
NumberReading ReadGroupedNumber(QStringView text, const Separators &sep, GroupSizes sizes);

// A clipboard text made ready for the number rule: its digit groups joined
// where they are written as thousands are (a finished text: "1,5" is no
// grouped fifteen),
// and a lone "." or "," that is not the group mark, in a text without the
// decimal separator, read as that separator.
QString PasteNumberText(const QString &text, const Separators &sep);

} // namespace kovr
