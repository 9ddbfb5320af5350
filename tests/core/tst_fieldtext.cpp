// The stored value written into the field: the shortest text that the
// number-text rule reads back to the very same double.
#include "core/engine/fieldtext.h"
#include "core/engine/numbertext.h"

#include <QRandomGenerator>
#include <QTest>
#include <charconv>
#include <cstring>
#include <limits>

using namespace kovr;

namespace {

using Limits = std::numeric_limits<double>;

// Compares raw bytes, so -0.0 and 0.0 differ, as do NaNs with different payloads, where == would
// call the first pair equal.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Significant digits of a text: mantissa without sign, separator and the
// zeros that only place it.
int SignificantDigits(QString text, QChar decimal)
{
    // Cutting at 'E' drops the exponent; then sign and separator go, and leading and trailing
    // zeros: "-0,00120E5" becomes "-0,00120", then "000120", then "12", giving 2.
    if (const qsizetype e = text.indexOf(u'E'); e >= 0)
        text.truncate(e);
    text.remove(u'-').remove(decimal);
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    while (text.endsWith(u'0'))
        text.chop(1);
    return int(text.size());
}

} // namespace

class TestFieldText : public QObject {
    Q_OBJECT
private slots:
    void awkwardValues_data();
    void awkwardValues();
    void randomDoublesComeBackUnchanged();
};

void TestFieldText::awkwardValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("text");
    // The rows cover both ends of the range, the subnormals, signed zero, both separators and the
    // points where fixed notation turns into E notation: 999999999999999 and 0.0001 stay fixed,
    // while 1e15 and 0.00001 turn scientific.
    QTest::newRow("largest") << Limits::max() << u"."_qs << u"1.7976931348623157E308"_qs;
    QTest::newRow("most negative") << Limits::lowest() << u","_qs << u"-1,7976931348623157E308"_qs;
    QTest::newRow("smallest normal") << Limits::min() << u"."_qs << u"2.2250738585072014E-308"_qs;
    QTest::newRow("smallest subnormal") << Limits::denorm_min() << u"."_qs << u"5E-324"_qs;
    QTest::newRow("largest subnormal") << Limits::min() - Limits::denorm_min() << u"."_qs
                                       << u"2.225073858507201E-308"_qs;
    QTest::newRow("one") << 1.0 << u"."_qs << u"1"_qs;
    QTest::newRow("zero") << 0.0 << u"."_qs << u"0"_qs;
    QTest::newRow("negative zero keeps its sign") << -0.0 << u"."_qs << u"-0"_qs;
    QTest::newRow("a tenth") << 0.1 << u","_qs << u"0,1"_qs;
    QTest::newRow("a third, 16 digits") << 1.0 / 3 << u"."_qs << u"0.3333333333333333"_qs;
    QTest::newRow("0.1 + 0.2, 17 digits") << 0.1 + 0.2 << u"."_qs << u"0.30000000000000004"_qs;
    QTest::newRow("1e23, a tie between two doubles") << 1e23 << u"."_qs << u"1E23"_qs;
    QTest::newRow("15 nines stay fixed") << 999999999999999.0 << u"."_qs << u"999999999999999"_qs;
    QTest::newRow("1e15 turns scientific") << 1e15 << u"."_qs << u"1E15"_qs;
    QTest::newRow("2^53 + 2") << 9007199254740994.0 << u"."_qs << u"9.007199254740994E15"_qs;
    QTest::newRow("0.0001 fixed") << 0.0001 << u"."_qs << u"0.0001"_qs;
    QTest::newRow("0.00001 scientific") << 0.00001 << u"."_qs << u"1E-5"_qs;
    QTest::newRow("beyond 15 digits in fixed") << 123456.78901234567 << u","_qs << u"123456,78901234567"_qs;
    QTest::newRow("negative with fraction") << -4.35 << u"."_qs << u"-4.35"_qs;
}

void TestFieldText::awkwardValues()
{
    QFETCH(double, value);
    QFETCH(QString, decimal);
    QFETCH(QString, text);
    // Besides the expected text, each row checks that ReadNumberText reads that text back to the
    // same bits, which catches a text that looks right yet rounds to a neighbouring double.
    QCOMPARE(ShortestNumberText(value, decimal[0]), text);
    const auto back = ReadNumberText(text, decimal[0]);
    QVERIFY(back);
    QVERIFY2(SameBits(*back, value), qPrintable(QString::number(*back, 'g', 17)));
}

// Any finite bit pattern comes back bit for bit, in no more significant
// digits than the shortest decimal form of the double needs whenever that
// form itself comes back through the rule.
void TestFieldText::randomDoublesComeBackUnchanged()
{
    // A fixed seed makes every run test the same 200000 patterns, so a failure can be repeated.
    QRandomGenerator random(20150612);
    for (int i = 0; i < 200000; ++i) {
        const quint64 bits = random.generate64();
        double value;
        // Random bit patterns reach every exponent, subnormals included; infinities and NaNs are
        // skipped.
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        // Separators alternate, so each of ',' and '.' is used for half of the values.
        const QChar decimal = i % 2 ? u',' : u'.';
        const QString text = ShortestNumberText(value, decimal);
        const auto back = ReadNumberText(text, decimal);
        QVERIFY2(back && SameBits(*back, value), qPrintable(text));
        char buf[64];
        // std::to_chars in scientific format without a precision gives the shortest text that
        // reads back exactly under C++ rules; its digit count is the bound, and it is applied only
        // when ReadNumberText also reads that text back to the same bits.
        const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
        const QString shortest = QString::fromLatin1(buf, end - buf);
        const auto shortestBack = ReadNumberText(shortest, u'.');
        if (shortestBack && SameBits(*shortestBack, value))
            QVERIFY2(SignificantDigits(text, decimal) <= SignificantDigits(shortest.toUpper(), u'.'),
                     qPrintable(text + u" vs "_qs + shortest));
    }
}

QTEST_GUILESS_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
