// Text, key-filter, hint, angle and time-stamp helpers and the library texts.
#include "core/text/angles.h"
#include "core/text/helpers.h"
#include "core/text/librarytexts.h"
#include "localised.h"

#include <QTest>

using namespace kovr;

namespace {

// Types keys one by one at the caret through the filter, as an edit box would.
struct Typist {
    // Text is the box's content so far, and Caret is the insertion point inside it; both move as
    // keys are applied.
    QString Text;
    int Caret = 0;
    // Decimals is the number of digits allowed after the separator; with 0, no separator is
    // accepted.
    int Decimals;
    // The separator the box uses: a typed '.' is stored as ',' when this is ','.
    QChar Separator;
    // In these tests each refused key beeps once and accepted keys never beep.
    int Beeps = 0;

    // Returns false when the filter refuses the key; otherwise it applies the key the filter
    // returns, which may differ from the one typed.
    bool Type(QChar key)
    {
        const KeyDecision d = FilterNumberKey(Text, Caret, key, Decimals, Separator);
        Beeps += d.Beep ? 1 : 0;
        if (d.Key.isNull())
            return false;
        // Backspace deletes the character before the caret and moves the caret back; at the start
        // it does nothing.
        if (d.Key == KeyBackspace) {
            if (Caret > 0)
                Text.remove(--Caret, 1);
        } else if (d.Key != KeyEnter) {
            // Enter is accepted but leaves the text alone; any other key goes in at the caret,
            // which then moves past it.
            Text.insert(Caret++, d.Key);
        }
        return true;
    }
};

} // namespace

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void smallTextHelpers();
    void compareNamesRu_data();
    void compareNamesRu();
    void keyFilterWithoutDecimals();
    void keyFilterWithDecimals();
    void hints();
    void libraryTexts();
    void dmsToDegrees_data();
    void dmsToDegrees();
    void degreesToDms();
    void dmsToText();
    void timeStampName();
    void excerpt();
};

void TestHelpers::smallTextHelpers()
{
    QVERIFY(IsEven(0) && IsEven(-2) && !IsEven(7) && !IsEven(-1));
    // Only upper-case "NAN" or "INF" counts, found anywhere, even inside "xINFx"; "nan" and the
    // partial "In" do not.
    QVERIFY(HasNanOrInf(u"NAN"_qs) && HasNanOrInf(u"-INF"_qs) && HasNanOrInf(u"xINFx"_qs));
    QVERIFY(!HasNanOrInf(u"nan"_qs) && !HasNanOrInf(u"In"_qs));
    // Every trailing copy of the character is removed, all of "000", but none from the middle of
    // "105".
    QCOMPARE(TrimTrailingChar(u"12.5000"_qs, u'0'), u"12.5"_qs);
    QCOMPARE(TrimTrailingChar(u"000"_qs, u'0'), QString());
    QCOMPARE(TrimTrailingChar(u"105"_qs, u'0'), u"105"_qs);
    QCOMPARE(ToCp1251(u'ё'), 0xB8);
    QCOMPARE(ToCp1251(u'А'), 0xC0);
    QCOMPARE(ToCp1251(u'№'), 0xB9);
    QCOMPARE(ToCp1251(u'€'), 0x88);
    // A character with no place in the Windows-1251 code page becomes '?'.
    QCOMPARE(ToCp1251(QChar(0x4E2D)), '?');
}

