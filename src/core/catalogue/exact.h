#pragma once
// Exact rational arithmetic for the factor tables, evaluated by the compiler.
// A factor defined as a ratio of exact decimals (0.27/6, 1200/3937 ft, ...)
// is kept exact through the whole chain and rounded to a double once, to the
// nearest (ties to even). Chained double arithmetic would land one to three
// units in the last place away from the definition.
//
//   constexpr Exact kInch = 0.0254_x;   // the literal's spelling, not its double
//   {"Линия", kInch / 12},              // rounded once, when the table is built
//
// Everything is consteval: an overflow or a negative factor stops the build.

#include <bit>
#include <concepts>
#include <cstdint>

namespace kovr::tables {

namespace exact_detail {

// Unsigned integer of N 32-bit limbs, little-endian. Every operation walks
// only the Used limbs: the compiler counts each step of a constant
// evaluation against a limit (clang's is low), and factors seldom need more
// than a few limbs of the forty.
struct Big {
    static constexpr int N = 40;
    uint32_t d[N] = {};
    int Used = 0; // limbs from Used on are zero

    constexpr void Trim()
    {
        while (Used > 0 && d[Used - 1] == 0)
            --Used;
    }
    constexpr int BitLength() const { return Used == 0 ? 0 : 32 * Used - std::countl_zero(d[Used - 1]); }
    constexpr bool IsZero() const { return Used == 0; }
};

constexpr Big FromU64(uint64_t v)
{
    Big r;
    r.d[0] = uint32_t(v);
    r.d[1] = uint32_t(v >> 32);
    r.Used = 2;
    r.Trim();
    return r;
}

constexpr Big Mul(const Big &a, const Big &b)
{
    Big r;
    if (a.IsZero() || b.IsZero())
        return r;
    // The product has at least a.Used + b.Used - 1 limbs.
    if (a.Used + b.Used - 1 > Big::N)
        throw "Exact: integer overflow";
    for (int i = 0; i < a.Used; ++i) {
        if (!a.d[i])
            continue;
        uint64_t carry = 0;
        for (int j = 0; j < b.Used; ++j) {
            const uint64_t t = uint64_t(a.d[i]) * b.d[j] + r.d[i + j] + carry;
            r.d[i + j] = uint32_t(t);
            carry = t >> 32;
        }
        if (carry) {
            if (i + b.Used >= Big::N)
                throw "Exact: integer overflow";
            r.d[i + b.Used] = uint32_t(carry);
        }
    }
    r.Used = a.Used + b.Used > Big::N ? Big::N : a.Used + b.Used;
    r.Trim();
    return r;
}

constexpr Big Add(const Big &a, const Big &b)
{
    Big r;
    const int used = a.Used > b.Used ? a.Used : b.Used;
    uint64_t carry = 0;
    for (int i = 0; i < used; ++i) {
        const uint64_t t = uint64_t(a.d[i]) + b.d[i] + carry;
        r.d[i] = uint32_t(t);
        carry = t >> 32;
    }
    r.Used = used;
    if (carry) {
        if (used == Big::N)
            throw "Exact: integer overflow";
        r.d[r.Used++] = 1;
    }
    r.Trim();
    return r;
}

// a - b, a >= b
constexpr Big Sub(const Big &a, const Big &b)
{
    if (b.Used > a.Used)
        throw "Exact: negative difference";
    Big r;
    int64_t borrow = 0;
    for (int i = 0; i < a.Used; ++i) {
        int64_t t = int64_t(a.d[i]) - b.d[i] - borrow;
        borrow = t < 0;
        if (t < 0)
            t += int64_t(1) << 32;
        r.d[i] = uint32_t(t);
    }
    if (borrow)
        throw "Exact: negative difference";
    r.Used = a.Used;
    r.Trim();
    return r;
}

constexpr int Compare(const Big &a, const Big &b)
{
    if (a.Used != b.Used)
        return a.Used < b.Used ? -1 : 1;
    for (int i = a.Used - 1; i >= 0; --i)
        if (a.d[i] != b.d[i])
            return a.d[i] < b.d[i] ? -1 : 1;
    return 0;
}

constexpr Big ShiftLeft(const Big &a, int bits)
{
    if (bits + a.BitLength() > 32 * Big::N)
        throw "Exact: integer overflow";
    Big r;
    if (a.IsZero())
        return r;
    const int words = bits / 32, rest = bits % 32;
    const int top = a.Used + words < Big::N ? a.Used + words : Big::N - 1;
    for (int i = top; i >= words; --i) {
        uint64_t v = i - words < a.Used ? uint64_t(a.d[i - words]) << rest : 0;
        if (rest && i - words - 1 >= 0)
            v |= uint64_t(a.d[i - words - 1]) >> (32 - rest);
        r.d[i] = uint32_t(v);
    }
    r.Used = top + 1;
    r.Trim();
    return r;
}

constexpr Big ShiftRight1(const Big &a)
{
    Big r;
    for (int i = 0; i < a.Used; ++i)
        r.d[i] = (a.d[i] >> 1) | (i + 1 < a.Used ? a.d[i + 1] << 31 : 0);
    r.Used = a.Used;
    r.Trim();
    return r;
}

constexpr Big PowerOfTen(int n)
{
    Big r = FromU64(1);
    for (; n >= 19; n -= 19)
        r = Mul(r, FromU64(10000000000000000000ull));
    uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return Mul(r, FromU64(p));
}

} // namespace exact_detail

// A non-negative rational number num/den.
class Exact {
public:
    template <std::integral I>
    consteval Exact(I n) : num(exact_detail::FromU64(Unsigned(n))), den(exact_detail::FromU64(1))
    {
    }
    template <std::floating_point F> Exact(F) = delete; // a double is already rounded: spell decimals as 0.1_x

