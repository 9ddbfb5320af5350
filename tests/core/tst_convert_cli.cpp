// The command-line converter as a script sees it: command lines, what they
// print and their exit status, in the C and a Russian locale.
#include "runprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <unistd.h>

namespace {

// Runs the converter with the given arguments under one locale and returns its exit code, standard
// output and standard error through RunProgram. The rest of the environment is inherited, so only
// the locale is fixed for each row.
Run Convert(const QStringList &args, const QString &locale = u"C.UTF-8"_qs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides every LC_* category and LANG is the fallback. Setting both keeps the
    // developer's own locale from changing the separators or the language of the messages.
    env.insert(u"LC_ALL"_qs, locale);
    env.insert(u"LANG"_qs, locale);
    return RunProgram(QStringLiteral(CONVERT), args, env);
}

// Rows in this locale expect a comma as the decimal separator, a no-break space between groups and
// Russian messages. C.UTF-8 rows expect a point, a comma between groups and English messages.
const QString Ru = u"ru_RU.UTF-8"_qs;

// What Feed reports. Unlike Convert, Feed can give the program standard input and send its
// standard output elsewhere.
struct Fed {
    // Stays -1 when the program could not start, did not finish within the wait, or ended by a
    // signal, so it never matches an expected code, 0 included.
    int Exit = -1;
    QString Out, Err;
};

// The converter run with an input on its standard input, or with its output
// going where it cannot be written.
enum class Output { Read, DevFull, Closed };
// Sets the locale as Convert does, starts the program, writes the whole input to its standard
// input and closes that channel, then waits up to 30 seconds. With Output::Read both streams are
// captured. With DevFull or Closed, standard output goes elsewhere and Out stays empty, which
// leaves only the exit code and the error text to check.
Fed Feed(const QStringList &args, const QByteArray &input, const QString &locale = u"C.UTF-8"_qs,
         Output output = Output::Read)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_qs, locale);
    env.insert(u"LANG"_qs, locale);
    p.setProcessEnvironment(env);
    // Writes to /dev/full fail with "no space left on device", which the full-disk rows expect the
    // program to report.
    if (output == Output::DevFull)
        p.setStandardOutputFile(u"/dev/full"_qs);
    // Left at -1 unless a pipe is made, so the close after start only touches a real descriptor.
    int pipeEnds[2] = {-1, -1};
    if (output == Output::Closed) {
        // A pipe whose reader is gone before anything is written.
        if (::pipe(pipeEnds) != 0)
            return {};
        ::close(pipeEnds[0]);
        // The modifier runs in the child after fork and before exec, so dup2 puts the write end
        // over the standard output that QProcess prepared. The descriptor is captured by value
        // because pipeEnds is a local array.
        p.setChildProcessModifier([writer = pipeEnds[1]] { ::dup2(writer, STDOUT_FILENO); });
    }
    p.start(QStringLiteral(CONVERT), args);
    // The parent's copy of the write end is closed once the child holds its own. Without this,
    // each Closed row would leave a descriptor open in the test process.
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    if (!p.waitForStarted())
        return {};
    // QProcess buffers the data and sends it while waitForFinished runs, so inputs of several
    // megabytes do not block here.
    p.write(input);
    // Once the buffered data is sent, the program's standard input reaches end of file. Without
    // this, a program that reads to the end would wait until the 30-second timeout.
    p.closeWriteChannel();
    Fed r;
    // On a timeout, r still has Exit -1 and empty texts.
    if (!p.waitForFinished(30000))
        return r;
    // A crash, including death by SIGPIPE, gives -1 instead of an exit code.
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Read only after the process has finished, so both streams are complete here. They are
    // decoded as UTF-8 to match the UTF-8 locales.
    r.Out = QString::fromUtf8(p.readAllStandardOutput());
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which QtTest then runs
// once per row.
class TestConvertCli : public QObject {
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void listsTheWholeCategoryInColumns();
    void listsCategoriesAndUnits();
    void printsJson();
    void readsStandardInput_data();
    void readsStandardInput();
    void quotesOnlyAnExcerpt_data();
    void quotesOnlyAnExcerpt();
    void reportsFailedWrites_data();
    void reportsFailedWrites();
};

