// The command-line converter as a script sees it: command lines, what they
// print and their exit status, in the C and a Russian locale.
#include "runprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

Run Convert(const QStringList &args, const QString &locale = u"C.UTF-8"_qs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_qs, locale);
    env.insert(u"LANG"_qs, locale);
    return RunProgram(QStringLiteral(CONVERT), args, env);
}

const QString Ru = u"ru_RU.UTF-8"_qs;

} // namespace

class TestConvertCli : public QObject {
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void listsTheWholeCategoryInColumns();
    void listsCategoriesAndUnits();
    void printsJson();
};

void TestConvertCli::commandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");     // whole standard output
    QTest::addColumn<QString>("errPart"); // part of the error output, when one is expected

    const QString c = u"C.UTF-8"_qs;
    QTest::newRow("one result") << QStringList{u"3"_qs, u"аршин"_qs, u"метр"_qs} << c << 0 << u"2.1336\n"_qs
                                << QString();
    QTest::newRow("locale's decimal separator")
        << QStringList{u"3,5"_qs, u"аршин"_qs, u"м"_qs} << Ru << 0 << u"2,4892\n"_qs << QString();
    QTest::newRow("grouping, locale's thousands separator")
        << QStringList{u"--grouping"_qs, u"1"_qs, u"Килобайт 1024^01"_qs, u"байт"_qs} << Ru << 0 << u"1\u00A0024\n"_qs
        << QString();
    QTest::newRow("grouping in C") << QStringList{u"1"_qs, u"Килобайт 1024^01"_qs, u"байт"_qs, u"--grouping"_qs} << c
                                   << 0 << u"1,024\n"_qs << QString();
    QTest::newRow("digits") << QStringList{u"--digits"_qs, u"3"_qs, u"1"_qs, u"фут"_qs, u"м"_qs} << c << 0
                            << u"0.305\n"_qs << QString();
    QTest::newRow("digits=, rounded to nothing")
        << QStringList{u"--digits=2"_qs, u"1"_qs, u"м"_qs, u"км"_qs} << c << 0 << u"0\n"_qs << QString();
    QTest::newRow("negative value, temperature")
        << QStringList{u"-40"_qs, u"градус цельсия"_qs, u"градус фаренгейта"_qs} << c << 0 << u"-40\n"_qs << QString();
    QTest::newRow("symbol in brackets") << QStringList{u"1"_qs, u"[фут]"_qs, u"м"_qs} << c << 0 << u"0.3\n"_qs
                                        << QString();
    QTest::newRow("case, ё and a unique beginning")
        << QStringList{u"1"_qs, u"САЖЕНЬ ЧЕТЫРЕХАРШ"_qs, u"аршин"_qs} << c << 0 << u"4\n"_qs << QString();
    QTest::newRow("typographic page in millimetres")
        << QStringList{u"12"_qs, u"пункт"_qs, u"мм"_qs} << c << 0 << u"4.512\n"_qs << QString();
    QTest::newRow("a name of two units settled by the other")
        << QStringList{u"60"_qs, u"минута"_qs, u"градус"_qs} << c << 0 << u"1\n"_qs << QString();
    QTest::newRow("overflow") << QStringList{u"1e300"_qs, u"Гигаметр"_qs, u"м"_qs} << c << 3 << u"Переполнение\n"_qs
                              << u"переполнение"_qs;

    QTest::newRow("ambiguous name") << QStringList{u"1"_qs, u"минута"_qs, u"секунда"_qs} << c << 2 << QString()
                                    << u"Минута — Угловые меры"_qs;
    QTest::newRow("ambiguous without a target") << QStringList{u"1"_qs, u"Международный"_qs} << c << 2 << QString()
                                                << u"Международный — Длина и расстояние — Фут"_qs;
    QTest::newRow("unknown name") << QStringList{u"3"_qs, u"аршн"_qs, u"м"_qs} << c << 2 << QString()
                                  << u"неизвестная единица «аршн»; похожие: Аршин"_qs;
    QTest::newRow("unknown target") << QStringList{u"3"_qs, u"м"_qs, u"парсекк"_qs} << c << 2 << QString()
                                    << u"похожие: Парсек [пк]"_qs;
    QTest::newRow("other categories") << QStringList{u"1"_qs, u"кг"_qs, u"м"_qs} << c << 2 << QString()
                                      << u"в разных категориях"_qs;
    QTest::newRow("not a number: other separator") << QStringList{u"3.5"_qs, u"аршин"_qs} << Ru << 2 << QString()
                                                   << u"«3.5» — не число (десятичный разделитель «,»)"_qs;
    QTest::newRow("not a number: beyond the range")
        << QStringList{u"1e400"_qs, u"аршин"_qs} << c << 2 << QString() << u"не число"_qs;
    QTest::newRow("digits beyond 9") << QStringList{u"--digits"_qs, u"10"_qs, u"1"_qs, u"м"_qs} << c << 2 << QString()
                                     << u"--digits"_qs;
    QTest::newRow("unknown option") << QStringList{u"--fast"_qs, u"1"_qs, u"м"_qs} << c << 2 << QString()
                                    << u"неизвестный параметр «--fast»"_qs;
    QTest::newRow("no unit") << QStringList{u"3"_qs} << c << 2 << QString() << u"нужны ЧИСЛО и ЕДИНИЦА"_qs;
    QTest::newRow("unquoted words") << QStringList{u"3"_qs, u"морская"_qs, u"миля"_qs, u"м"_qs} << c << 2 << QString()
                                    << u"в кавычки"_qs;
}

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
    if (errPart.isEmpty())
        QCOMPARE(r.Err, QString());
    else
        QVERIFY2(r.Err.contains(errPart), qPrintable(r.Err));
}