    // The nearest double, ties to even.
    consteval operator double() const { return Round(); }

    friend consteval Exact operator*(const Exact &a, const Exact &b)
    {
        return Exact(exact_detail::Mul(a.num, b.num), exact_detail::Mul(a.den, b.den));
    }
    friend consteval Exact operator/(const Exact &a, const Exact &b)
    {
        if (b.num.IsZero())
            throw "Exact: division by zero";
        return Exact(exact_detail::Mul(a.num, b.den), exact_detail::Mul(a.den, b.num));
    }
    friend consteval Exact operator+(const Exact &a, const Exact &b)
    {
        using namespace exact_detail;
        return Exact(Add(Mul(a.num, b.den), Mul(b.num, a.den)), Mul(a.den, b.den));
    }
    friend consteval Exact operator-(const Exact &a, const Exact &b)
    {
        using namespace exact_detail;
        return Exact(Sub(Mul(a.num, b.den), Mul(b.num, a.den)), Mul(a.den, b.den));
    }

    // Whole numbers mix in without a detour through double.
    template <std::integral I> friend consteval Exact operator*(const Exact &a, I b) { return a * Exact(b); }
    template <std::integral I> friend consteval Exact operator*(I a, const Exact &b) { return Exact(a) * b; }
    template <std::integral I> friend consteval Exact operator/(const Exact &a, I b) { return a / Exact(b); }
    template <std::integral I> friend consteval Exact operator/(I a, const Exact &b) { return Exact(a) / b; }
    template <std::integral I> friend consteval Exact operator+(const Exact &a, I b) { return a + Exact(b); }
    template <std::integral I> friend consteval Exact operator+(I a, const Exact &b) { return Exact(a) + b; }
    template <std::integral I> friend consteval Exact operator-(const Exact &a, I b) { return a - Exact(b); }
    template <std::integral I> friend consteval Exact operator-(I a, const Exact &b) { return Exact(a) - b; }

    // Reads a decimal as written: digits, an optional point and exponent.
    static consteval Exact Decimal(const char *s)
    {
        using namespace exact_detail;
        Big digits;
        int scale = 0; // value = digits * 10^scale
        bool point = false;
        for (; *s && *s != 'e' && *s != 'E'; ++s) {
            if (*s == '.') {
                point = true;
                continue;
            }
            if (*s == '\'')
                continue;
            if (*s < '0' || *s > '9')
                throw "Exact: not a decimal";
            digits = Add(Mul(digits, FromU64(10)), FromU64(uint64_t(*s - '0')));
            if (point)
                --scale;
        }
        if (*s) {
            ++s;
            const bool negative = *s == '-';
            if (*s == '-' || *s == '+')
                ++s;
            int e = 0;
            for (; *s; ++s)
                e = e * 10 + (*s - '0');
            scale += negative ? -e : e;
        }
        return scale >= 0 ? Exact(Mul(digits, PowerOfTen(scale)), FromU64(1)) : Exact(digits, PowerOfTen(-scale));
    }

private:
    exact_detail::Big num, den;

    template <std::integral I> static consteval uint64_t Unsigned(I n)
    {
        if (n < 0)
            throw "Exact: negative";
        return uint64_t(n);
    }

    consteval Exact(const exact_detail::Big &n, const exact_detail::Big &d) : num(n), den(d) {}

    consteval double Round() const
    {
        using namespace exact_detail;
        if (num.IsZero())
            return 0.0;
        // Scale so that the quotient has 55 or 56 bits: 53 for the mantissa,
        // the rest for rounding; the remainder tells whether anything is left.
        const int s = 55 - (num.BitLength() - den.BitLength());
        Big n = s >= 0 ? ShiftLeft(num, s) : num;
        Big d = s >= 0 ? den : ShiftLeft(den, -s);
        uint64_t q = 0;
        Big step = ShiftLeft(d, 57);
        for (int i = 57; i >= 0; --i) {
            if (Compare(n, step) >= 0) {
                n = Sub(n, step);
                q |= uint64_t(1) << i;
            }
            step = ShiftRight1(step);
        }
        const bool sticky = !n.IsZero();
        int extra = (64 - std::countl_zero(q)) - 53;
        uint64_t mant = q >> extra;
        const uint64_t rest = q & ((uint64_t(1) << extra) - 1), half = uint64_t(1) << (extra - 1);
        if (rest > half || (rest == half && (sticky || (mant & 1))))
            ++mant;
        if (mant >> 53) {
            mant >>= 1;
            ++extra;
        }
        // value = mant * 2^(extra - s), mant in [2^52, 2^53)
        const int biased = extra - s + 52 + 1023;
        if (biased < 1 || biased > 2046)
            throw "Exact: out of the normal double range";
        return std::bit_cast<double>(uint64_t(biased) << 52 | (mant & ((uint64_t(1) << 52) - 1)));
    }
};

// 0.0254_x is the exact decimal 0.0254 (the literal's spelling is read, not its double).
consteval Exact operator""_x(const char *spelling)
{
    return Exact::Decimal(spelling);
}

} // namespace kovr::tables
