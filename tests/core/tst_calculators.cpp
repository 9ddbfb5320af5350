// The calculators' arithmetic: whole-number division, the angle conversions
// as the angle window shows them, and the options dialog's saving.
#include "core/calc/divmod.h"
#include "core/settings/options.h"
#include "core/text/angles.h"
#include "localised.h"

#include <QTest>
#include <limits>

using namespace kovr;

class TestCalculators : public QObject {
    Q_OBJECT
private slots:
    void divMod_data();
    void divMod();
    void readInt64_data();
    void readInt64();
    void dmsToDecimal_data();
    void dmsToDecimal();
    void decimalToDms_data();
    void decimalToDms();
    void savingOptions_data();
    void savingOptions();
    void savingKeepsTheRecordInStep();
};

void TestCalculators::divMod_data()
{
    QTest::addColumn<qint64>("dividend");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<qint64>("quotient");
    QTest::addColumn<qint64>("remainder");
    QTest::newRow("18 nines by 7") << 999999999999999999LL << 7LL << 142857142857142857LL << 0LL;
    QTest::newRow("10 by 3") << 10LL << 3LL << 3LL << 1LL;
    QTest::newRow("negative dividend: toward zero, dividend's sign") << -7LL << 2LL << -3LL << -1LL;
    QTest::newRow("negative divisor") << 7LL << -2LL << -3LL << 1LL;
    QTest::newRow("both negative") << -7LL << -2LL << 3LL << -1LL;
    QTest::newRow("smaller than the divisor") << 5LL << 9LL << 0LL << 5LL;
    QTest::newRow("the one overflowing quotient")
        << std::numeric_limits<qint64>::min() << -1LL << std::numeric_limits<qint64>::min() << 0LL;
}

void TestCalculators::divMod()
{
    QFETCH(qint64, dividend);
    QFETCH(qint64, divisor);
    QFETCH(qint64, quotient);
    QFETCH(qint64, remainder);
    QCOMPARE(DivMod(dividend, divisor), (DivModResult{quotient, remainder}));
}

void TestCalculators::readInt64_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("leading zeros") << u"007"_qs << 7LL;
    QTest::newRow("pasted minus") << u"-7"_qs << -7LL;
    QTest::newRow("plus") << u"+12"_qs << 12LL;
    QTest::newRow("leading blanks") << u"  12"_qs << 12LL;
    QTest::newRow("trailing blank") << u"12 "_qs << 0LL;
    QTest::newRow("empty") << QString() << 0LL;
    QTest::newRow("sign alone") << u"-"_qs << 0LL;
    QTest::newRow("letters") << u"abc"_qs << 0LL;
    QTest::newRow("decimal point") << u"1.5"_qs << 0LL;
    QTest::newRow("18 nines") << u"999999999999999999"_qs << 999999999999999999LL;
    QTest::newRow("largest") << u"9223372036854775807"_qs << std::numeric_limits<qint64>::max();
    QTest::newRow("one beyond the largest") << u"9223372036854775808"_qs << 0LL;
    QTest::newRow("smallest") << u"-9223372036854775808"_qs << std::numeric_limits<qint64>::min();
    QTest::newRow("one below the smallest") << u"-9223372036854775809"_qs << 0LL;
}

void TestCalculators::readInt64()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(ReadInt64Or0(text), value);
}

// Degrees, minutes and seconds to the text of the result label.
void TestCalculators::dmsToDecimal_data()
{
    QTest::addColumn<QString>("deg");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("sec");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::newRow("10 30 0") << u"10"_qs << u"30"_qs << u"0"_qs << Localised("10.5");
    QTest::newRow("45 30 30") << u"45"_qs << u"30"_qs << u"30"_qs << Localised("45.5083333333333");
    QTest::newRow("one second") << u"0"_qs << u"0"_qs << u"1"_qs << Localised("0.000277777777777778");
    QTest::newRow("degrees have no range")
        << u"359"_qs << Localised("59.999") << Localised("59.999") << Localised("360.016649722222");
    QTest::newRow("empty degrees") << QString() << u"0"_qs << u"0"_qs << QString();
    QTest::newRow("empty minutes") << u"1"_qs << QString() << u"0"_qs << QString();
    QTest::newRow("empty seconds") << u"1"_qs << u"0"_qs << QString() << QString();
    QTest::newRow("minutes 60") << u"1"_qs << u"60"_qs << u"0"_qs << QString();
    QTest::newRow("seconds 60") << u"1"_qs << u"0"_qs << u"60"_qs << QString();
}

void TestCalculators::dmsToDecimal()
{
    QFETCH(QString, deg);
    QFETCH(QString, min);
    QFETCH(QString, sec);
    QFETCH(QString, shown);
    const QChar dec = SystemSeparators().Decimal;
    double value = 0;
    const bool ok = DmsToDegrees(deg, min, sec, value, dec);
    QCOMPARE(ok, !shown.isEmpty());
    if (ok)
        QCOMPARE(DegreesToText(value, dec), shown);
}

