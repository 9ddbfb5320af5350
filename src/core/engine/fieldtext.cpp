#include "core/engine/fieldtext.h"

#include "core/engine/format.h"
#include "core/engine/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kovr {

namespace {

// The value correctly rounded to `significant` digits, laid out like the
// automatic format: digits d1d2... (trailing zeros dropped), value = 0.d1d2... x 10^e.
QString Layout(double value, int significant, QChar decimal)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    char digits[24];
    int count = 0;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    const int e = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    QString text;
    if (std::signbit(value))
        text += u'-';
    if (count == 1 && digits[0] == '0')
        return text + u'0';
    auto digit = [&](int i) { return QChar(i < count ? digits[i] : '0'); };
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += u'0';
            text += decimal;
            text += QString(-e, u'0');
            for (int i = 0; i < count; ++i)
                text += digit(i);
        } else {
            for (int i = 0; i < e; ++i)
                text += digit(i);
            if (count > e) {
                text += decimal;
                for (int i = e; i < count; ++i)
                    text += digit(i);
            }
        }
        return text;
    }
    text += digit(0);
    if (count > 1) {
        text += decimal;
        for (int i = 1; i < count; ++i)
            text += digit(i);
    }
    return text + u'E' + QString::number(e - 1);
}

bool ReadsBackTo(const QString &text, QChar decimal, double value)
{
    const auto read = ReadNumberText(text, decimal);
    return read && std::memcmp(&*read, &value, sizeof value) == 0;
}

} // namespace

QString ShortestNumberText(double value, QChar decimal)
{
    if (!std::isfinite(value))
        return FormatGeneral(value, 15, decimal);
    // The reading goes through extended precision, so the check is by
    // reading, not by a shortest-digits algorithm for binary64 alone.
    // 17 significant digits always come back.
    for (int significant = 1; significant < 17; ++significant) {
        const QString text = Layout(value, significant, decimal);
        if (ReadsBackTo(text, decimal, value))
            return text;
    }
    return Layout(value, 17, decimal);
}

} // namespace kovr
