// Result formatting, linear recompute and temperature, under the running
// locale's separators.
#include "core/engine/digits.h"
#include "core/engine/recompute.h"
#include "localised.h"

#include <QRandomGenerator>
#include <QTest>
#include <charconv>
#include <cmath>
#include <limits>

using namespace kovr;

// QTest columns and QFETCH need long double registered as a metatype.
Q_DECLARE_METATYPE(long double)

namespace {

// As formatResult_data's rows show, digits 0 gives the general form and a positive count gives
// that many decimals. The separators are those of the running locale, and the expected texts pass
// through Localised.
FormatSettings Settings(int digits = 0, bool grouping = false)
{
    FormatSettings s;
    s.Digits = digits;
    s.ThousandsGrouping = grouping;
    s.Sep = SystemSeparators();
    return s;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name.
class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void eighteenDigitsAreCorrectlyRounded();
    void formatResult_data();
    void formatResult();
    void specialValuesOverflow_data();
    void specialValuesOverflow();
    void linearPages_data();
    void linearPages();
    void reciprocalOfTheTargetFactor();
    void overflowLeavesRowsUntouched();
    void sourceOutsideTableChangesNothing();
    void temperature_data();
    void temperature();
    void everyScaleReadsBackWhatItShows();
    void temperatureKeepsCelsiusWithoutSource();
};

// The fast digit generator against the library's correctly rounded printing.
void TestEngine::eighteenDigitsAreCorrectlyRounded()
{
    // Compares EighteenDigits with std::to_chars in scientific form with 17 decimals, that is 18
    // significant digits. For 1.0, to_chars gives 1.00000000000000000e+00, so digits must be
    // 100000000000000000 and exp10 must be 0.
    auto check = [](long double v) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 17);
        uint64_t digits = 0;
        int exp10 = 0;
        EighteenDigits(v, digits, exp10);
        char mine[64];
        // n is the number of decimal digits, and the strings only match when it is 18.
        const int n = std::snprintf(mine, sizeof mine, "%llu", static_cast<unsigned long long>(digits));
        const std::string expected = std::string(buf, size_t(res.ptr - buf));
        // Rebuilds the layout to_chars uses: the first digit, a point, the other digits, then 'e'.
        std::string actual = std::string(1, mine[0]) + "." + std::string(mine + 1, size_t(n - 1)) + "e";
        // A sign and at least two exponent digits, as to_chars prints them: exp10 -5 gives "e-05".
        actual +=
            (exp10 < 0 ? "-" : "+") + std::string(std::abs(exp10) < 10 ? "0" : "") + std::to_string(std::abs(exp10));
        QCOMPARE(QString::fromStdString(actual), QString::fromStdString(expected));
    };
    // Covers powers of ten, 18 nines, halfway cases, the largest double and the smallest denormal
    // near 4.9e-324, and 1e-4000 and 1e4000, which lie beyond double's range.
    for (long double v : {1.0L, 0.1L, 999999999999999999.0L, 1e18L, 1e17L, 99999999999999999.5L, 1e-300L, 1e300L,
                          1.7976931348623157e308L, 4.9e-324L, 1e-4000L, 1e4000L, 0.5L, 123456789012345678.5L})
        check(v);
    // A fixed seed gives the same 200000 random values on every run, so a failure can be repeated.
    QRandomGenerator rng(20151206);
    for (int i = 0; i < 200000; ++i) {
        // mantissa lies in [1, 2) and exp2 in [-1100, 1100), so the values reach both ends of
        // double's range and go past them.
        const long double mantissa = 1 + rng.generateDouble();
        const int exp2 = rng.bounded(-1100, 1100);
        // Multiplying in long double by a factor within 1e-10 of 1 sets bits below a double's
        // 53-bit mantissa, which the digit generator must still round correctly.
        check(std::ldexp(mantissa * (1 + rng.generateDouble() * 1e-10L), exp2));
    }
    // Ties in the 19th digit round to even.
    check(100000000000000000.5L);
    // to_chars settles ties to even, so EighteenDigits must do the same on both of these values.
    check(100000000000000001.5L);
}