// The rows show the exit codes: 0 for results, 2 for unknown or ambiguous names, bad numbers and
// bad options, and 3 for an overflow. An overflow still prints Переполнение on standard output. An
// empty out means nothing is printed on standard output.
void TestConvertCli::commandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");     // whole standard output
    QTest::addColumn<QString>("errPart"); // part of the error output, when one is expected

    const QString c = u"C.UTF-8"_qs;
    // 3 arshin give 2.1336 m, so one arshin is 2.1336 / 3 = 0.7112 m.
    QTest::newRow("one result") << QStringList{u"3"_qs, u"аршин"_qs, u"метр"_qs} << c << 0 << u"2.1336\n"_qs
                                << QString();
    // 3.5 arshin = 3.5 × 0.7112 = 2.4892 m, read and printed with the Russian comma.
    QTest::newRow("locale's decimal separator")
        << QStringList{u"3,5"_qs, u"аршин"_qs, u"м"_qs} << Ru << 0 << u"2,4892\n"_qs << QString();
    // One kilobyte in this unit is 1024 bytes. The Russian locale groups it with U+00A0 and the C
    // locale at row 100 with a comma. Row 100 also shows that an option may follow the positional
    // arguments.
    QTest::newRow("grouping, locale's thousands separator")
        << QStringList{u"--grouping"_qs, u"1"_qs, u"Килобайт 1024^01"_qs, u"байт"_qs} << Ru << 0 << u"1\u00A0024\n"_qs
        << QString();
    QTest::newRow("grouping in C") << QStringList{u"1"_qs, u"Килобайт 1024^01"_qs, u"байт"_qs, u"--grouping"_qs} << c
                                   << 0 << u"1,024\n"_qs << QString();
    // One foot is 0.3048 m, which rounds to 0.305 at three decimals.
    QTest::newRow("digits") << QStringList{u"--digits"_qs, u"3"_qs, u"1"_qs, u"фут"_qs, u"м"_qs} << c << 0
                            << u"0.305\n"_qs << QString();
    // The --digits=N form. 1 m is 0.001 km, which rounds to 0 at two decimals and prints without a
    // fraction.
    QTest::newRow("digits=, rounded to nothing")
        << QStringList{u"--digits=2"_qs, u"1"_qs, u"м"_qs, u"км"_qs} << c << 0 << u"0\n"_qs << QString();
    // -40 is the same in both scales, and the leading minus is read as part of the value, not as
    // an option.
    QTest::newRow("negative value, temperature")
        << QStringList{u"-40"_qs, u"градус цельсия"_qs, u"градус фаренгейта"_qs} << c << 0 << u"-40\n"_qs << QString();
    QTest::newRow("symbol in brackets") << QStringList{u"1"_qs, u"[фут]"_qs, u"м"_qs} << c << 0 << u"0.3\n"_qs
                                        << QString();
    // Upper case, Е written for Ё and a cut-off name still find one unit, which equals 4 arshin.
    QTest::newRow("case, ё and a unique beginning")
        << QStringList{u"1"_qs, u"САЖЕНЬ ЧЕТЫРЕХАРШ"_qs, u"аршин"_qs} << c << 0 << u"4\n"_qs << QString();
    // 12 of these points give 4.512 mm, so one point is 4.512 / 12 = 0.376 mm.
    QTest::newRow("typographic page in millimetres")
        << QStringList{u"12"_qs, u"пункт"_qs, u"мм"_qs} << c << 0 << u"4.512\n"_qs << QString();
    // "минута" names both a unit of time and a unit of angle. Only the angle page has "градус",
    // and 60 angular minutes make 1 degree.
    QTest::newRow("a name of two units settled by the other")
        << QStringList{u"60"_qs, u"минута"_qs, u"градус"_qs} << c << 0 << u"1\n"_qs << QString();
    // 1e300 Gm is 1e309 m, beyond the largest double (about 1.8e308). The result overflows: exit
    // 3, Переполнение on standard output and "overflow" on standard error.
    QTest::newRow("overflow") << QStringList{u"1e300"_qs, u"Гигаметр"_qs, u"м"_qs} << c << 3 << u"Переполнение\n"_qs
                              << u"overflow"_qs;

    // "секунда" also exists on both pages, so the target does not settle the name, and the program
    // lists the candidates with exit 2.
    QTest::newRow("ambiguous name") << QStringList{u"1"_qs, u"минута"_qs, u"секунда"_qs} << c << 2 << QString()
                                    << u"Минута — Угловые меры"_qs;
    // With no target to settle the name, every unit under it is listed with its category and page.
    QTest::newRow("ambiguous without a target") << QStringList{u"1"_qs, u"Международный"_qs} << c << 2 << QString()
                                                << u"Международный — Длина и расстояние — Фут"_qs;
    // A near miss is refused with exit 2 and a suggestion. Row 125 shows the same for the target
    // name.
    QTest::newRow("unknown name") << QStringList{u"3"_qs, u"аршн"_qs, u"м"_qs} << c << 2 << QString()
                                  << u"unknown unit «аршн»; similar: Аршин"_qs;
    QTest::newRow("unknown target") << QStringList{u"3"_qs, u"м"_qs, u"парсекк"_qs} << c << 2 << QString()
                                    << u"similar: Парсек [пк]"_qs;
    QTest::newRow("other categories") << QStringList{u"1"_qs, u"кг"_qs, u"м"_qs} << c << 2 << QString()
                                      << u"in different categories"_qs;
    // In the Russian locale the point is not a decimal separator, and the message names the
    // separator expected.
    QTest::newRow("not a number: other separator") << QStringList{u"3.5"_qs, u"аршин"_qs} << Ru << 2 << QString()
                                                   << u"«3.5» — не число (десятичный разделитель «,»)"_qs;
    // 1e400 cannot be read as a double at all. It is reported as an overflow with exit 3, not as a
    // non-number.
    QTest::newRow("beyond the range: an overflow")
        << QStringList{u"1e400"_qs, u"аршин"_qs, u"м"_qs} << c << 3 << u"Переполнение\n"_qs
        << u"overflow: «1e400» is out of the number range"_qs;
    QTest::newRow("Russian: beyond the range") << QStringList{u"-1e400"_qs, u"аршин"_qs, u"м"_qs} << Ru << 3
                                               << u"Переполнение\n"_qs << u"переполнение: «-1e400»"_qs;

    // A name that units of several pages carry: settled by the other name, listed alone.
    QTest::newRow("shared name settled by the target: angle")
        << QStringList{u"30"_qs, u"min"_qs, u"°"_qs} << c << 0 << u"0.5\n"_qs << QString();
    // Here the name is settled the other way: "h" is only a unit of time, so "min" is taken as the
    // minute of time, 60 to the hour.
    QTest::newRow("shared name settled by the target: time")
        << QStringList{u"1"_qs, u"h"_qs, u"min"_qs} << c << 0 << u"60\n"_qs << QString();
    // Neither page that has "min" holds kilograms, so this ends as a category mismatch.
    QTest::newRow("shared name, a target of neither page")
        << QStringList{u"1"_qs, u"min"_qs, u"kg"_qs} << c << 2 << QString() << u"in different categories"_qs;
    // The whole message is checked here: one line per unit, indented by two spaces, with its
    // symbol and category.
    QTest::newRow("shared name alone")
        << QStringList{u"1"_qs, u"min"_qs} << c << 2 << QString()
        << u"«min» names several units:\n  Минута [мин] — Время\n  Минута — Угловые меры\n"_qs;
    QTest::newRow("Russian: shared name alone")
        << QStringList{u"1"_qs, u"sec"_qs} << Ru << 2 << QString() << u"«sec» — это несколько единиц"_qs;
    // --digits 10 is refused with exit 2 and a message that names the option.
    QTest::newRow("digits beyond 9") << QStringList{u"--digits"_qs, u"10"_qs, u"1"_qs, u"м"_qs} << c << 2 << QString()
                                     << u"--digits"_qs;
    QTest::newRow("unknown option") << QStringList{u"--fast"_qs, u"1"_qs, u"м"_qs} << c << 2 << QString()
                                    << u"unknown option «--fast»"_qs;
    // A value alone is refused. A value with a unit is enough, as listsTheWholeCategoryInColumns
    // shows.
    QTest::newRow("no unit") << QStringList{u"3"_qs} << c << 2 << QString() << u"VALUE and UNIT needed"_qs;
    // The input fits a double but the result does not: 1e309 m is 1e333 yoctometres.
    QTest::newRow("result beyond a double") << QStringList{u"1e300"_qs, u"Гигаметр"_qs, u"Иоктометр"_qs} << c << 3
                                            << u"Переполнение\n"_qs << u"overflow"_qs;
    // A 60000-character name is refused because of its length, with exit 2.
    QTest::newRow("name longer than any unit's")
        << QStringList{u"1"_qs, QString(60000, u'ы'), u"м"_qs} << c << 2 << QString() << u"longer than any unit's"_qs;
    // VERSION must be a narrow string literal. It is joined to the u"" literal and "\n", and _qs
    // applies to the joined string.
    QTest::newRow("version") << QStringList{u"--version"_qs} << c << 0 << u"kovrantel-convert " VERSION "\n"_qs
                             << QString();

    // Messages in the locale's language.
    QTest::newRow("Russian: unknown name") << QStringList{u"3"_qs, u"аршн"_qs, u"м"_qs} << Ru << 2 << QString()
                                           << u"неизвестная единица «аршн»; похожие: Аршин"_qs;
    // The same errors as the English rows, with messages in the locale's language. The exit codes
    // do not change.
    QTest::newRow("Russian: no unit") << QStringList{u"3"_qs} << Ru << 2 << QString() << u"нужны ЧИСЛО и ЕДИНИЦА"_qs;
    QTest::newRow("Russian: unknown option")
        << QStringList{u"--fast"_qs, u"1"_qs, u"м"_qs} << Ru << 2 << QString() << u"неизвестный параметр «--fast»"_qs;
    QTest::newRow("Russian: overflow") << QStringList{u"1e300"_qs, u"Гигаметр"_qs, u"м"_qs} << Ru << 3
                                       << u"Переполнение\n"_qs << u"переполнение"_qs;
    QTest::newRow("Russian: other categories")
        << QStringList{u"1"_qs, u"кг"_qs, u"м"_qs} << Ru << 2 << QString() << u"в разных категориях"_qs;
    // A Latin misspelling gets Latin suggestions, each followed by the unit's Russian name in
    // parentheses.
    QTest::newRow("Latin suggestions for a Latin name")
        << QStringList{u"3"_qs, u"arshn"_qs, u"m"_qs} << c << 2 << QString() << u"similar: arshin (Аршин)"_qs;

    // Its own grouped output read back.
    QTest::newRow("groups apart by blanks")
        << QStringList{u"1 000 000"_qs, u"мм"_qs, u"км"_qs} << c << 0 << u"1\n"_qs << QString();
    // 1000000.5 mm is 1000.0005 m. The program's own Russian grouping is read back here.
    QTest::newRow("groups apart by no-break spaces")
        << QStringList{u"1\u00A0000\u00A0000,5"_qs, u"мм"_qs, u"м"_qs} << Ru << 0 << u"1000,0005\n"_qs << QString();
    // U+202F between groups is also accepted: -2500 m is -2.5 km.
    QTest::newRow("groups apart by narrow no-break spaces")
        << QStringList{u"-2\u202F500"_qs, u"м"_qs, u"км"_qs} << Ru << 0 << u"-2,5\n"_qs << QString();
    // In the C locale the comma is the group separator, so 1,024 is 1024 bytes, which is one such
    // kilobyte.
    QTest::newRow("groups apart by the C thousands separator")
        << QStringList{u"1,024"_qs, u"байт"_qs, u"Килобайт 1024^01"_qs} << c << 0 << u"1\n"_qs << QString();
    // Groups after the first need three digits, so "1 00" is not a number.
    QTest::newRow("a group of two is no group")
        << QStringList{u"1 00"_qs, u"м"_qs, u"км"_qs} << c << 2 << QString() << u"is not a number"_qs;
    // The first group has at most three digits, so "1000 000" is refused.
    QTest::newRow("a first group of four is no group")
        << QStringList{u"1000 000"_qs, u"м"_qs, u"км"_qs} << c << 2 << QString() << u"is not a number"_qs;

    // Latin names: symbols, English names and abbreviations, transliterations.
    const QList<std::tuple<const char *, QStringList, QString>> latin = {
        {"inch", {u"3"_qs, u"inch"_qs, u"cm"_qs}, u"7.62"_qs},
        {"in", {u"1"_qs, u"in"_qs, u"mm"_qs}, u"25.4"_qs},
        {"ft, foot", {u"1"_qs, u"ft"_qs, u"foot"_qs}, u"1"_qs},
        {"yd", {u"1"_qs, u"yd"_qs, u"m"_qs}, u"0.9144"_qs},
        {"mi: the statute mile", {u"1"_qs, u"mi"_qs, u"km"_qs}, u"1.609344"_qs},
        {"nmi", {u"1"_qs, u"nmi"_qs, u"m"_qs}, u"1852"_qs},
        {"km", {u"1"_qs, u"km"_qs, u"m"_qs}, u"1000"_qs},
        {"kilometre, kilometer", {u"1"_qs, u"kilometre"_qs, u"kilometer"_qs}, u"1"_qs},
        {"lb: the avoirdupois pound", {u"1"_qs, u"lb"_qs, u"kg"_qs}, u"0.45359237"_qs},
        {"oz", {u"1"_qs, u"oz"_qs, u"g"_qs}, u"28.349523125"_qs},
        {"gal: the US gallon", {u"1"_qs, u"gal"_qs, u"l"_qs}, u"3.785411784"_qs},
        {"imperial gallon", {u"1"_qs, u"imperial gallon"_qs, u"L"_qs}, u"4.54609"_qs},
        {"s, min, h", {u"2"_qs, u"h"_qs, u"min"_qs}, u"120"_qs},
        {"°C, °F", {u"100"_qs, u"°C"_qs, u"°F"_qs}, u"212"_qs},
        {"K", {u"0"_qs, u"K"_qs, u"°C"_qs}, u"-273.15"_qs},
        {"km/h, m/s", {u"36"_qs, u"km/h"_qs, u"m/s"_qs}, u"10"_qs},
        {"µm, um, nm", {u"2"_qs, u"µm"_qs, u"nm"_qs}, u"2000"_qs},
        {"verst", {u"1"_qs, u"verst"_qs, u"m"_qs}, u"1066.8"_qs},
        {"arshin", {u"3"_qs, u"arshin"_qs, u"м"_qs}, u"2.1336"_qs},
        {"vershok", {u"1"_qs, u"vershok"_qs, u"cm"_qs}, u"4.445"_qs},
        {"sazhen'", {u"1"_qs, u"sazhen'"_qs, u"arshin"_qs}, u"3"_qs},
        {"pud, funt", {u"1"_qs, u"pud"_qs, u"funt"_qs}, u"40"_qs},
        {"Latin word of a name", {u"1"_qs, u"rood"_qs, u"m2"_qs}, u"1011.7141056"_qs},
    };
    // Each tuple becomes a row in the C locale with exit 0 and an empty standard error. Its
    // expected text is followed by the newline the program prints.
    for (const auto &[row, args, out] : latin)
        QTest::newRow(row) << args << c << 0 << out + u'\n' << QString();

    // On the command line a name of several words must be one argument. These four arguments are
    // refused with exit 2, though the same words unquoted are accepted on standard input.
    QTest::newRow("unquoted words") << QStringList{u"3"_qs, u"морская"_qs, u"миля"_qs, u"м"_qs} << c << 2 << QString()
                                    << u"quote names of several words"_qs;
}