void TestConvertCli::listsTheWholeCategoryInColumns()
{
    const Run r = Convert({u"3"_qs, u"аршин"_qs}, Ru);
    QCOMPARE(r.Exit, 0);
    const QStringList lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 368);
    // The names laid out as the list lays them out, then the results in one column.
    const qsizetype column = lines.front().lastIndexOf(u' ') + 1;
    for (const QString &line : lines)
        QVERIFY2(line.lastIndexOf(u' ') + 1 == column && line.mid(column - 2, 2) == u"  ", qPrintable(line));
    QVERIFY(lines.contains(u"Метр         [м]"_qs.leftJustified(int(column)) + u"2,1336"_qs));
    QVERIFY(lines.contains(u"Аршин"_qs.leftJustified(int(column)) + u"3"_qs));
    QVERIFY(lines.contains(u"                   аршин (4 пяди)"_qs.leftJustified(int(column)) + u"3"_qs));

    // A unit of a sub-list page is listed there, with the page's ditto prefix.
    const Run inch = Convert({u"1"_qs, u"видиконовский"_qs});
    QCOMPARE(inch.Exit, 0);
    const QStringList inchLines = inch.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(inchLines.size(), 40);
    QVERIFY(inchLines[2].startsWith(u"Метр         [м]   "_qs));
    QVERIFY(inchLines[3].startsWith(u"«…»    Международный   "_qs));
    QVERIFY(inchLines[5].startsWith(u"                    (1819)   "_qs));
}

void TestConvertCli::listsCategoriesAndUnits()
{
    Run r = Convert({u"--list"_qs});
    QCOMPARE(r.Exit, 0);
    QStringList lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[2], u" 2  Size    Длина и расстояние (368)"_qs);
    QCOMPARE(lines[12], u"12  Paper   Меры счёта бумаги (6)"_qs);

    r = Convert({u"--list"_qs, u"дюйм"_qs});
    lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 40);
    QCOMPARE(lines[2], u"Метр [м]"_qs);
    QCOMPARE(lines[3], u"Международный"_qs);

    r = Convert({u"--list"_qs, u"меры"_qs});
    QCOMPARE(r.Exit, 2);

    QVERIFY(Convert({u"--help"_qs}).Out.startsWith(u"Usage:"_qs));
    QVERIFY(Convert({u"-h"_qs}, Ru).Out.startsWith(u"Использование:"_qs));
}

void TestConvertCli::printsJson()
{
    Run r = Convert({u"--json"_qs, u"3"_qs, u"аршин"_qs, u"метр"_qs}, Ru);
    QCOMPARE(r.Exit, 0);
    QJsonObject o = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    QCOMPARE(o[u"category"_qs][u"key"_qs].toString(), u"Size"_qs);
    QCOMPARE(o[u"source"_qs][u"name"_qs].toString(), u"Аршин"_qs);
    QJsonArray results = o[u"results"_qs].toArray();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0][u"name"_qs].toString(), u"Метр [м]"_qs);
    QCOMPARE(results[0][u"result"_qs].toString(), u"2,1336"_qs);
    QCOMPARE(results[0][u"value"_qs].toDouble(), 2.1336);

    r = Convert({u"--json"_qs, u"1e300"_qs, u"Гигаметр"_qs});
    QCOMPARE(r.Exit, 3);
    results = QJsonDocument::fromJson(r.Out.toUtf8()).object()[u"results"_qs].toArray();
    QCOMPARE(results.size(), 368);
    QVERIFY(results[0][u"overflow"_qs].toBool());
    QVERIFY(results[0][u"value"_qs].isNull());

    r = Convert({u"--json"_qs, u"--list"_qs});
    QCOMPARE(QJsonDocument::fromJson(r.Out.toUtf8()).object()[u"categories"_qs].toArray().size(), 20);
}

QTEST_GUILESS_MAIN(TestConvertCli)
#include "tst_convert_cli.moc"
