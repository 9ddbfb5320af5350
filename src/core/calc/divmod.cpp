#include "core/calc/divmod.h"

#include <limits>

namespace kovr {

DivModResult DivMod(int64_t dividend, int64_t divisor)
{
    // The one quotient that leaves the range; the inputs never get there, but
    // the routine must not trap if they did.
    if (dividend == std::numeric_limits<int64_t>::min() && divisor == -1)
        return {dividend, 0};
    const int64_t q = dividend / divisor; // C++ truncates toward zero
    return {q, dividend - q * divisor};
}

int64_t ReadInt64Or0(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return 0;
    // Accumulated as a negative number, whose range is one larger.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c.unicode() - u'0';
        if (value < (lowest + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    return value == lowest ? 0 : -value;
}

} // namespace kovr