void TestHelpers::compareNamesRu_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    // The result is -1, 0 or 1; ё counts as е and case is ignored, so these two names are equal.
    QTest::newRow("yo equals ye, case ignored") << u"ёлка"_qs << u"Елка"_qs << 0;
    QTest::newRow("prefix first") << u"abc"_qs << u"abcd"_qs << -1;
    QTest::newRow("longer after") << u"abcd"_qs << u"abc"_qs << 1;
    QTest::newRow("ya after a") << u"я"_qs << u"а"_qs << 1;
    QTest::newRow("Latin before Cyrillic") << u"z"_qs << u"а"_qs << -1;
    // Latin letters sort before all Cyrillic ones, and ё sorts with е, so "ёж" comes before "жук".
    QTest::newRow("yo sorts with ye, not before a") << u"ёж"_qs << u"жук"_qs << -1;
    // Only the first 255 characters are compared: both texts share 255 "а" and differ only in the
    // 256th, so they are equal.
    QTest::newRow("only 255 characters count") << QString(255, u'а') + u'б' << QString(255, u'а') + u'в' << 0;
    QTest::newRow("empty texts") << QString() << QString() << 0;
}

void TestHelpers::compareNamesRu()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(CompareNamesRu(a, b), expected);
}

void TestHelpers::keyFilterWithoutDecimals()
{
    // The braces set Text, Caret, Decimals and Separator in that order, and Beeps starts at 0.
    Typist t{QString(), 0, 0, u','};
    // With no decimals, both separators, the minus sign, letters and a blank are refused.
    for (QChar refused : {u',', u'.', u'-', u'a', u'Я', u' '})
        QVERIFY(!t.Type(refused));
    QCOMPARE(t.Beeps, 6);
    // Backspace removes the "2" and Enter adds nothing, leaving "4", and no accepted key beeps.
    QVERIFY(t.Type(u'4') && t.Type(u'2') && t.Type(KeyBackspace) && t.Type(KeyEnter));
    QCOMPARE(t.Text, u"4"_qs);
    QCOMPARE(t.Beeps, 6);
}

void TestHelpers::keyFilterWithDecimals()
{
    Typist t{QString(), 0, 3, u','};
    QVERIFY(!t.Type(u',')); // empty box
    // The typed '.' is stored as the box's ',' separator.
    QVERIFY(t.Type(u'1') && t.Type(u'.') && t.Type(u'5'));
    QCOMPARE(t.Text, u"1,5"_qs);
    // A second separator is refused in either form.
    QVERIFY(!t.Type(u',') && !t.Type(u'.'));
    QVERIFY(t.Type(u'2') && t.Type(u'5'));
    QVERIFY(!t.Type(u'9')); // a fourth decimal after the separator
    t.Caret = 0;
    QVERIFY(t.Type(u'9')); // before the separator it is fine
    QCOMPARE(t.Text, u"91,525"_qs);
    // The four beeps are the separator on the empty box, the two second separators and the fourth
    // decimal.
    QCOMPARE(t.Beeps, 4);

    Typist first{u"12"_qs, 0, 2, u'.'};
    // Any separator is refused at the start, even ',' when the box uses '.'.
    QVERIFY(!first.Type(u',')); // never in the first place
    QVERIFY(!first.Type(u'x'));
    QVERIFY(first.Type(KeyBackspace) && first.Type(KeyEnter));
}

void TestHelpers::hints()
{
    const ScopedLibraryLanguage russian(Language::Russian);
    // The hint offers the opposite of the current state: with the switch on, it suggests "НЕТ".
    QCOMPARE(SwitchHint(true), u" нажмите здесь, чтобы установить  “НЕТ” |"_qs);
    QCOMPARE(SwitchHint(false), u" нажмите здесь, чтобы установить  “ДА” |"_qs);
    // Hints get a leading blank and a trailing " |"; the lower-case form also lowers the capital
    // letter.
    QCOMPARE(HintText(u"Масса"_qs), u" Масса |"_qs);
    QCOMPARE(HintTextLower(u"Масса тела"_qs), u" масса тела |"_qs);
    // Only the text before '|' is kept, with '\r' turned into '\n'; text without a bar comes back
    // whole.
    QCOMPARE(HintToolTip(u" посмотреть \r информацию | rest"_qs), u" посмотреть \n информацию "_qs);
    QCOMPARE(HintToolTip(u"no bar"_qs), u"no bar"_qs);
    const ScopedLibraryLanguage english(Language::English);
    QCOMPARE(SwitchHint(true), u" click here to set  “NO” |"_qs);
}