// The general form (digits 0) keeps 15 significant digits. It stays fixed from 1e-4 up to 15
// integer digits and otherwise goes scientific with an exponent of at least three digits. With
// digits set, the output has that many decimals, drops trailing zeros and a bare separator, and
// falls back to the general form from 1e18 up. Grouping applies only to the integer part of fixed
// output.
void TestEngine::formatResult_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, long double v, int d, bool g, const char *text) {
        QTest::newRow(name) << v << d << g << Localised(text);
    };
    row("one thousandth", 0.001L, 0, false, "0.001");
    row("whole", 1.0L, 0, false, "1");
    row("exponent widened to three digits", 1e24L, 0, false, "1e+024");
    row("negative exponent", 0.00001L, 0, false, "1e-005");
    row("smallest fixed exponent", 0.0001L, 0, false, "0.0001");
    // 15 nines are 15 integer digits and stay fixed. 1e15 at row 534 needs 16 and goes scientific.
    row("fifteen nines stay fixed", 999999999999999.0L, 0, false, "999999999999999");
    row("1e15 goes scientific", 1e15L, 0, false, "1e+015");
    row("three-digit exponent", 1.2e308L, 0, false, "1.2e+308");
    // At 15 significant digits, 9.9999999999999999 rounds to 10.00000000000000, which prints as
    // 10.
    row("rounding carries into new digit", 9.9999999999999999L, 0, false, "10");
    row("fifteen significant digits", 1.0L / 3, 0, false, "0.333333333333333");
    row("negative general", -2.5L, 0, false, "-2.5");
    // Negative zero prints without a sign, as does the negative value rounded to zero at row 552.
    row("negative zero", -0.0L, 0, false, "0");
    row("grouped bytes", 1024.0L, 0, true, "1_024");
    row("grouped negative with fraction", -1234.5L, 0, true, "-1_234.5");
    // The minus sign does not count as a fourth digit, so -123 stays ungrouped.
    row("minus sign counts but 123 not grouped", -123.0L, 0, true, "-123");
    row("grouped millions", 1234567.25L, 0, true, "1_234_567.25");
    row("grouping leaves exponents alone", 1e20L, 0, true, "1e+020");
    row("two decimals of a third", 1.0L / 3, 2, false, "0.33");
    row("trailing zeros stripped", 2.5L, 2, false, "2.5");
    row("separator stripped", 7.0L, 2, false, "7");
    row("fixed falls back above 1e18", 1e20L, 2, false, "1e+020");
    // 1e18 has 19 integer digits, one more than the fixed form takes, so it falls back.
    // 999999999999999999 at row 550 has 18 and stays fixed.
    row("fixed at 1e18 uses 18 digits", 1e18L, 2, false, "1e+018");
    row("eighteen integer digits stay fixed", 999999999999999999.0L, 2, true, "999_999_999_999_999_999");
    row("too small for three decimals", 0.0004L, 3, false, "0");
    row("negative too small has no sign", -0.0004L, 3, false, "0");
    row("rounds up to last decimal", 0.0006L, 3, false, "0.001");
    // Ties go away from zero: -0.05 at one decimal gives -0.1, not -0.
    row("half away from zero", -0.05L, 1, false, "-0.1");
    row("fixed rounding carries", 9.996L, 2, false, "10");
    // 18 significant digits, more than the 15 that the general form keeps.
    row("nine decimals", 123456789.123456789L, 9, false, "123456789.123456789");
    row("fixed grouping", 12345.6789L, 1, true, "12_345.7");
}

// Every row here is finite, so none may be flagged as an overflow.
void TestEngine::formatResult()
{
    QFETCH(long double, value);
    QFETCH(int, digits);
    QFETCH(bool, grouping);
    QFETCH(QString, expected);
    const ResultCell cell = FormatResult(value, Settings(digits, grouping));
    QCOMPARE(cell.Text, expected);
    QVERIFY(!cell.Overflow);
}

void TestEngine::specialValuesOverflow_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<bool>("grouping");
    const long double inf = std::numeric_limits<long double>::infinity();
    QTest::newRow("infinity") << inf << false;
    QTest::newRow("negative infinity grouped") << -inf << true;
    QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN() << false;
}

// Infinities and NaN, with or without decimals or grouping, all print OverflowText and set
// Overflow.
void TestEngine::specialValuesOverflow()
{
    QFETCH(long double, value);
    QFETCH(bool, grouping);
    for (int digits : {0, 3}) {
        const ResultCell cell = FormatResult(value, Settings(digits, grouping));
        QCOMPARE(cell.Text, QString::fromUtf16(OverflowText));
        QVERIFY(cell.Overflow);
    }
}