// Decimal degrees at a precision (the list's index) to the text of the result label.
void TestCalculators::decimalToDms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::newRow("10.5") << Localised("10.5") << 3 << u"10°30'"_qs;
    QTest::newRow("0.1") << Localised("0.1") << 3 << u"0°6'"_qs;
    QTest::newRow("seconds exactly 30") << Localised("45.5083333333333") << 3 << u"45°30'30\""_qs;
    QTest::newRow("10.123 at 3") << Localised("10.123") << 3 << u"10°7'"_qs + Localised("22.8") + u'"';
    QTest::newRow("10.123 at 7") << Localised("10.123") << 7 << u"10°7'"_qs + Localised("22.7999992") + u'"';
    QTest::newRow("10.123 at 0: the whole single")
        << Localised("10.123") << 0 << u"10°7'"_qs + Localised("22.7999992370605") + u'"';
    QTest::newRow("rounded to 60 after the carries") << Localised("359.9999999") << 3 << u"359°59'60\""_qs;
    QTest::newRow("359.9999999 at 7") << Localised("359.9999999") << 7
                                      << u"359°59'"_qs + Localised("59.9996414") + u'"';
    QTest::newRow("whole degrees") << u"12"_qs << 3 << u"12°"_qs;
    QTest::newRow("pasted letters") << u"abc"_qs << 3 << QString();
    QTest::newRow("empty") << QString() << 3 << QString();
    QTest::newRow("negative") << u"-1"_qs << 3 << QString();
}

void TestCalculators::decimalToDms()
{
    QFETCH(QString, text);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    const QChar dec = SystemSeparators().Decimal;
    tAngleDMS angle;
    const bool ok = TextToDms(text, angle, dec);
    QCOMPARE(ok, !shown.isEmpty());
    if (ok)
        QCOMPARE(DmsToText(angle, int8_t(-precision), dec), shown);
}

void TestCalculators::savingOptions_data()
{
    QTest::addColumn<OptionCopies>("copies");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("options");
    const OptionCopies defaults;
    auto with = [&](auto change) {
        OptionCopies c = defaults;
        change(c);
        return c;
    };
    QTest::newRow("nothing changed") << defaults << false << 0 << 13;
    QTest::newRow("single instance: saved, nothing to redraw")
        << with([](OptionCopies &c) { c.OneInstance = false; }) << true << 0 << 12;
    QTest::newRow("start sound") << with([](OptionCopies &c) { c.StartSound = true; }) << true << 0 << 15;
    QTest::newRow("stripes") << with([](OptionCopies &c) { c.StripedRows = false; }) << true << int(StripesChanged)
                             << 9;
    QTest::newRow("grouping") << with([](OptionCopies &c) { c.ThousandsGrouping = false; }) << true
                              << int(FormatChanged) << 5;
    QTest::newRow("digits") << with([](OptionCopies &c) { c.Digits = 3; }) << true << int(FormatChanged) << 13;
    QTest::newRow("stripes and digits") << with([](OptionCopies &c) {
        c.StripedRows = false;
        c.Digits = 9;
    }) << true << int(StripesChanged | FormatChanged)
                                        << 9;
}

void TestCalculators::savingOptions()
{
    QFETCH(OptionCopies, copies);
    QFETCH(bool, saved);
    QFETCH(int, changes);
    QFETCH(int, options);
    WorkingSettings working;
    tSettings record;
    record.Options = 0xF0 | 13; // bits the program never sets
    const OptionsOutcome out = SaveOptions(copies, working, record);
    QCOMPARE(out.Saved, saved);
    QCOMPARE(out.Changes, changes);
    QCOMPARE(int(record.Options), options);
    QCOMPARE(CopiesOf(working), copies);
    QCOMPARE(int(record.Digits), copies.Digits);
}

// Saved values reload as the values in force; a second save of the same copies changes nothing.
void TestCalculators::savingKeepsTheRecordInStep()
{
    WorkingSettings working;
    tSettings record;
    OptionCopies copies;
    copies.ThousandsGrouping = false;
    copies.StartSound = true;
    copies.Digits = 3;
    QVERIFY(SaveOptions(copies, working, record).Saved);
    const WorkingSettings reloaded = ApplySettings(record, false);
    QCOMPARE(CopiesOf(reloaded), copies);
    const OptionsOutcome again = SaveOptions(copies, working, record);
    QVERIFY(!again.Saved);
    QCOMPARE(again.Changes, 0);
}

QTEST_GUILESS_MAIN(TestCalculators)
#include "tst_calculators.moc"