// Standard output is compared whole. Standard error must be empty when errPart is, and otherwise
// must contain it; on failure the whole error text is shown.
void TestConvertCli::commandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(int, exit);
    QFETCH(QString, out);
    QFETCH(QString, errPart);
    const Run r = Convert(args, locale);
    QCOMPARE(r.Exit, exit);
    QCOMPARE(r.Out, out);
    // An empty errPart means standard error must be empty as well.
    if (errPart.isEmpty())
        QCOMPARE(r.Err, QString());
    else
        QVERIFY2(r.Err.contains(errPart), qPrintable(r.Err));
}

// With a value and a unit but no target, every unit of the category is listed: 368 lines here, the
// same count that --list gives for this category.
void TestConvertCli::listsTheWholeCategoryInColumns()
{
    const Run r = Convert({u"3"_qs, u"аршин"_qs}, Ru);
    QCOMPARE(r.Exit, 0);
    const QStringList lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 368);
    // The names laid out as the list lays them out, then the results in one column.
    const qsizetype column = lines.front().lastIndexOf(u' ') + 1;
    // Every line's result must start at that column after at least two spaces, so no name runs
    // into its result.
    for (const QString &line : lines)
        QVERIFY2(line.lastIndexOf(u' ') + 1 == column && line.mid(column - 2, 2) == u"  ", qPrintable(line));
    // leftJustified pads the name to the column. The result has the Russian comma because this run
    // is in Ru.
    QVERIFY(lines.contains(u"Метр         [м]"_qs.leftJustified(int(column)) + u"2,1336"_qs));
    QVERIFY(lines.contains(u"Аршин"_qs.leftJustified(int(column)) + u"3"_qs));
    QVERIFY(lines.contains(u"                   аршин (4 пяди)"_qs.leftJustified(int(column)) + u"3"_qs));

    // A unit of a sub-list page is listed there, with the page's ditto prefix.
    const Run inch = Convert({u"1"_qs, u"видиконовский"_qs});
    // This run is in the C locale and gives 40 lines, the same count that --list gives for "дюйм"
    // at row 272.
    QCOMPARE(inch.Exit, 0);
    const QStringList inchLines = inch.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(inchLines.size(), 40);
    QVERIFY(inchLines[2].startsWith(u"Метр         [м]   "_qs));
    QVERIFY(inchLines[3].startsWith(u"«…»    Международный   "_qs));
    QVERIFY(inchLines[5].startsWith(u"                    (1819)   "_qs));
}

