// Fuzz target: the result formatter against a reference that takes its 18
// digits from printf's "%.17Le" and then follows the format's steps: round
// half away from zero, automatic or fixed layout, exponent rewrite, trailing
// zeros, thousands grouping. Input: ten bytes of an extended value (made
// canonical), then one byte of settings: digits 0-9, grouping, separators.
#include "core/engine/format.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace kovr;

namespace {

// A magnitude as decimal digits and exponent, e.g. 1234.5 is D "12345", E 4.
struct Digits {
    std::string D; // significant digits, no trailing zeros; empty for zero
    int E = 0;     // value = 0.D x 10^E
};

// "%.17Le" writes one digit before the point and 17 after, 18 significant digits; for 1234.5 it
// gives "1.23450000000000000e+03", so D collects "123450000000000000", E becomes 3 + 1 = 4, and
// the trailing zeros are dropped to leave "12345".
Digits Eighteen(long double magnitude)
{
    Digits d;
    if (magnitude == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", magnitude);
    for (const char *p = buf; *p && *p != 'e'; ++p)
        if (*p != '.')
            d.D += *p;
    d.E = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    while (!d.D.empty() && d.D.back() == '0')
        d.D.pop_back();
    return d;
}

// Keeps the first keep digits, rounding up on a dropped digit of 5 or more; as the digits are of
// the magnitude, this is half away from zero. A carry through nines becomes a single "1" one place
// higher, e.g. "995" kept to 2 gives "1" with E + 1; a negative keep leaves zero.
void Round(Digits &d, int keep)
{
    if (keep >= int(d.D.size()))
        return;
    if (keep < 0) {
        d.D.clear();
        return;
    }
    const bool up = d.D[size_t(keep)] >= '5';
    d.D.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.D[size_t(i)] == '9')
            d.D[size_t(i--)] = '0';
        if (i < 0) {
            d.D = "1";
            ++d.E;
        } else {
            ++d.D[size_t(i)];
        }
    }
    while (!d.D.empty() && d.D.back() == '0')
        d.D.pop_back();
}

// Rounds to the given significant digits, then writes plain notation for E from -3 to 15, e.g. D
// "5", E -1 gives "0.05", and otherwise one digit, the separator and "E" with E - 1, since the
// leading digit stands before the separator.
std::string General(Digits d, bool negative, int significant, char sep)
{
    Round(d, significant);
    if (d.D.empty())
        return "0";
    std::string t = negative ? "-" : "";
    const int n = int(d.D.size());
    if (d.E >= -3 && d.E <= 15) {
        if (d.E <= 0)
            return t + "0" + sep + std::string(size_t(-d.E), '0') + d.D;
        for (int i = 0; i < d.E; ++i)
            t += i < n ? d.D[size_t(i)] : '0';
        if (n > d.E)
            t += sep + d.D.substr(size_t(d.E));
        return t;
    }
    t += d.D[0];
    if (n > 1)
        t += sep + d.D.substr(1);
    return t + "E" + std::to_string(d.E - 1);
}

// Whole parts of 19 or more digits fall back to 18 significant digits; otherwise rounds at
// decimals places after the point and pads with zeros. When rounding clears every digit no minus
// is written, so -0.0004 with 3 decimals gives "0.000".
std::string Fixed(Digits d, bool negative, int decimals, char sep)
{
    if (!d.D.empty() && d.E > 18)
        return General(d, negative, 18, sep);
    Round(d, d.E + decimals);
    std::string t = !d.D.empty() && negative ? "-" : "";
    const int n = int(d.D.size());
    if (d.D.empty() || d.E <= 0)
        t += '0';
    else
        for (int i = 0; i < d.E; ++i)
            t += i < n ? d.D[size_t(i)] : '0';
    t += sep;
    for (int i = 0; i < decimals; ++i) {
        const int at = d.E + i;
        t += !d.D.empty() && at >= 0 && at < n ? d.D[size_t(at)] : '0';
    }
    return t;
}