void TestHelpers::libraryTexts()
{
    {
        // The English guard lives only inside this block, so the Russian checks below run without
        // it.
        const ScopedLibraryLanguage english(Language::English);
        QCOMPARE(YesText() + CancelText() + CloseText(), u"YesCancelClose"_qs);
        QCOMPARE(CloseHint(), u" click here to close |"_qs);
        QCOMPARE(ShellErrorText(2), u"The specified file was not found."_qs);
    }
    const ScopedLibraryLanguage russian(Language::Russian);
    QCOMPARE(YesText() + CancelText() + CloseText(), u"ДаОтменитьЗакрыть"_qs);
    QCOMPARE(CloseHint(), u" нажмите здесь, чтобы закрыть |"_qs);
    QCOMPARE(ShellErrorText(2), u"Указанный файл не был найден."_qs);
    QVERIFY(ShellErrorText(28).contains(u'\r'));
    // Codes without a message, including -1, give empty text.
    for (int code : {1, 4, 12, 33, -1})
        QVERIFY2(ShellErrorText(code).isEmpty(), qPrintable(QString::number(code)));
    QVERIFY(YesText().size() <= 3 && YesQuoted().size() <= 5 && NoQuoted().size() <= 5);
}

void TestHelpers::dmsToDegrees_data()
{
    QTest::addColumn<QString>("deg");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("sec");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("degrees");
    // Degrees are whole degrees plus minutes/60 plus seconds/3600, so 10 + 30/60 = 10.5.
    QTest::newRow("plain") << u"10"_qs << u"30"_qs << u"0"_qs << true << 10.5;
    // 36/3600 = 0.01, so the result is 1.01.
    QTest::newRow("seconds") << u"1"_qs << u"0"_qs << u"36"_qs << true << 1.01;
    // Minutes are added even to negative degrees: -10 + 0.5 = -9.5, not -10.5.
    QTest::newRow("negative degrees add minutes") << u"-10"_qs << u"30"_qs << u"0"_qs << true << -9.5;
    QTest::newRow("fractional seconds") << u"0"_qs << u"0"_qs << Localised("4.5") << true << 0.00125;
    QTest::newRow("minutes must stay below 60") << u"30"_qs << u"60"_qs << u"0"_qs << false << 0.0;
    QTest::newRow("seconds must stay below 60") << u"30"_qs << u"0"_qs << u"60"_qs << false << 0.0;
    QTest::newRow("negative minutes") << u"30"_qs << u"-1"_qs << u"0"_qs << false << 0.0;
    QTest::newRow("letters for degrees") << u"abc"_qs << u"0"_qs << u"0"_qs << false << 0.0;
    QTest::newRow("degrees of -2 are refused too") << u"-2"_qs << u"0"_qs << u"0"_qs << false << 0.0;
}

void TestHelpers::dmsToDegrees()
{
    QFETCH(QString, deg);
    QFETCH(QString, min);
    QFETCH(QString, sec);
    QFETCH(bool, ok);
    QFETCH(double, degrees);
    // -999 marks that the output was never written: a refused input must leave it as it was.
    double out = -999;
    QCOMPARE(DmsToDegrees(deg, min, sec, out, SystemSeparators().Decimal), ok);
    if (ok)
        QCOMPARE(out, degrees);
    else
        QCOMPARE(out, -999.0);
}