// --list prints 20 lines, one per category: its number right-aligned to two places, its key, its
// name and its unit count. Given a name, --list prints a page's unit names without results.
void TestConvertCli::listsCategoriesAndUnits()
{
    Run r = Convert({u"--list"_qs});
    QCOMPARE(r.Exit, 0);
    QStringList lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 20);
    // Category 2 is on the line at index 2, so numbering starts at 0 and the lines come in the
    // order of the numbers.
    QCOMPARE(lines[2], u" 2  Size    Длина и расстояние (368)"_qs);
    QCOMPARE(lines[12], u"12  Paper   Меры счёта бумаги (6)"_qs);

    r = Convert({u"--list"_qs, u"дюйм"_qs});
    lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 40);
    QCOMPARE(lines[2], u"Метр [м]"_qs);
    QCOMPARE(lines[3], u"Международный"_qs);

    r = Convert({u"--list"_qs, u"меры"_qs});
    // "меры" is refused with exit 2.
    QCOMPARE(r.Exit, 2);

    // --help and -h print the usage text in the locale's language.
    QVERIFY(Convert({u"--help"_qs}).Out.startsWith(u"Usage:"_qs));
    QVERIFY(Convert({u"-h"_qs}, Ru).Out.startsWith(u"Использование:"_qs));
}

