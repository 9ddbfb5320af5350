#include "core/engine/numbertext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kovr {

std::optional<double> ReadNumberText(QStringView text, QChar decimal)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };

    while (i < n && text[i] == u' ')
        ++i;
    // Rebuilt in the neutral form "-ddd.dddE123" for a correctly rounded read.
    std::string neutral;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            neutral += '-';
        ++i;
    }
    const qsizetype mantissaStart = i;
    bool anyDigit = false;
    // Decimal magnitude of the mantissa's first significant digit, to tell
    // an underflow (reads as zero) from an overflow.
    int magnitude = 0;
    bool significant = false;
    while (isDigit(i)) {
        neutral += char(text[i].unicode());
        anyDigit = true;
        significant = significant || text[i] != u'0';
        magnitude += significant ? 1 : 0;
        ++i;
    }
    if (i < n && text[i] == decimal) {
        neutral += '.';
        ++i;
        while (isDigit(i)) {
            neutral += char(text[i].unicode());
            anyDigit = true;
            if (!significant) {
                significant = text[i] != u'0';
                magnitude -= significant ? 0 : 1;
            }
            ++i;
        }
    }
    if (i == mantissaStart)
        return std::nullopt;
    if (!anyDigit)
        neutral += '0'; // a lone separator reads as zero
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            ++i;
        }
        int exponent = 0;
        while (isDigit(i) && exponent < 500) {
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        neutral += 'e';
        if (negative)
            neutral += '-';
        neutral += std::to_string(exponent);
        magnitude += negative ? -exponent : exponent;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;

    long double extended = 0;
    const auto res = std::from_chars(neutral.data(), neutral.data() + neutral.size(), extended);
    // Beyond the extended range the read fails; below it, the value is zero.
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude >= 0)
            return std::nullopt;
        extended = 0;
    } else if (res.ec != std::errc() || !std::isfinite(extended)) {
        return std::nullopt;
    }
    const double value = double(extended);
    if (std::isinf(value))
        return std::nullopt;
    return neutral.front() == '-' && value == 0 ? -0.0 : value;
}

QString PasteNumberText(QString text, QChar decimal, QChar thousands)
{
    text.remove(thousands);
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto isGap = [](QChar c) {
        return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
    };
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (isGap(text[i]) && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            text.remove(i--, 1);
    }
    if (decimal != u'.' && !text.contains(decimal) && text.count(u'.') == 1)
        text.replace(u'.', decimal);
    return text;
}

} // namespace kovr
