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
    void faults_data();
    void faults();
    void digitGroups_data();
    void digitGroups();
};

void TestNumberText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    // ok rows expect a value and bad rows expect none, carrying 0.0 only to fill the column;
    // badRaw rows skip Localised so characters such as a tab or U+00A0 reach the reader exactly as
    // written.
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
    // A separator with no digits on either side still reads as 0, while a lone sign does not read
    // at all.
    ok("separator alone is zero", ".", 0);
    ok("exponent", "12e5", 1.2e6);
    ok("capital exponent", "1E3", 1000);
    // An exponent mark or exponent sign with no digits after it is ignored rather than rejected:
    // "12e" reads 12 and "1e-" reads 1. With no mantissa before the mark, as in "-e5" and "e5",
    // the text fails.
    ok("exponent without digits", "12e", 12);
    ok("exponent sign without digits", "1e-", 1);
    ok("negative exponent", "25e-1", 2.5);
    ok("largest exponents still fit", "1e308", 1e308);
    // Results below the smallest double give 0 instead of a failure; "1e-4999" still reads as 0,
    // whereas "1e5000" is rejected further down.
    ok("underflow reads as zero", "1e-400", 0);
    ok("four exponent digits below 500 first", "1e-4999", 0);
    ok("correctly rounded tenth", "0.1", 0.1);
    // This text is a cut-off decimal expansion of the double nearest 0.1, so it must round to that
    // same double; the thirty-digit row likewise expects the correctly rounded
    // 1.2345678901234568e29.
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
    // The largest double is about 1.797e308, so 1.8e308 and its negative fail instead of giving a
    // value.
    bad("beyond double", "1e400");
    bad("just beyond double", "1.8e308");
    bad("negative beyond double", "-1.8e308");
    bad("exponent digit left over", "1e5000");
    // Blanks may only surround the number; a blank between digits, as in "12 5", makes the text
    // invalid.
    bad("digits after blank", "12 5");
    bad("two separators", "1.2.3");
    bad("hexadecimal", "0x10");
    bad("letters", "abc");
    // Only the ordinary space is trimmed: tab, line break and U+00A0 make the text invalid, and
    // non-ASCII digits are not taken as digits.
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
    // The separator comes from the running locale, so these rows check whichever decimal mark the
    // machine uses; read_data passes each ok and bad text through Localised first.
    const auto result = ReadNumberText(text, SystemSeparators().Decimal);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

void TestNumberText::onlyTheGivenSeparator()
{
    // Only the separator passed in counts: with ',' given, a '.' is neither a decimal mark nor
    // ignored, so "1.5" and "12." both fail.
    QVERIFY(!ReadNumberText(u"1.5", u','));
    QVERIFY(!ReadNumberText(u"1,5", u'.'));
    QCOMPARE(*ReadNumberText(u"1,5", u','), 1.5);
    QCOMPARE(*ReadNumberText(u",", u','), 0.0);
    QVERIFY(!ReadNumberText(u"12.", u','));
}

void TestNumberText::negativeZeroKeepsSign()
{
    const auto value = ReadNumberText(u"-0", u'.');
    // -0 == 0 holds, so only std::signbit can tell a kept minus sign from a plain zero.
    QVERIFY(value && *value == 0 && std::signbit(*value));
}

void TestNumberText::pastedText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("pasted");
    const QChar nbsp(0x00A0), narrow(0x202F);
    // The rows expect a thousands mark between digit groups to be dropped, and a single '.' in
    // text without a comma to become the locale's ',' when that is the decimal mark.
    QTest::newRow("thousands removed") << u"1,234.5"_qs << QChar(u'.') << QChar(u',') << u"1234.5"_qs;
    QTest::newRow("point read as the comma") << u"3.5"_qs << QChar(u',') << nbsp << u"3,5"_qs;
    QTest::newRow("thousands only between digits") << u",5"_qs << QChar(u'.') << QChar(u',') << u",5"_qs;
    // A null QChar as thousands mark means there is none; then a comma is taken for the decimal
    // mark and "1,5" becomes "1.5".
    QTest::newRow("comma read as the point where it is no group mark")
        << u"1,5"_qs << QChar(u'.') << QChar() << u"1.5"_qs;
    // A mark is only dropped where the digits after it form a group of three: "1,5" and "12 34"
    // come back unchanged, while "12 345 678" loses both blanks.
    QTest::newRow("a comma that groups no thousands stays") << u"1,5"_qs << QChar(u'.') << QChar(u',') << u"1,5"_qs;
    QTest::newRow("blanks that group no thousands stay") << u"12 34"_qs << QChar(u'.') << QChar(u',') << u"12 34"_qs;
    QTest::newRow("point kept beside a comma") << u"3,5.1"_qs << QChar(u',') << nbsp << u"3,5.1"_qs;
    QTest::newRow("two points kept") << u"1.2.3"_qs << QChar(u',') << nbsp << u"1.2.3"_qs;
    QTest::newRow("glibc's Russian groups") << u"1\u202f234\u202f567,5"_qs << QChar(u',') << narrow << u"1234567,5"_qs;
    QTest::newRow("no-break space groups") << u"12\u00a0345"_qs << QChar(u'.') << QChar(u',') << u"12345"_qs;
    QTest::newRow("thin space groups") << u"12\u2009345"_qs << QChar(u'.') << QChar(u',') << u"12345"_qs;
    QTest::newRow("blank groups") << u"12 345 678"_qs << QChar(u'.') << QChar(u',') << u"12345678"_qs;
    // Blanks at either end, a blank after a sign and any tab are left in place.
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
    // Separators is built in the order decimal mark, then thousands mark, as in digitGroups.
    QCOMPARE(PasteNumberText(clipboard, Separators{decimal, thousands}), pasted);
}