// The category is stored as an int through Index and turned back by CategoryAt. Source and target
// are row names as the catalogue spells them, spaces and '*' included. For example, 1 B is 10 dB
// and ln(10) / 2 ≈ 1.15129254649994 Np.
void TestEngine::linearPages_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("input");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, Category c, const char *src, double in, bool g, const char *dst, const char *text) {
        QTest::newRow(name) << Index(c) << QString::fromUtf8(src) << in << g << QString::fromUtf8(dst)
                            << Localised(text);
    };
    row("bel to decibel", Category::Sound, "Бел*[Б]", 1, false, "Децибел*[дБ]", "10");
    row("bel to neper", Category::Sound, "Бел*[Б]", 1, false, "Непер*[Нп]", "1.15129254649994");
    row("decibel to bel", Category::Sound, "Децибел*[дБ]", 10, false, "Бел*[Б]", "1");
    row("metre to kilometre", Category::Size, "Метр [м]", 1, false, "Километр [км]", "0.001");
    row("metre to itself", Category::Size, "Метр [м]", 1, false, "Метр [м]", "1");
    row("metre to yoctometre", Category::Size, "Метр [м]", 1, false, "Иоктометр [им]", "1e+024");
    row("kibibyte in bytes", Category::Comp, "Килобайт*1024^01", 1, false, "Байт", "1024");
    row("kibibyte in bytes grouped", Category::Comp, "Килобайт*1024^01", 1, true, "Байт", "1_024");
    row("rouble in kopecks", Category::Money, "Рубль   (целковый)", 3, false, "Копейка", "300");
    row("mile to kilometre", Category::SizeD, "Законная", 1, false, "Километр [км]", "1.609344");
    row("revolution in degrees", Category::Angle, "Оборот", 0.5, false, "Градус", "180");
    row("negative input", Category::Piece, "Гросс* ", -2, false, "Дюжина* ", "-24");
}

// RowNamed gives -1 for a name the page lacks. RecomputePage returns true once it has filled one
// cell per row of the page.
void TestEngine::linearPages()
{
    QFETCH(int, category);
    QFETCH(QString, source);
    QFETCH(double, input);
    QFETCH(bool, grouping);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const Category page = CategoryAt(category);
    const int from = RowNamed(page, source.toUtf8().constData());
    const int to = RowNamed(page, target.toUtf8().constData());
    QVERIFY2(from >= 0 && to >= 0, "row names are in the catalogue");
    std::vector<ResultCell> cells;
    QVERIFY(RecomputePage(CategoryTable(page), from, input, Settings(0, grouping), cells));
    QCOMPARE(int(cells.size()), RowCount(page));
    QCOMPARE(cells[size_t(to)].Text, expected);
}

