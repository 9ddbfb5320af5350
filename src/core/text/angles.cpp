#include "core/text/angles.h"

#include "core/engine/format.h"
#include "core/engine/numbertext.h"

#include <cmath>

namespace kovr {

namespace {

double ReadOr(const QString &text, QChar decimal, double fallback)
{
    return ReadNumberText(text, decimal).value_or(fallback);
}

} // namespace

bool DmsToDegrees(const QString &degText, const QString &minText, const QString &secText, double &degrees,
                  QChar decimal)
{
    const double d = ReadOr(degText, decimal, -2);
    if (d == -2)
        return false;
    const double m = ReadOr(minText, decimal, -2);
    if (!(m >= 0 && m < 60))
        return false;
    const double s = ReadOr(secText, decimal, -2);
    if (!(s >= 0 && s < 60))
        return false;
    // The two fractions as the nearest doubles, the terms summed in extended
    // precision minutes first: the last digits of a result depend on both.
    constexpr double oneMinute = 1.0 / 60, oneSecond = 1.0 / 3600;
    long double sum = static_cast<long double>(m) * oneMinute;
    sum += d;
    sum += static_cast<long double>(s) * oneSecond;
    degrees = double(sum);
    return true;
}

bool DegreesToDms(tAngleDMS &angle, double x)
{
    if (x < 0 || x >= 2147483647.0)
        return false;
    // Double precision throughout: 0.1 must come out as 6 minutes and no
    // seconds, which an extended product of the fraction would not give.
    const double whole = std::trunc(x);
    const double r = (x - whole) * 60;
    const double minutes = std::trunc(r);
    angle.Degrees = int32_t(whole);
    angle.Minutes = float(minutes);
    angle.Seconds = float((r - minutes) * 60);
    if (angle.Seconds == 60) {
        angle.Seconds = 0;
        angle.Minutes += 1;
    }
    if (angle.Minutes == 60) {
        angle.Minutes = 0;
        angle.Degrees += 1;
    }
    return true;
}

bool TextToDms(const QString &text, tAngleDMS &angle, QChar decimal)
{
    const double x = ReadOr(text, decimal, -1);
    return x >= 0 && DegreesToDms(angle, x);
}

QString DegreesToText(double x, QChar decimal)
{
    return FormatGeneral(x, 15, decimal);
}

QString DmsToText(const tAngleDMS &angle, int8_t digit, QChar decimal)
{
    QString out = QString::number(angle.Degrees) + u'°';
    if (angle.Seconds != 0) {
        long double seconds = angle.Seconds;
        if (digit != 0) {
            const long double factor = std::pow(10.0L, digit);
            seconds = std::nearbyint(seconds / factor) * factor; // ties to even
        }
        out += FormatGeneral(angle.Minutes, 15, decimal) + u'\'' + FormatGeneral(seconds, 15, decimal) + u'"';
    } else if (angle.Minutes != 0) {
        out += FormatGeneral(angle.Minutes, 15, decimal) + u'\'';
    }
    return out;
}

QString ZeroDmsText()
{
    return QStringLiteral("0°0'0\"");
}

} // namespace kovr