// A text that is no number is told from one beyond the double range.
void TestNumberText::faults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fault");
    const int none = int(NumberFault::None), notNumber = int(NumberFault::NotNumber),
              tooLarge = int(NumberFault::TooLarge);
    QTest::newRow("number") << u"12"_qs << none;
    // TooLarge is kept for a well-formed number past the double range; a letter after the
    // exponent, a zero mantissa or the exponent -5000 give NotNumber instead, while the trailing
    // blank in "1e5000 " still counts as well-formed.
    QTest::newRow("beyond double") << u"1e400"_qs << tooLarge;
    QTest::newRow("beyond extended") << u"-1e4999"_qs << tooLarge;
    QTest::newRow("exponent digit left over") << u"1e5000 "_qs << tooLarge;
    QTest::newRow("tiny exponent left over") << u"1e-5000"_qs << notNumber;
    QTest::newRow("left over, then letters") << u"1e5000x"_qs << notNumber;
    QTest::newRow("zero with a long exponent") << u"0e5000"_qs << notNumber;
    QTest::newRow("letters") << u"abc"_qs << notNumber;
    QTest::newRow("fraction") << u"1/3"_qs << notNumber;
    // ReadNumber takes no digit groups, so "1 000" is NotNumber here while ReadGroupedNumber reads
    // it below.
    QTest::newRow("grouped digits") << u"1 000"_qs << notNumber;
    QTest::newRow("empty") << QString() << notNumber;
}

void TestNumberText::faults()
{
    QFETCH(QString, text);
    QFETCH(int, fault);
    const NumberReading r = ReadNumber(text, u'.');
    QCOMPARE(int(r.Fault), fault);
    // A value comes only with NumberFault::None; both faults leave Value empty.
    QCOMPARE(r.Value.has_value(), fault == int(NumberFault::None));
}

// Digit groups as a field reads them while typed (any size) and as the
// converter reads them (thousands), with the Russian and the English marks.
void TestNumberText::digitGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<double>("any");       // NaN: not a number
    QTest::addColumn<double>("thousands"); // NaN: not a number
    // Rows use qQNaN where no value is expected; check tests for it with qIsNaN, since NaN never
    // compares equal to itself.
    const double no = qQNaN();
    auto row = [](const char *name, const QString &text, bool russian, double any, double thousands) {
        QTest::newRow(name) << text << russian << any << thousands;
    };
    // The Russian rows accept ordinary, no-break, narrow no-break and thin spaces as group marks,
    // although Separators names only U+00A0.
    row("blank groups", u"1 000,5"_qs, true, 1000.5, 1000.5);
    row("no-break space", u"1\u00A0000\u00A0000"_qs, true, 1e6, 1e6);
    row("narrow no-break space, signed", u"-2\u202F500"_qs, true, -2500, -2500);
    row("thin space", u"12\u2009345"_qs, true, 12345, 12345);
    // Any takes groups of any size; Thousands wants one to three digits before the first mark and
    // three after each later one, so "1 0" and "1234 567" read only under Any. After the decimal
    // mark, groups of three may end with a shorter one: "0,123 45" reads both ways, "0,1234 5"
    // only under Any.
    row("typing on the way", u"1 0"_qs, true, 10, no);
    row("first group too long", u"1234 567"_qs, true, 1234567, no);
    row("fraction groups", u"0,123 45"_qs, true, 0.12345, 0.12345);
    row("fraction group too long", u"0,1234 5"_qs, true, 0.12345, no);
    // A mark must stand singly between two digits of the mantissa: a double blank, a blank after
    // the sign or before the separator, or one inside the exponent fails under both sizes.
    row("two blanks part no digits", u"1  000"_qs, true, no, no);
    row("blank after the sign", u"- 12"_qs, true, no, no);
    row("blank before the separator", u"1 ,5"_qs, true, no, no);
    row("blanks around stay blanks", u"  12 "_qs, true, 12, 12);
    row("not in the exponent", u"1e1 0"_qs, true, no, no);
    row("English thousands", u"1,000.5"_qs, false, 1000.5, 1000.5);
    // With the English marks a comma is only a group mark: "1,5" reads 15 under Any but fails
    // under Thousands, and a comma after the point or at the end fails.
    row("English comma is no decimal", u"1,5"_qs, false, 15, no);
    row("English comma after the point", u"0.5,5"_qs, false, no, no);
    row("English comma at the end", u"1,"_qs, false, no, no);
    row("tab is no mark", u"1\t000"_qs, false, no, no);
}

void TestNumberText::digitGroups()
{
    QFETCH(QString, text);
    QFETCH(bool, russian);
    QFETCH(double, any);
    QFETCH(double, thousands);
    const Separators sep = russian ? Separators{u',', QChar(0x00A0)} : Separators{u'.', u','};
    // Each row is read twice with the same text and marks, once for each GroupSizes value.
    const auto check = [&](GroupSizes sizes, double wanted) {
        const auto value = ReadGroupedNumber(text, sep, sizes).Value;
        QCOMPARE(value.has_value(), !qIsNaN(wanted));
        if (value)
            QCOMPARE(*value, wanted);
    };
    check(GroupSizes::Any, any);
    check(GroupSizes::Thousands, thousands);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