void TestConvertCli::printsJson()
{
    // In JSON each result carries its name, the text as the plain output would show it (here with
    // the Russian comma) and the number as a JSON number.
    Run r = Convert({u"--json"_qs, u"3"_qs, u"аршин"_qs, u"метр"_qs}, Ru);
    QCOMPARE(r.Exit, 0);
    QJsonObject o = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    QCOMPARE(o[u"category"_qs][u"key"_qs].toString(), u"Size"_qs);
    QCOMPARE(o[u"source"_qs][u"name"_qs].toString(), u"Аршин"_qs);
    QJsonArray results = o[u"results"_qs].toArray();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0][u"name"_qs].toString(), u"Метр [м]"_qs);
    QCOMPARE(results[0][u"result"_qs].toString(), u"2,1336"_qs);
    // QCOMPARE compares doubles with qFuzzyCompare, so 2.1336 need not match to the last bit.
    QCOMPARE(results[0][u"value"_qs].toDouble(), 2.1336);

    // Without a target every unit of the category is a result, 368 as in the listing. The first
    // one overflows, and any overflow makes the exit code 3.
    r = Convert({u"--json"_qs, u"1e300"_qs, u"Гигаметр"_qs});
    QCOMPARE(r.Exit, 3);
    results = QJsonDocument::fromJson(r.Out.toUtf8()).object()[u"results"_qs].toArray();
    QCOMPARE(results.size(), 368);
    QVERIFY(results[0][u"overflow"_qs].toBool());
    QVERIFY(results[0][u"value"_qs].isNull());

    // A result a double cannot hold is an overflow, not a null value.
    r = Convert({u"--json"_qs, u"1e300"_qs, u"Гигаметр"_qs, u"Иоктометр"_qs});
    QCOMPARE(r.Exit, 3);
    results = QJsonDocument::fromJson(r.Out.toUtf8()).object()[u"results"_qs].toArray();
    QCOMPARE(results.size(), 1);
    QVERIFY(results[0][u"overflow"_qs].toBool());
    QVERIFY(results[0][u"value"_qs].isNull());
    QCOMPARE(results[0][u"result"_qs].toString(), u"Переполнение"_qs);

    // --json also applies to --list, which gives the same 20 categories.
    r = Convert({u"--json"_qs, u"--list"_qs});
    QCOMPARE(QJsonDocument::fromJson(r.Out.toUtf8()).object()[u"categories"_qs].toArray().size(), 20);
}

