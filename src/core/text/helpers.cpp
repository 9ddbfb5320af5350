#include "core/text/helpers.h"

#include "core/text/librarytexts.h"

namespace kovr {

bool HasNanOrInf(const QString &text)
{
    return text.contains(u"NAN") || text.contains(u"INF");
}

QString TrimTrailingChar(const QString &text, QChar c)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == c)
        --n;
    return text.left(n);
}

unsigned char ToCp1251(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<unsigned char>(u);
    if (u >= 0x0410 && u <= 0x044F)
        return static_cast<unsigned char>(u - 0x0410 + 0xC0);
    static const char16_t upper[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
        0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
        0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
        0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
        0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    for (int i = 0; i < 64; ++i)
        if (upper[i] == u && u != 0)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

int CompareNamesRu(const QString &a, const QString &b)
{
    auto prepare = [](const QString &s) {
        QString t = s.toLower().left(255);
        t.replace(u'ё', u'е');
        return t;
    };
    const QString x = prepare(a), y = prepare(b);
    const qsizetype n = std::max(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char cx = i < x.size() ? ToCp1251(x[i]) : 0;
        const unsigned char cy = i < y.size() ? ToCp1251(y[i]) : 0;
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return 0;
}

KeyDecision FilterNumberKey(const QString &text, int caret, QChar key, int decimals, QChar separator)
{
    const auto len = int(text.size());
    const int sep = int(text.indexOf(separator)) + 1; // 1-based, 0 when absent
    const bool digit = key >= u'0' && key <= u'9';
    if (decimals == 0) {
        if (digit || key == KeyBackspace)
            return {key, false};
        if (key != KeyEnter)
            return {QChar(), true};
    }
    if (key == u',' || key == u'.') {
        if (sep > 0 || caret == 0 || len == 0)
            return {QChar(), true};
        return {separator, false};
    }
    if (digit) {
        if (sep > 0 && caret >= sep && len - sep >= decimals)
            return {QChar(), true};
        return {key, false};
    }
    if (key == KeyBackspace || key == KeyEnter)
        return {key, false};
    return {QChar(), true};
}

QString SwitchHint(bool state)
{
    const TextPair set{u"set  ", u"установить  "};
    return ClickHerePrefix() + set() + (state ? NoQuoted() : YesQuoted()) + QStringLiteral(" |");
}

QString HintText(const QString &text)
{
    return u' ' + text + QStringLiteral(" |");
}

QString HintTextLower(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("  |");
    return u' ' + text.left(1).toLower() + text.mid(1, 65535) + QStringLiteral(" |");
}

QString HintToolTip(const QString &hint)
{
    QString shown = hint.left(hint.indexOf(u'|'));
    shown.replace(u'\r', u'\n');
    return shown;
}

QString Excerpt(QStringView text, qsizetype most)
{
    if (text.size() <= most)
        return text.toString();
    const qsizetype n = text[most - 1].isHighSurrogate() ? most - 1 : most;
    return text.left(n).toString() + u'…';
}

QString TimeStampName(const QString &prefix, const QString &suffix, const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    auto hex = [](int value, int width) { return QString::number(value, 16).toUpper().rightJustified(width, u'0'); };
    return prefix + hex(d.year(), 3) + hex(d.month(), 1) + hex(d.day(), 2) + hex(t.hour(), 2) + hex(t.minute(), 2) +
           hex(t.second(), 2) + hex(t.msec(), 4) + suffix;
}

} // namespace kovr