// A row's value is the base value times the reciprocal of the row's factor,
// not the base value divided by the factor. The two differ in the last of the
// fifteen digits in these cells, the only ones among all rows of every page
// to all rows of the same page for the inputs 1 to 14.
void TestEngine::reciprocalOfTheTargetFactor()
{
    // Input is the value in the source row, and Expected is the target row's text before
    // Localised.
    struct Case {
        Category Page;
        double Input;
        const char *Source, *Target, *Expected;
    };
    const Case cases[] = {
        {Category::Size, 3, "Кабельтов*международный", "Путь субботний   (2000 локтей)", "0.624971878515185"},
        {Category::Size, 5, "Миль   (1000 туазов)", "Сажень*великая", "3993.92686439464"},
        {Category::Size, 7, "Сун   (1/10 сяку)", "Туэза   (6 пе)", "0.107131925313744"},
        {Category::Size, 12, "Льё*морское (1/20 градуса)", "Диджит   (3/4 дюйма)", "3499562.55468066"},
        {Category::Size, 12, "Легуа*(20 на градус)", "Диджит   (3/4 дюйма)", "3499562.55468066"},
        {Category::Size, 13, "Миллиметр [мм]", "Мегапарсек   [Мпк]", "4.21301307627768e-025"},
        {Category::SizeC, 7, "Английский*(1947)", "Китайский*ханьский", "9.23633854545455"},
        {Category::Mass, 3, "Дебен*золотой (ранний)", "Обол   (obolus)", "71.7691250572607"},
        {Category::Mass, 3, "Дебен*медный (ранний)", "Скрупул   (scripulum)", "71.7691250572607"},
        {Category::Mass, 6, "Дебен*золотой (ранний)", "Скрупул   (scripulum)", "71.7691250572607"},
        {Category::Mass, 8, "Майт", "Талант   (кикар)", "7.57881988304094e-007"},
        {Category::Mass, 12, "Дебен*медный (ранний)", "Секстула   (sextula)", "71.7691250572607"},
        {Category::Mass0, 3, "Килограмм [кг]", "Драхма*Прусская", "821.019817793466"},
        {Category::Mass0, 8, "Фунт*Голландский", "Драхма*Прусская", "821.019817793466"},
        {Category::Mass0, 8, "Фунт*Швейцарский", "Драхма*Прусская", "821.019817793466"},
        {Category::Bulk, 14, "Додранс", "Тирс*ирландский", "0.0382800600594253"},
        {Category::Speed, 1, "Звук в воздухе*при 0 °C", "Мах*(у земли, 15 °C)", "0.973569913075164"},
        {Category::Speed, 1, "Мах*(при 0 °C)", "Мах*(у земли, 15 °C)", "0.973569913075164"},
        {Category::Graph, 1, "Кегль  Крупный канон*Adobe", "Пиксель   ( 120 DPI )", "66.6666561679806"},
        {Category::Graph, 2, "Кегль  Текст*Adobe", "Пиксель   ( 120 DPI )", "66.6666561679806"},
        {Category::Graph, 4, "Кегль  Корпус*Adobe", "Пиксель   ( 120 DPI )", "66.6666561679806"},
        {Category::Graph, 8, "Кегль  Перл*Adobe", "Пиксель   ( 120 DPI )", "66.6666561679806"},
    };
    // RecomputeCategory takes a temperature state for every page, so one instance serves all the
    // cases.
    TemperatureState temperature;
    for (const Case &c : cases) {
        const int from = RowNamed(c.Page, c.Source);
        const int to = RowNamed(c.Page, c.Target);
        QVERIFY2(from >= 0 && to >= 0, c.Source);
        std::vector<ResultCell> cells;
        QVERIFY(RecomputeCategory(c.Page, from, c.Input, Settings(), temperature, cells));
        // On failure the message shows the input, the source, the target and the text actually
        // computed.
        QVERIFY2(
            cells[size_t(to)].Text == Localised(c.Expected),
            qPrintable(QStringLiteral("%1 %2 in %3: %4")
                           .arg(c.Input)
                           .arg(QString::fromUtf8(c.Source), QString::fromUtf8(c.Target), cells[size_t(to)].Text)));
    }
}

// A row's value is base / factor, as row 702 shows. From row 0, 1e300 makes a base of 1e300 × 1e24
// = 1e324, past double's range, so EOverflow is thrown and both cells keep their old text.
void TestEngine::overflowLeavesRowsUntouched()
{
    const _tConvert_NamesValue table[] = {{"large", 1e24}, {"unit", 1.0}};
    std::vector<ResultCell> cells(2, ResultCell{QStringLiteral("before"), false});
    QVERIFY_THROWS_EXCEPTION(EOverflow, RecomputePage(table, 0, 1e300, Settings(), cells));
    QCOMPARE(cells[0].Text, QStringLiteral("before"));
    QCOMPARE(cells[1].Text, QStringLiteral("before"));
    // The same error, caught as a KovrError, still reports its own class name.
    try {
        RecomputePage(table, 0, 1e300, Settings(), cells);
    } catch (const KovrError &error) {
        QCOMPARE(error.ClassName(), "EOverflow");
    }
    // Just inside the double range it still computes, extended precision
    // carrying the small rows.
    QVERIFY(RecomputePage(table, 1, 1.7e308, Settings(), cells));
    QCOMPARE(cells[0].Text, Localised("1.7e+284"));
}

// For source indexes before the first row or past the last, RecomputePage must return false and
// leave the cells as they were. Index 3 is expected to be past the Sound page's last row.
void TestEngine::sourceOutsideTableChangesNothing()
{
    std::vector<ResultCell> cells(3, ResultCell{QStringLiteral("kept"), false});
    for (int source : {-1, 3, 1000}) {
        QVERIFY(!RecomputePage(CategoryTable(Category::Sound), source, 1, Settings(), cells));
        QCOMPARE(cells[0].Text, QStringLiteral("kept"));
    }
}