// Each input line is "VALUE UNIT TARGET" and gives one output line. A failed line gives an empty
// output line and a message with its line number, and the lines after it are still converted. The
// exit code is 2 after any failed line and 3 after an overflow.
void TestConvertCli::readsStandardInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errPart");

    const QString c = u"C.UTF-8"_qs;
    // With no arguments the program reads standard input, as it does with "-" at row 328.
    QTest::newRow("piped, no arguments") << QStringList() << c << "3 аршин метр\n1 km m\n"_qba << 0
                                         << u"2.1336\n1000\n"_qs << QString();
    QTest::newRow("\"-\"") << QStringList{u"-"_qs} << c << "3 аршин метр\n"_qba << 0 << u"2.1336\n"_qs << QString();
    QTest::newRow("options apply") << QStringList{u"--digits"_qs, u"2"_qs, u"-"_qs} << c << "1 фут м\n"_qba << 0
                                   << u"0.3\n"_qs << QString();
    // On standard input, unquoted names of several words are split by the program: 3 × 1.852 km
    // gives 5.556 km.
    QTest::newRow("names of several words, unquoted")
        << QStringList() << c << "100 градус цельсия градус фаренгейта\n3 морская миля международная км\n"_qba << 0
        << u"212\n5.556\n"_qs << QString();
    // Straight single quotes and « » both group the words of a name.
    QTest::newRow("quoted names") << QStringList() << c << "100 'градус цельсия' «градус фаренгейта»\n"_qba << 0
                                  << u"212\n"_qs << QString();
    QTest::newRow("grouped value") << QStringList() << c << "1 000 000 мм км\n"_qba << 0 << u"1\n"_qs << QString();
    // CR LF counts as an end of line, a blank line gives a blank output line, and the last line
    // needs no end of line.
    QTest::newRow("blank line, CR LF, no last end of line")
        << QStringList() << c << "3 аршин м\r\n\n1 km m"_qba << 0 << u"2.1336\n\n1000\n"_qs << QString();
    QTest::newRow("a failed line: an empty answer, exit 2")
        << QStringList() << c << "3 аршин м\nfoo bar baz\n3 аршн м\n1 km m\n"_qba << 2 << u"2.1336\n\n\n1000\n"_qs
        << u"line 3: unknown unit «аршн»"_qs;
    QTest::newRow("a line without a target") << QStringList() << c << "3 аршин\n"_qba << 2 << u"\n"_qs
                                             << u"line 1: a line needs VALUE, UNIT and TARGET_UNIT"_qs;
    // The overflowing line prints Переполнение, the next line still converts, and the exit code is
    // 3.
    QTest::newRow("overflow: exit 3") << QStringList() << c << "1e300 Гигаметр Иоктометр\n1 km m\n"_qba << 3
                                      << u"Переполнение\n1000\n"_qs << u"line 1: overflow"_qs;
    QTest::newRow("Russian messages") << QStringList() << Ru << "3 аршн м\n"_qba << 2 << u"\n"_qs
                                      << u"строка 1: неизвестная единица «аршн»"_qs;
    QTest::newRow("shared names") << QStringList() << c << "30 min °\n1 h min\n"_qba << 0 << u"0.5\n60\n"_qs
                                  << QString();
    QTest::newRow("beyond the range: exit 3")
        << QStringList() << c << "1e400 аршин м\n"_qba << 3 << u"Переполнение\n"_qs << u"line 1: overflow: «1e400»"_qs;
    // Empty input gives exit 0 and nothing on either stream.
    QTest::newRow("no input") << QStringList() << c << QByteArray() << 0 << QString() << QString();
}