std::string Cell(long double v, int digits, bool grouping, char sep, char thousands)
{
    const Digits d = Eighteen(std::fabs(v));
    std::string t = digits == 0 ? General(d, std::signbit(v), 15, sep) : Fixed(d, std::signbit(v), digits, sep);
    // The exponent is rewritten with a sign and three digits: "E5" becomes "e+005", "E-12" becomes
    // "e-012".
    if (const size_t k = t.find('E'); k != std::string::npos) {
        std::string exp = t.substr(k + 1);
        const bool minus = !exp.empty() && exp[0] == '-';
        if (minus)
            exp.erase(0, 1);
        exp = "000" + exp;
        return t.substr(0, k) + "e" + (minus ? "-" : "+") + exp.substr(exp.size() - 3);
    }
    // Trailing zeros are stripped only after a separator, so "1000" keeps its zeros; "1234.500"
    // becomes "1234.5".
    if (t.find(sep) != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == sep)
            t.pop_back();
    }
    const size_t at = t.find(sep);
    std::string whole = t.substr(0, at), rest = at == std::string::npos ? "" : t.substr(at);
    if (grouping && whole.size() > 3) {
        char *end = nullptr;
        errno = 0;
        // A whole part outside long long makes strtoll set errno, and it is then left ungrouped;
        // the magnitude is negated as unsigned so the most negative value cannot overflow.
        const long long number = std::strtoll(whole.c_str(), &end, 10);
        if (errno == 0 && *end == 0) {
            std::string plain = std::to_string(number < 0 ? -(unsigned long long)number : (unsigned long long)number);
            std::string grouped;
            for (size_t i = 0; i < plain.size(); ++i) {
                if (i > 0 && (plain.size() - i) % 3 == 0)
                    grouped += thousands;
                grouped += plain[i];
            }
            whole = (number < 0 ? "-" : "") + grouped;
        }
    }
    return whole + rest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Eight mantissa bytes, two sign-and-exponent bytes and one settings byte.
    if (size < 11)
        return 0;
    // Sign and exponent in the top 16 bits; the explicit integer bit follows
    // the exponent, so that no unnormal or pseudo value comes in.
    uint64_t mantissa;
    uint16_t signExp;
    std::memcpy(&mantissa, data, 8);
    std::memcpy(&signExp, data + 8, 2);
    if ((signExp & 0x7FFF) == 0)
        mantissa &= ~(uint64_t(1) << 63);
    else
        mantissa |= uint64_t(1) << 63;
    // Mantissa goes into bytes 0-7 and sign with exponent into bytes 8-9; any further bytes of the
    // long double stay zero.
    long double value = 0;
    std::memcpy(&value, &mantissa, 8);
    std::memcpy(reinterpret_cast<char *>(&value) + 8, &signExp, 2);
    const uint8_t s = data[10];
    FormatSettings settings;
    // Digits 0 selects the automatic layout (15 significant digits); bit 4 turns grouping on and
    // bit 5 selects a "," decimal with a no-break space for thousands.
    settings.Digits = s % 10;
    settings.ThousandsGrouping = s & 0x10;
    const bool russian = s & 0x20;
    settings.Sep = russian ? Separators{u',', QChar(0xA0)} : Separators{u'.', u','};
    const ResultCell cell = FormatResult(value, settings);
    // NaN and infinities must come back as overflow with OverflowText.
    if (std::isnan(value) || std::isinf(value)) {
        if (!cell.Overflow || cell.Text != QString::fromUtf16(OverflowText))
            std::abort();
        return 0;
    }
    // Built with ASCII separators, then the real ones put in.
    std::string want = Cell(value, settings.Digits, settings.ThousandsGrouping, '.', '\x01');
    QString expected = QString::fromLatin1(want.c_str());
    // Thousands marks travel as a placeholder, so replacing "." by the decimal separator cannot
    // touch them.
    expected.replace(u'\x01', QChar(0x2063))
        .replace(u'.', settings.Sep.Decimal)
        .replace(QChar(0x2063), settings.Sep.Thousands);
    // Every finite value must format without overflow and match the reference exactly; a mismatch
    // is printed and aborts.
    if (cell.Overflow || cell.Text != expected) {
        std::fprintf(stderr, "value %.20Le digits %d grouping %d: got '%s' want '%s'\n", value, settings.Digits,
                     int(settings.ThousandsGrouping), qPrintable(cell.Text), qPrintable(expected));
        std::abort();
    }
    return 0;
}
