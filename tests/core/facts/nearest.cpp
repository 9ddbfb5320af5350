// Exact rational arithmetic at run time, independent of the tables' own
// compile-time arithmetic: the definition is evaluated exactly, then compared
// with the two midpoints that bound the value's rounding interval.
#include "facts/nearest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Unsigned big integer, 32-bit limbs, little-endian, no leading zero limbs.
struct Big {
    std::vector<uint32_t> d;

    static Big Of(uint64_t v)
    {
        Big r;
        while (v) {
            r.d.push_back(uint32_t(v));
            v >>= 32;
        }
        return r;
    }
    void Trim()
    {
        while (!d.empty() && d.back() == 0)
            d.pop_back();
    }
    bool IsZero() const { return d.empty(); }
};

Big Mul(const Big &a, const Big &b)
{
    Big r;
    r.d.assign(a.d.size() + b.d.size(), 0);
    for (size_t i = 0; i < a.d.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.d.size(); ++j) {
            const uint64_t t = uint64_t(a.d[i]) * b.d[j] + r.d[i + j] + carry;
            r.d[i + j] = uint32_t(t);
            carry = t >> 32;
        }
        r.d[i + b.d.size()] += uint32_t(carry);
    }
    r.Trim();
    return r;
}

Big Add(const Big &a, const Big &b)
{
    Big r;
    uint64_t carry = 0;
    for (size_t i = 0; i < std::max(a.d.size(), b.d.size()) || carry; ++i) {
        const uint64_t t = carry + (i < a.d.size() ? a.d[i] : 0) + (i < b.d.size() ? b.d[i] : 0);
        r.d.push_back(uint32_t(t));
        carry = t >> 32;
    }
    r.Trim();
    return r;
}

Big Shifted(const Big &a, int bits)
{
    Big r;
    r.d.assign(size_t(bits / 32), 0);
    uint32_t carry = 0;
    for (uint32_t limb : a.d) {
        r.d.push_back(bits % 32 ? (limb << (bits % 32)) | carry : limb);
        carry = bits % 32 ? limb >> (32 - bits % 32) : 0;
    }
    r.d.push_back(carry);
    r.Trim();
    return r;
}

int Compare(const Big &a, const Big &b)
{
    if (a.d.size() != b.d.size())
        return a.d.size() < b.d.size() ? -1 : 1;
    for (size_t i = a.d.size(); i-- > 0;)
        if (a.d[i] != b.d[i])
            return a.d[i] < b.d[i] ? -1 : 1;
    return 0;
}

struct Rational {
    Big num, den;
};

Rational operator*(const Rational &a, const Rational &b)
{
    return {Mul(a.num, b.num), Mul(a.den, b.den)};
}
Rational operator/(const Rational &a, const Rational &b)
{
    return {Mul(a.num, b.den), Mul(a.den, b.num)};
}
Rational operator+(const Rational &a, const Rational &b)
{
    return {Add(Mul(a.num, b.den), Mul(b.num, a.den)), Mul(a.den, b.den)};
}

const char *const Pi = "3.14159265358979323846264338327950288419716939937510582097494";
const char *const Sqrt2 = "1.41421356237309504880168872420969807856967187537694807317668";

class Parser {
public:
    explicit Parser(const char *text) : p(text) {}

    bool Parse(Rational &out, std::string &error)
    {
        const bool ok = Sum(out) && *p == '\0';
        if (!ok)
            error = failure.empty() ? "unexpected '" + std::string(p) + "'" : failure;
        return ok;
    }

private:
    const char *p;
    std::string failure;

    bool Sum(Rational &r)
    {
        if (!Product(r))
            return false;
        while (*p == '+') {
            ++p;
            Rational rhs;
            if (!Product(rhs))
                return false;
            r = r + rhs;
        }
        return true;
    }
    bool Product(Rational &r)
    {
        if (!Factor(r))
            return false;
        while (*p == '*' || *p == '/') {
            const char op = *p++;
            Rational rhs;
            if (!Factor(rhs))
                return false;
            if (op == '/' && rhs.num.IsZero())
                return Fail("division by zero");
            r = op == '*' ? r * rhs : r / rhs;
        }
        return true;
    }
    bool Factor(Rational &r)
    {
        if (*p == '(') {
            ++p;
            if (!Sum(r))
                return false;
            if (*p != ')')
                return Fail("missing ')'");
            ++p;
            return true;
        }
        if (std::strncmp(p, "pi", 2) == 0)
            return p += 2, Decimal(Pi, r);
        if (std::strncmp(p, "sqrt2", 5) == 0)
            return p += 5, Decimal(Sqrt2, r);
        const char *start = p;
        while ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' ||
               ((*p == '-' || *p == '+') && p > start && p[-1] == 'e'))
            ++p;
        if (p == start)
            return Fail("number expected at '" + std::string(p) + "'");
        return Decimal(std::string(start, p).c_str(), r);
    }
    bool Decimal(const char *s, Rational &r)
    {
        Big digits, ten = Big::Of(10);
        int scale = 0, exponent = 0;
        bool point = false, any = false;
        for (; *s && *s != 'e'; ++s) {
            if (*s == '.') {
                if (point)
                    return Fail("two decimal points");
                point = true;
                continue;
            }
            digits = Add(Mul(digits, ten), Big::Of(uint64_t(*s - '0')));
            any = true;
            scale -= point;
        }
        if (!any)
            return Fail("no digits");
        if (*s == 'e')
            exponent = std::atoi(s + 1);
        scale += exponent;
        Big power = Big::Of(1);
        for (int i = 0; i < std::abs(scale); ++i)
            power = Mul(power, ten);
        r = scale >= 0 ? Rational{Mul(digits, power), Big::Of(1)} : Rational{digits, power};
        return true;
    }
    bool Fail(std::string why)
    {
        if (failure.empty())
            failure = std::move(why);
        return false;
    }
};

// Sign of num/den - a * 2^k.
int CompareWithDyadic(const Rational &x, uint64_t a, int k)
{
    const Big scaledA = Mul(Big::Of(a), x.den);
    return k >= 0 ? Compare(x.num, Shifted(scaledA, k)) : Compare(Shifted(x.num, -k), scaledA);
}

} // namespace

bool IsNearestDouble(double value, const char *definition, std::string *error)
{
    std::string why;
    Rational x;
    if (!Parser(definition).Parse(x, why)) {
        if (error)
            *error = why;
        return false;
    }
    if (!(value > 0) || !std::isfinite(value) || value < 0x1p-1022) {
        if (error)
            *error = "only positive normal doubles are checked";
        return false;
    }
    int e = 0;
    const uint64_t m = uint64_t(std::ldexp(std::frexp(value, &e), 53)); // value = m * 2^(e-53)
    const int k = e - 53;
    // Midpoints to the neighbours; below a power of two the lower neighbour is half as far.
    const bool powerOfTwo = m == (uint64_t(1) << 52);
    const int above = CompareWithDyadic(x, 2 * m + 1, k - 1);
    const int below = powerOfTwo ? CompareWithDyadic(x, 4 * m - 1, k - 2) : CompareWithDyadic(x, 2 * m - 1, k - 1);
    const bool even = (m & 1) == 0;
    return (below > 0 || (below == 0 && even)) && (above < 0 || (above == 0 && even));
}