void TestHelpers::degreesToDms()
{
    tAngleDMS a;
    QVERIFY(DegreesToDms(a, 10.5));
    QCOMPARE(a.Degrees, 10);
    QCOMPARE(a.Minutes, 30.0f);
    QCOMPARE(a.Seconds, 0.0f);

    // Just below 360 the seconds round to 60 in single precision and carry twice.
    QVERIFY(DegreesToDms(a, 360 - 1e-10));
    QCOMPARE(a.Degrees, 360);
    QCOMPARE(a.Minutes, 0.0f);
    QCOMPARE(a.Seconds, 0.0f);

    tAngleDMS untouched;
    untouched.Degrees = 7;
    QVERIFY(!DegreesToDms(untouched, -0.5));
    QCOMPARE(untouched.Degrees, 7);
    QVERIFY(!DegreesToDms(untouched, 1e300)); // whole degrees must fit 32 bits

    // 1.25 degrees split into 1 degree and 0.25 × 60 = 15 minutes.
    QVERIFY(TextToDms(Localised("1.25"), a, SystemSeparators().Decimal));
    QCOMPARE(a.Degrees, 1);
    QCOMPARE(a.Minutes, 15.0f);
    QVERIFY(!TextToDms(u"-1"_qs, a, SystemSeparators().Decimal));
    QVERIFY(!TextToDms(u"x"_qs, a, SystemSeparators().Decimal));
    QCOMPARE(DegreesToText(12.5, SystemSeparators().Decimal), Localised("12.5"));
}

void TestHelpers::dmsToText()
{
    const QChar dec = SystemSeparators().Decimal;
    // The braces list seconds, minutes and degrees, as the results show; zero trailing parts are
    // left out.
    QCOMPARE(DmsToText({0, 0, 12}, 0, dec), u"12°"_qs);
    // Zero minutes are still written when seconds follow them.
    QCOMPARE(DmsToText({15, 0, 12}, 0, dec), u"12°0'15\""_qs);
    QCOMPARE(DmsToText({0, 30, 12}, 0, dec), u"12°30'"_qs);
    QCOMPARE(DmsToText({12.5f, 3, 1}, -1, dec), u"1°3'"_qs + Localised("12.5") + u'"');
    QCOMPARE(DmsToText({12.25f, 3, 1}, -1, dec), u"1°3'"_qs + Localised("12.2") + u'"'); // ties to even
    // With 0, the fraction 12.75 is kept whole, while -1 above cuts the seconds to one decimal.
    QCOMPARE(DmsToText({12.75f, 3, 1}, 0, dec), u"1°3'"_qs + Localised("12.75") + u'"');
    QCOMPARE(ZeroDmsText(), u"0°0'0\""_qs);
}

void TestHelpers::timeStampName()
{
    const QDateTime when(QDate(2015, 6, 12), QTime(14, 5, 9, 123));
    // The name is the prefix, then the time fields in upper-case hex, then the suffix. 2015 is
    // 7DF, month 6 a single digit, day 0C, hour 0E, minute 05, second 09, and 123 ms 007B.
    QCOMPARE(TimeStampName(u"Vesk"_qs, u".rtf"_qs, when), u"Vesk7DF60C0E0509007B.rtf"_qs);
    const QDateTime newYear(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    // Month 12 still takes one digit, C, and 999 ms take four, 03E7.
    QCOMPARE(TimeStampName(QString(), QString(), newYear), u"7EAC1F173B3B03E7"_qs);
}

// A quoted text keeps its beginning, marked where it was cut, and never
// splits a character made of two code units.
void TestHelpers::excerpt()
{
    // The limit counts UTF-16 code units, and a text of exactly three is returned unmarked.
    QCOMPARE(Excerpt(u"abc", 3), u"abc"_qs);
    QCOMPARE(Excerpt(u"abcd", 3), u"abc…"_qs);
    // 𝄞 would fill code units 3 and 4, crossing the limit of 3, so it is dropped whole before the
    // "…".
    QCOMPARE(Excerpt(u"ab𝄞x", 3), u"ab…"_qs);
    // Here 𝄞 fills units 2 and 3, which fit, so the cut comes after it.
    QCOMPARE(Excerpt(u"a𝄞x", 3), u"a𝄞…"_qs);
}

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