// Uses Feed rather than Convert, because each row has standard input to give.
void TestConvertCli::readsStandardInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(QByteArray, input);
    QFETCH(int, exit);
    QFETCH(QString, out);
    QFETCH(QString, errPart);
    const Fed r = Feed(args, input, locale);
    QCOMPARE(r.Exit, exit);
    QCOMPARE(r.Out, out);
    if (errPart.isEmpty())
        QCOMPARE(r.Err, QString());
    else
        QVERIFY2(r.Err.contains(errPart), qPrintable(r.Err));
}

// Whatever its length, a bad line or name is quoted by its beginning only.
void TestConvertCli::quotesOnlyAnExcerpt_data()
{
    // Lines past 65536 characters, and overlong values or options, are quoted by their first 80
    // characters and an ellipsis.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errPart");
    // 10 << 20 is 10485760 bytes of 'x', far past the line limit.
    const QByteArray x(10 << 20, 'x');
    QTest::newRow("10 MB line") << QStringList() << x + "\n1 km m\n"
                                << 2 << u"\n1000\n"_qs
                                << u"line 1: a line longer than 65536 characters: «"_qs + QString(80, u'x') + u"…»"_qs;
    // In JSON mode, even without an end of line, the answer starts as a JSON object with an error
    // member.
    QTest::newRow("10 MB line, JSON, no end of line")
        << QStringList{u"--json"_qs} << x << 2 << u"{\"error\":"_qs << u"line 1: a line longer than"_qs;
    // A space at index 2 splits the 60000 bytes into "xx", one 59997-byte word, "m" and "km". The
    // line is under the limit, so "xx" is read as the value and refused.
    QTest::newRow("long line of words") << QStringList() << QByteArray(60000, 'x').replace(2, 1, " ") + " m km\n"
                                        << 2 << u"\n"_qs << u"«xx» is not a number"_qs;
    // The value is quoted as its first 80 sevens and an ellipsis.
    QTest::newRow("long value") << QStringList{QString(100000, u'7') + u'x', u"м"_qs, u"км"_qs} << QByteArray() << 2
                                << QString() << u"«"_qs + QString(80, u'7') + u"…» is not a number"_qs;
    // The quote is "--" and 78 o's, 80 characters in all, then the ellipsis.
    QTest::newRow("long option") << QStringList{u"--"_qs + QString(100000, u'o'), u"1"_qs, u"м"_qs} << QByteArray() << 2
                                 << QString() << u"unknown option «--"_qs + QString(78, u'o') + u"…»"_qs;
}

