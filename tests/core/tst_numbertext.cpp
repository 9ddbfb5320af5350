// The number-text rule, with the running locale's decimal separator.
#include "core/engine/numbertext.h"
#include "localised.h"

#include <QTest>
#include <cmath>

using namespace kovr;

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void onlyTheGivenSeparator();
    void negativeZeroKeepsSign();
    void pastedText_data();
    void pastedText();
};

void TestNumberText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    auto ok = [](const char *name, const char *text, double v) { QTest::newRow(name) << Localised(text) << true << v; };
    auto bad = [](const char *name, const char *text) { QTest::newRow(name) << Localised(text) << false << 0.0; };
    auto badRaw = [](const char *name, const QString &text) { QTest::newRow(name) << text << false << 0.0; };

    ok("integer", "12", 12);
    ok("blanks around", "   12  ", 12);
    ok("plus sign", "+5", 5);
    ok("minus sign", "-5", -5);
    ok("fraction", "2.5", 2.5);
    ok("leading separator", ".5", 0.5);
    ok("trailing separator", "5.", 5);
    ok("separator alone is zero", ".", 0);
    ok("exponent", "12e5", 1.2e6);
    ok("capital exponent", "1E3", 1000);
    ok("exponent without digits", "12e", 12);
    ok("exponent sign without digits", "1e-", 1);
    ok("negative exponent", "25e-1", 2.5);
    ok("largest exponents still fit", "1e308", 1e308);
    ok("underflow reads as zero", "1e-400", 0);
    ok("four exponent digits below 500 first", "1e-4999", 0);
    ok("correctly rounded tenth", "0.1", 0.1);
    ok("long mantissa", "0.1000000000000000055511151231257827", 0.1);
    ok("thirty digits", "123456789012345678901234567890", 1.2345678901234568e29);
    ok("blank after number", "12 ", 12);
    bad("empty", "");
    bad("blank only", "   ");
    bad("sign alone", "-");
    bad("plus alone", "+");
    bad("sign and exponent only", "-e5");
    bad("two signs", "--5");
    bad("exponent only", "e5");
    bad("beyond double", "1e400");
    bad("just beyond double", "1.8e308");
    bad("negative beyond double", "-1.8e308");
    bad("exponent digit left over", "1e5000");
    bad("digits after blank", "12 5");
    bad("two separators", "1.2.3");
    bad("hexadecimal", "0x10");
    bad("letters", "abc");
    badRaw("tab is not a blank", QStringLiteral("\t12"));
    badRaw("line break is not a blank", QStringLiteral("12\n"));
    badRaw("non-breaking space is not a blank", QStringLiteral("12\u00A0"));
    badRaw("Arabic-Indic digits", QStringLiteral("\u0661\u0662"));
}

void TestNumberText::read()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto result = ReadNumberText(text, SystemSeparators().Decimal);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

void TestNumberText::onlyTheGivenSeparator()
{
    QVERIFY(!ReadNumberText(u"1.5", u','));
    QVERIFY(!ReadNumberText(u"1,5", u'.'));
    QCOMPARE(*ReadNumberText(u"1,5", u','), 1.5);
    QCOMPARE(*ReadNumberText(u",", u','), 0.0);
    QVERIFY(!ReadNumberText(u"12.", u','));
}

void TestNumberText::negativeZeroKeepsSign()
{
    const auto value = ReadNumberText(u"-0", u'.');
    QVERIFY(value && *value == 0 && std::signbit(*value));
}

void TestNumberText::pastedText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("pasted");
    const QChar nbsp(0x00A0), narrow(0x202F);
    QTest::newRow("thousands removed") << u"1,234.5"_qs << QChar(u'.') << QChar(u',') << u"1234.5"_qs;
    QTest::newRow("point read as the comma") << u"3.5"_qs << QChar(u',') << nbsp << u"3,5"_qs;
    QTest::newRow("point kept beside a comma") << u"3,5.1"_qs << QChar(u',') << nbsp << u"3,5.1"_qs;
    QTest::newRow("two points kept") << u"1.2.3"_qs << QChar(u',') << nbsp << u"1.2.3"_qs;
    QTest::newRow("glibc's Russian groups") << u"1\u202f234\u202f567,5"_qs << QChar(u',') << narrow << u"1234567,5"_qs;
    QTest::newRow("no-break space groups") << u"12\u00a0345"_qs << QChar(u'.') << QChar(u',') << u"12345"_qs;
    QTest::newRow("thin space groups") << u"12\u2009345"_qs << QChar(u'.') << QChar(u',') << u"12345"_qs;
    QTest::newRow("blank groups") << u"12 345 678"_qs << QChar(u'.') << QChar(u',') << u"12345678"_qs;
    QTest::newRow("outer blanks stay") << u" 12 "_qs << QChar(u'.') << QChar(u',') << u" 12 "_qs;
    QTest::newRow("gap after a sign stays") << u"- 12"_qs << QChar(u'.') << QChar(u',') << u"- 12"_qs;
    QTest::newRow("tab is no gap") << u"1\t2"_qs << QChar(u'.') << QChar(u',') << u"1\t2"_qs;
}

void TestNumberText::pastedText()
{
    QFETCH(QString, clipboard);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, pasted);
    QCOMPARE(PasteNumberText(clipboard, decimal, thousands), pasted);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
