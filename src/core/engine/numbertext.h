#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace kovr {

// The one rule by which a text becomes a number: blanks, an optional sign,
// digits with at most one decimal separator (at least one of the two),
// an optional exponent ("E"/"e", sign, digits read only while below 500),
// blanks, end. The value must be finite and fit a double.
std::optional<double> ReadNumberText(QStringView text, QChar decimal);

inline bool IsNumberText(QStringView text, QChar decimal)
{
    return ReadNumberText(text, decimal).has_value();
}

// A clipboard text made ready for the number rule: the thousands separator
// removed, group gaps (space, no-break space, narrow no-break space, thin
// space) between digits removed, and where the locale's decimal separator is
// not ".", a lone "." in a text without that separator read as it.
QString PasteNumberText(QString text, QChar decimal, QChar thousands);

} // namespace kovr