// Besides the expected beginnings, both streams must stay short: standard output under 1000
// characters and standard error under 400, so 10 MB of input is never echoed back. Failure
// messages show only the start of each stream.
void TestConvertCli::quotesOnlyAnExcerpt()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exit);
    QFETCH(QString, out);
    QFETCH(QString, errPart);
    const Fed r = Feed(args, input);
    QCOMPARE(r.Exit, exit);
    QVERIFY2(r.Out.startsWith(out), qPrintable(r.Out.left(200)));
    QVERIFY2(r.Out.size() < 1000, qPrintable(QString::number(r.Out.size())));
    QVERIFY2(r.Err.contains(errPart), qPrintable(r.Err.left(300)));
    QVERIFY2(r.Err.size() < 400, qPrintable(QString::number(r.Err.size())));
}

// The output mode is stored as an int because QTest columns need a registered type and Output is
// not declared as one. reportsFailedWrites casts it back.
void TestConvertCli::reportsFailedWrites_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("errPart");
    // Without a target the program writes the whole category listing into /dev/full.
    QTest::newRow("full disk") << QStringList{u"3"_qs, u"аршин"_qs} << QByteArray() << int(Output::DevFull)
                               << u"could not write the output: no space left"_qs;
    QTest::newRow("full disk, from standard input")
        << QStringList() << "3 аршин м\n"_qba << int(Output::DevFull) << u"no space left"_qs;
    // The pipe's reader is gone, so the first write fails. The expected exit 1 means the program
    // must end normally rather than by SIGPIPE, which Feed would turn into -1.
    QTest::newRow("closed pipe") << QStringList{u"3"_qs, u"аршин"_qs} << QByteArray() << int(Output::Closed)
                                 << u"the pipe was closed"_qs;
    QTest::newRow("closed pipe, from standard input")
        << QStringList() << "3 аршин м\n1 km m\n"_qba << int(Output::Closed) << u"the pipe was closed"_qs;
}

// Every failed write must give exit 1 and a message. Standard output is not checked, because it
// never reaches the test.
void TestConvertCli::reportsFailedWrites()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, output);
    QFETCH(QString, errPart);
    const Fed r = Feed(args, input, u"C.UTF-8"_qs, Output(output));
    QCOMPARE(r.Exit, 1);
    QVERIFY2(r.Err.contains(errPart), qPrintable(r.Err));
}

// Creates a QCoreApplication and runs every private slot of TestConvertCli, with no GUI.
QTEST_GUILESS_MAIN(TestConvertCli)
#include "tst_convert_cli.moc"
