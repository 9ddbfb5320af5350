// Fuzz target: the number-text rule against a reference that walks the
// rule's steps one by one and leaves the reading of the digits to strtold.
// First byte: the decimal separator ('.' or ','); the rest: the text, one
// character per byte (Latin-1, so tabs and non-breaking spaces come too).
#include "core/engine/numbertext.h"

#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace kovr;

namespace {

std::optional<double> Reference(const QString &t, QChar decimal)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digit = [&](qsizetype at) { return at < n && t[at] >= u'0' && t[at] <= u'9'; };
    while (i < n && t[i] == u' ') // 1. blanks
        ++i;
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) // 2. sign
        negative = t[i++] == u'-';
    std::string whole, fraction;
    const qsizetype start = i;
    while (digit(i)) // 3. digits
        whole += char(t[i++].unicode());
    if (i < n && t[i] == decimal) { // 4. separator and digits
        ++i;
        while (digit(i))
            fraction += char(t[i++].unicode());
    }
    if (i == start) // 5. something consumed
        return std::nullopt;
    long exponent = 0;
    bool exponentNegative = false;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) { // 6. exponent
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            exponentNegative = t[i++] == u'-';
        while (digit(i) && exponent < 500)
            exponent = exponent * 10 + (t[i++].unicode() - u'0');
    }
    while (i < n && t[i] == u' ') // 7. blanks, end
        ++i;
    if (i != n)
        return std::nullopt;
    const std::string text = std::string(negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." +
                             (fraction.empty() ? "0" : fraction) + "e" + (exponentNegative ? "-" : "") +
                             std::to_string(exponent);
    const long double extended = std::strtold(text.c_str(), nullptr);
    if (!std::isfinite(extended))
        return std::nullopt;
    const double value = double(extended);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const QChar decimal = data[0] & 1 ? u',' : u'.';
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto got = ReadNumberText(text, decimal);
    const auto want = Reference(text, decimal);
    if (got.has_value() != want.has_value())
        std::abort();
    if (got && std::memcmp(&*got, &*want, sizeof(double)) != 0)
        std::abort();
    return 0;
}
