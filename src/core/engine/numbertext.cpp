#include "core/engine/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace kovr {

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

NumberReading ReadNumber(QStringView text, QChar decimal)
{
    constexpr NumberReading notNumber{std::nullopt, NumberFault::NotNumber};
    constexpr NumberReading tooLarge{std::nullopt, NumberFault::TooLarge};
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isDigit = [&](qsizetype at) { return at < n && IsAsciiDigit(text[at]); };
    auto skipBlanks = [&](qsizetype at) {
        while (at < n && text[at] == u' ')
            ++at;
        return at;
    };

    i = skipBlanks(i);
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
        return notNumber;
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
        if (isDigit(i)) {
            // A digit left over: the text fails, and when it is written as a
            // number otherwise, it fails for its size.
            qsizetype end = i;
            while (isDigit(end))
                ++end;
            return skipBlanks(end) == n && !negative && significant ? tooLarge : notNumber;
        }
        neutral += 'e';
        if (negative)
            neutral += '-';
        neutral += std::to_string(exponent);
        magnitude += negative ? -exponent : exponent;
    }
    if (skipBlanks(i) != n)
        return notNumber;

    long double extended = 0;
    const auto res = std::from_chars(neutral.data(), neutral.data() + neutral.size(), extended);
    // Beyond the extended range the read fails; below it, the value is zero.
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude >= 0)
            return tooLarge;
        extended = 0;
    } else if (res.ec != std::errc()) {
        return notNumber;
    } else if (!std::isfinite(extended)) {
        return tooLarge;
    }
    const double value = double(extended);
    if (std::isinf(value))
        return tooLarge;
    return {neutral.front() == '-' && value == 0 ? -0.0 : value, NumberFault::None};
}

bool IsGroupBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

std::optional<QString> JoinDigitGroups(QStringView text, const Separators &sep, GroupSizes sizes)
{
    const qsizetype n = text.size();
    QString joined;
    joined.reserve(n);
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        joined += text[i++];
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        joined += text[i++];
    // The mantissa: digit runs, the marks between them, one decimal separator.
    bool fraction = false, groupedWhole = false, groupedFraction = false;
    qsizetype run = 0;
    std::vector<qsizetype> whole, part; // lengths of the digit runs before and after the separator
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsAsciiDigit(c)) {
            joined += c;
            ++run;
            continue;
        }
        const bool mark = IsGroupBlank(c) || (c == sep.Thousands && !fraction);
        if (mark && run > 0 && i + 1 < n && IsAsciiDigit(text[i + 1])) {
            (fraction ? part : whole).push_back(run);
            (fraction ? groupedFraction : groupedWhole) = true;
            run = 0;
            continue;
        }
        if (c == sep.Decimal && !fraction) {
            whole.push_back(run);
            run = 0;
            fraction = true;
            joined += c;
            continue;
        }
        break;
    }
    (fraction ? part : whole).push_back(run);
    joined += text.mid(i);
    if (sizes == GroupSizes::Thousands) {
        if (groupedWhole) {
            if (whole.front() > 3)
                return std::nullopt;
            for (size_t g = 1; g < whole.size(); ++g)
                if (whole[g] != 3)
                    return std::nullopt;
        }
        if (groupedFraction) {
            for (size_t g = 0; g + 1 < part.size(); ++g)
                if (part[g] != 3)
                    return std::nullopt;
            if (part.back() > 3)
                return std::nullopt;
        }
    }
    return joined;
}

NumberReading ReadGroupedNumber(QStringView text, const Separators &sep, GroupSizes sizes)
{
    const auto joined = JoinDigitGroups(text, sep, sizes);
    if (!joined)
        return {std::nullopt, NumberFault::NotNumber};
    return ReadNumber(*joined, sep.Decimal);
}

QString PasteNumberText(const QString &text, const Separators &sep)
{
    QString joined = JoinDigitGroups(text, sep, GroupSizes::Thousands).value_or(text);
    // The other of "." and "," stands for the decimal separator when it is
    // not the locale's group mark and the text has no decimal separator.
    const QChar other = sep.Decimal == u'.' ? u',' : u'.';
    if (other != sep.Thousands && !joined.contains(sep.Decimal) && joined.count(other) == 1)
        joined.replace(other, sep.Decimal);
    return joined;
}

} // namespace kovr