// Columns follow TemperatureScales. As the rows show, 0 is Celsius, 1 Fahrenheit, 2 Kelvin, 4
// Romer, 6 Delisle, 8 Newton and 10 Planck.
void TestEngine::temperature_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected"); // "" = not checked

    // Empty strings become null QStrings, which temperature() skips; the rest pass through
    // Localised.
    auto list = [](std::initializer_list<const char *> texts) {
        QStringList l;
        for (const char *t : texts)
            l << (*t ? Localised(t) : QString());
        return l;
    };
    // 100 °C is 100 × 9/5 + 32 = 212 °F and 100 + 273.15 = 373.15 K.
    QTest::newRow("100 Celsius") << 0 << 100.0 << 0
                                 << list({"100", "212", "373.15", "80", "60", "671.67", "0", "41.6666666666667", "33",
                                          "353", "2.63376866215492e-030"});
    QTest::newRow("-40 Celsius") << 0 << -40.0 << 0 << list({"-40", "-40", "", "", "", "", "", "", "", "", ""});
    // 0 in scale 2 is absolute zero: -273.15 °C, and 0 in the scales that start there.
    QTest::newRow("absolute zero") << 2 << 0.0 << 0 << list({"-273.15", "", "0", "", "", "0", "", "", "", "", "0"});
    QTest::newRow("zero Planck") << 10 << 0.0 << 0 << list({"-273.15", "", "", "", "", "", "", "", "", "", "0"});
    QTest::newRow("body heat, two decimals")
        << 0 << 37.0 << 2 << list({"37", "98.6", "310.15", "", "", "", "", "", "", "", ""});
    QTest::newRow("212 Fahrenheit") << 1 << 212.0 << 0 << list({"100", "212", "", "", "", "", "", "", "", "", ""});
    QTest::newRow("0 Delisle is boiling") << 6 << 0.0 << 0 << list({"100", "", "", "", "", "", "0", "", "", "", ""});
    QTest::newRow("Romer freezing") << 4 << 7.5 << 0 << list({"0", "32", "", "", "7.5", "", "", "", "", "", ""});
    QTest::newRow("Newton boiling") << 8 << 33.0 << 0 << list({"100", "", "", "", "", "", "", "", "33", "", ""});
}

// Each row gets a fresh TemperatureState, so no row depends on an earlier one. All
// TemperatureScaleCount cells are filled, but only the non-empty expectations are compared.
void TestEngine::temperature()
{
    QFETCH(int, source);
    QFETCH(double, input);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    TemperatureState state;
    std::vector<ResultCell> cells;
    RecomputeTemperature(state, source, input, Settings(digits), cells);
    QCOMPARE(int(cells.size()), TemperatureScaleCount);
    for (int i = 0; i < TemperatureScaleCount; ++i)
        if (!expected[i].isEmpty())
            QCOMPARE(cells[size_t(i)].Text, expected[i]);
}

// Every scale reads back what it shows: a temperature shown in a scale,
// taken as the input in that scale, gives the same Celsius.
void TestEngine::everyScaleReadsBackWhatItShows()
{
    // Runs from absolute zero to 5505 °C, passing -40, where Celsius and Fahrenheit meet.
    for (long double celsius : {-273.15L, -40.0L, 0.0L, 36.6L, 100.0L, 5505.0L}) {
        for (int s = 0; s < TemperatureScaleCount; ++s) {
            const long double shown = TemperatureScales[s].FromCelsius(celsius);
            const long double back = TemperatureScales[s].ToCelsius(shown);
            // The tolerance is 1e-12 relative, with a floor of 1 so that values near 0 °C get
            // 1e-12 absolute. At 5505 °C an error of up to 5.505e-9 is allowed.
            QVERIFY2(std::fabs(back - celsius) <= 1e-12L * std::max(1.0L, std::fabs(celsius)),
                     TemperatureScales[s].Name);
        }
    }
}

// Source -1 means no scale is the source, and the input of 55 is ignored. A fresh state shows 0
// °C. After a recompute from 100 °C the state holds 100, so a later call without a source shows
// 100 °C and 212 °F. The state therefore carries the last Celsius value from one call to the next.
void TestEngine::temperatureKeepsCelsiusWithoutSource()
{
    TemperatureState state;
    std::vector<ResultCell> cells;
    RecomputeTemperature(state, -1, 55, Settings(), cells);
    QCOMPARE(cells[0].Text, QStringLiteral("0"));
    RecomputeTemperature(state, 0, 100, Settings(), cells);
    RecomputeTemperature(state, -1, 55, Settings(), cells);
    QCOMPARE(cells[0].Text, QStringLiteral("100"));
    QCOMPARE(cells[1].Text, QStringLiteral("212"));
}

// Creates a QCoreApplication and runs every private slot of TestEngine.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
