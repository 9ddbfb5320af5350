#include "core/engine/format.h"

#include "core/engine/digits.h"

#include <cmath>
#include <cstdint>

namespace kovr {

const char16_t OverflowText[] = u"Переполнение";

namespace {

constexpr int MaxDigits = 18;

// A value as sign, decimal digits d1d2... (no trailing zeros) and exponent e,
// so that |value| = 0.d1d2... x 10^e. No digits means zero.
struct Decimal {
    bool Negative = false;
    bool Inf = false;
    bool Nan = false;
    char Digits[MaxDigits] = {};
    int Count = 0;
    int Exp = 0;
};

Decimal ToDecimal(long double value)
{
    Decimal d;
    d.Negative = std::signbit(value);
    if (std::isnan(value)) {
        d.Nan = true;
        return d;
    }
    if (std::isinf(value)) {
        d.Inf = true;
        return d;
    }
    if (value == 0)
        return d;
    uint64_t n = 0;
    int exp10 = 0;
    EighteenDigits(std::fabs(value), n, exp10);
    for (int i = MaxDigits - 1; i >= 0; --i, n /= 10)
        d.Digits[i] = char('0' + n % 10);
    d.Count = MaxDigits;
    d.Exp = exp10 + 1;
    while (d.Count > 0 && d.Digits[d.Count - 1] == '0')
        --d.Count;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be
// zero or negative (everything dropped, possibly rounding up to one digit).
void RoundDigits(Decimal &d, int keep)
{
    if (keep >= d.Count)
        return;
    if (keep < 0) {
        d.Count = 0;
        return;
    }
    const bool up = d.Digits[keep] >= '5';
    d.Count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[i] == '9')
            --i;
        if (i < 0) { // 9.99... carries into a new leading digit
            d.Digits[0] = '1';
            d.Count = 1;
            ++d.Exp;
        } else {
            ++d.Digits[i];
            d.Count = i + 1;
        }
    }
    while (d.Count > 0 && d.Digits[d.Count - 1] == '0')
        --d.Count;
}

// A small text buffer: a cell is at most a few dozen characters.
struct Text {
    char16_t Chars[96];
    int Size = 0;
    void Add(char16_t c) { Chars[Size++] = c; }
    void Add(QChar c) { Chars[Size++] = c.unicode(); }
    void Zeros(int n)
    {
        while (n-- > 0)
            Add(u'0');
    }
    void Digits(const Decimal &d, int from, int to)
    {
        for (int i = from; i < to; ++i)
            Add(i < d.Count ? char16_t(d.Digits[i]) : u'0');
    }
    void Int(int value)
    {
        if (value < 0) {
            Add(u'-');
            value = -value;
        }
        char16_t tmp[12];
        int n = 0;
        do {
            tmp[n++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0)
            Add(tmp[--n]);
    }
    QString ToString() const { return QString(reinterpret_cast<const QChar *>(Chars), Size); }
};

// True when the value was INF/NAN and has been written.
bool WriteSpecial(const Decimal &d, Text &out)
{
    if (!d.Inf && !d.Nan)
        return false;
    if (d.Negative)
        out.Add(u'-');
    for (char16_t c : d.Nan ? u"NAN" : u"INF")
        if (c)
            out.Add(c);
    return true;
}

void WriteGeneral(Decimal d, int significant, QChar decimal, Text &out)
{
    if (WriteSpecial(d, out))
        return;
    RoundDigits(d, significant);
    if (d.Count == 0) {
        out.Add(u'0');
        return;
    }
    if (d.Negative)
        out.Add(u'-');
    if (d.Exp >= -3 && d.Exp <= 15) {
        if (d.Exp <= 0) {
            out.Add(u'0');
            out.Add(decimal);
            out.Zeros(-d.Exp);
            out.Digits(d, 0, d.Count);
        } else {
            out.Digits(d, 0, d.Exp);
            if (d.Count > d.Exp) {
                out.Add(decimal);
                out.Digits(d, d.Exp, d.Count);
            }
        }
        return;
    }
    out.Digits(d, 0, 1);
    if (d.Count > 1) {
        out.Add(decimal);
        out.Digits(d, 1, d.Count);
    }
    out.Add(u'E');
    out.Int(d.Exp - 1);
}

void WriteFixed(long double value, int decimals, QChar decimal, Text &out)
{
    Decimal d = ToDecimal(value);
    if (WriteSpecial(d, out))
        return;
    if (d.Count > 0 && d.Exp > 18)
        return WriteGeneral(d, 18, decimal, out);
    RoundDigits(d, d.Exp + decimals);
    if (d.Count > 0 && d.Negative)
        out.Add(u'-');
    if (d.Count == 0 || d.Exp <= 0)
        out.Add(u'0');
    else
        out.Digits(d, 0, d.Exp);
    out.Add(decimal);
    for (int i = 0; i < decimals; ++i) {
        const int index = d.Exp + i; // digit position of the i-th decimal
        out.Add(d.Count > 0 && index >= 0 && index < d.Count ? char16_t(d.Digits[index]) : u'0');
    }
}

} // namespace

QString FormatGeneral(long double value, int significant, QChar decimal)
{
    Text out;
    WriteGeneral(ToDecimal(value), significant, decimal, out);
    return out.ToString();
}

namespace {

int IndexOf(const Text &t, char16_t c)
{
    for (int i = 0; i < t.Size; ++i)
        if (t.Chars[i] == c)
            return i;
    return -1;
}

// "1.5E20" -> "1.5e+020", "2E-7" -> "2e-007".
void RewriteExponent(Text &t, int k)
{
    int from = k + 1;
    const bool negative = from < t.Size && t.Chars[from] == u'-';
    if (negative)
        ++from;
    char16_t digits[3] = {u'0', u'0', u'0'};
    for (int i = t.Size - 1, j = 2; i >= from && j >= 0; --i, --j)
        digits[j] = t.Chars[i];
    t.Size = k;
    t.Add(u'e');
    t.Add(negative ? u'-' : u'+');
    for (char16_t c : digits)
        t.Add(c);
}

// The integer part, read as a signed 64-bit integer, written again with the
// thousands separator; false when it is not such an integer.
bool GroupInteger(Text &t, int intLength, QChar thousands)
{
    int i = 0;
    const bool negative = intLength > 0 && t.Chars[0] == u'-';
    if (negative || (intLength > 0 && t.Chars[0] == u'+'))
        ++i;
    if (i == intLength)
        return false;
    uint64_t magnitude = 0;
    for (; i < intLength; ++i) {
        const char16_t c = t.Chars[i];
        if (c < u'0' || c > u'9' || magnitude > (UINT64_MAX - 9) / 10)
            return false;
        magnitude = magnitude * 10 + uint64_t(c - u'0');
    }
    if (magnitude > uint64_t(INT64_MAX) + (negative ? 1 : 0))
        return false;
    char16_t digits[24];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    const Text tail = t;
    t.Size = 0;
    if (negative && !(n == 1 && digits[0] == u'0'))
        t.Add(u'-');
    for (int j = n - 1; j >= 0; --j) {
        t.Add(digits[j]);
        if (j > 0 && j % 3 == 0)
            t.Add(thousands);
    }
    for (int j = intLength; j < tail.Size; ++j)
        t.Add(tail.Chars[j]);
    return true;
}

} // namespace

ResultCell FormatResult(long double value, const FormatSettings &settings)
{
    // NAN and INF texts are shown as an overflow; "-INF" cannot be grouped either.
    if (std::isnan(value) || std::isinf(value))
        return {QString::fromUtf16(OverflowText), true};
    const QChar decimal = settings.Sep.Decimal;
    Text t;
    if (settings.Digits <= 0 || settings.Digits > 9)
        WriteGeneral(ToDecimal(value), 15, decimal, t);
    else
        WriteFixed(value, settings.Digits, decimal, t);
    if (const int k = IndexOf(t, u'E'); k >= 0) {
        RewriteExponent(t, k);
        return {t.ToString(), false};
    }
    const int sep = IndexOf(t, decimal.unicode());
    if (sep >= 0) {
        while (t.Size > 0 && t.Chars[t.Size - 1] == u'0')
            --t.Size;
        if (t.Size == sep + 1)
            --t.Size;
    }
    if (settings.ThousandsGrouping) {
        const int intLength = sep >= 0 && sep < t.Size ? sep : t.Size;
        if (intLength > 3)
            GroupInteger(t, intLength, settings.Sep.Thousands);
    }
    return {t.ToString(), false};
}

} // namespace kovr
