#pragma once
// Free-standing text, number, angle and time-stamp helpers.

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace kovr {

inline bool IsEven(long long n)
{
    return n % 2 == 0;
}

// True when the text holds "NAN" or "INF" (case-sensitive).
bool HasNanOrInf(const QString &text);

QString TrimTrailingChar(const QString &text, QChar c);

// The text's byte in the Cyrillic code page 1251 ('?' where it has none).
unsigned char ToCp1251(QChar c);

// Lower case, "ё" as "е", first 255 characters, compared as code-page bytes.
int CompareNamesRu(const QString &a, const QString &b);

// The numeric key filter's decision, before the key is inserted.
struct KeyDecision {
    QChar Key;         // the key to insert; null when dropped
    bool Beep = false; // a dropped key sounds the simple beep
};
constexpr QChar KeyBackspace = u'\b';
constexpr QChar KeyEnter = u'\r';
KeyDecision FilterNumberKey(const QString &text, int caret, QChar key, int decimals, QChar separator);

QString SwitchHint(bool state);
QString HintText(const QString &text);
QString HintTextLower(const QString &text);
// What a tooltip shows of a hint: the part before "|", "\r" breaking the line.
QString HintToolTip(const QString &hint);

// A text as a message quotes it: at most `most` characters of its beginning,
// "…" marking a cut, never between the halves of a surrogate pair.
QString Excerpt(QStringView text, qsizetype most);

// Prefix + local time fields in upper-case hexadecimal + suffix.
QString TimeStampName(const QString &prefix, const QString &suffix, const QDateTime &now);

} // namespace kovr
