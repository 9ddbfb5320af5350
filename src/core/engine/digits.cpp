#include "core/engine/digits.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace kovr {

namespace {

using u128 = unsigned __int128;

constexpr uint64_t Lo18 = 100000000000000000ULL;  // 10^17
constexpr uint64_t Hi18 = 1000000000000000000ULL; // 10^18
constexpr uint64_t TooBig = UINT64_MAX;

u128 Pow10(int n)
{
    u128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// round(num / den), ties to even; TooBig when it does not fit 64 bits.
uint64_t DivRound(u128 num, u128 den)
{
    u128 q = num / den;
    const u128 r = num % den;
    if (r > den - r || (r == den - r && (q & 1)))
        ++q;
    return q >> 64 ? TooBig : uint64_t(q);
}

// round(L / 2^sh) for the 192-bit value L (little-endian limbs), ties to even.
uint64_t ShiftRound(const uint64_t L[3], int sh)
{
    auto limb = [&](int i) { return i < 3 ? L[i] : 0; };
    if (sh == 0)
        return L[1] || L[2] ? TooBig : L[0];
    if (sh >= 192)
        return 0; // L < 2^192 <= 2^(sh), and below one half unless sh == 192 (never reached)
    const int w = sh / 64, b = sh % 64;
    auto part = [&](int i) { return b ? (limb(i) >> b | limb(i + 1) << (64 - b)) : limb(i); };
    const uint64_t q = part(w);
    for (int i = w + 1; i < 3; ++i)
        if (part(i))
            return TooBig;
    // The bit just below the cut, and whether anything below it is set.
    const int half = sh - 1;
    const bool halfBit = (limb(half / 64) >> (half % 64)) & 1;
    bool sticky = (limb(half / 64) & ((uint64_t(1) << (half % 64)) - 1)) != 0;
    for (int i = 0; i < half / 64 && !sticky; ++i)
        sticky = L[i] != 0;
    if (halfBit && (sticky || (q & 1)))
        return q == UINT64_MAX ? TooBig : q + 1;
    return q;
}

// round(m x 2^k x 10^s) exactly, or false when out of the fast path's reach.
bool Scaled(uint64_t m, int k, int s, uint64_t &n)
{
    if (s >= 0) {
        if (s > 38)
            return false;
        const u128 p = Pow10(s);
        const u128 a = u128(m) * uint64_t(p), b = u128(m) * uint64_t(p >> 64);
        const u128 mid = (a >> 64) + uint64_t(b);
        const uint64_t L[3] = {uint64_t(a), uint64_t(mid), uint64_t((b >> 64) + (mid >> 64))};
        if (k >= 0) {
            if (L[1] || L[2] || k >= 64 || (L[0] >> (63 - k)))
                n = TooBig;
            else
                n = L[0] << k;
            return true;
        }
        n = ShiftRound(L, -k);
        return true;
    }
    if (-s > 38)
        return false;
    const u128 q = Pow10(-s);
    if (k >= 0) {
        if (k > 63)
            return false;
        n = DivRound(u128(m) << k, q);
        return true;
    }
    if (-k > 127 || (q << -k) >> -k != q) // the divisor must fit 128 bits
        return false;
    n = DivRound(m, q << -k);
    return true;
}

void Slow(long double value, uint64_t &digits, int &exp10)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    digits = 0;
    for (int i = 0; i < 19; ++i)
        if (buf[i] != '.')
            digits = digits * 10 + uint64_t(buf[i] - '0');
    std::from_chars(buf + 20 + (buf[20] == '+'), res.ptr, exp10);
}

} // namespace

void EighteenDigits(long double value, uint64_t &digits, int &exp10)
{
    static_assert(LDBL_MANT_DIG == 64, "the fast path reads a 64-bit significand");
    int e2 = 0;
    const long double f = std::frexp(value, &e2); // value = f x 2^e2, 0.5 <= f < 1
    const auto m = uint64_t(std::ldexp(f, 64));
    const int k = e2 - 64;
    int x = int(std::floor(std::log10(value)));
    for (int attempt = 0; attempt < 4; ++attempt) {
        uint64_t n = 0;
        if (!Scaled(m, k, 17 - x, n))
            break;
        if (n >= Hi18) {
            ++x;
        } else if (n < Lo18) {
            --x;
        } else {
            // 10^17 may be a value just below it rounded up with too high an
            // exponent; one step down tells.
            uint64_t below = 0;
            if (n == Lo18 && Scaled(m, k, 18 - x, below) && below < Hi18) {
                n = below;
                --x;
            }
            digits = n;
            exp10 = x;
            return;
        }
    }
    Slow(value, digits, exp10);
}

} // namespace kovr
