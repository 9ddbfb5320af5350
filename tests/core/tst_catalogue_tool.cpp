// The developer tool's interface: listing, converting and reading numbers,
// with its exit codes.
#include "localised.h"
#include "runprogram.h"

#include <QTest>

namespace {

// Runs the program named by the CATALOGUE_TOOL macro with the given arguments and returns its Run,
// whose exit code, standard output and standard error the tests below read.
Run Tool(const QStringList &args)
{
    return RunProgram(QStringLiteral(CATALOGUE_TOOL), args);
}

} // namespace

class TestCatalogueTool : public QObject {
    Q_OBJECT
private slots:
    void listsEveryRow();
    void converts_data();
    void converts();
    void exitCodes_data();
    void exitCodes();
    void readsNumbers();
};

void TestCatalogueTool::listsEveryRow()
{
    const Run r = Tool({u"catalogue"_qs});
    QCOMPARE(r.Exit, 0);
    // SkipEmptyParts drops the piece after the final newline, so the 2073 counted lines are rows
    // only.
    const QStringList lines = r.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2073);
    for (const QString &line : lines)
        QVERIFY2(line.count(u'\t') == 5, qPrintable(line));
    QVERIFY(lines.contains(u"2\t65\tRU\tPlain\t0.7112\tАршин"_qs));
    QVERIFY(lines.contains(u"7\t2\t-\tAligned\t0.8685889638043\tНепер*[Нп]"_qs));
    QVERIFY(lines.contains(u"17\t0\t-\tPlain\t\tГрадус Цельсия"_qs));
    QVERIFY(lines.contains(u"19\t13\t-\tPlain\t0.016666666666666666\tМинута"_qs));
}

void TestCatalogueTool::converts_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // The expected output has one "row, tab, value" line for each row of the page, starting at row
    // 0, with the given row set to the given value.
    QTest::newRow("sound") << QStringList{u"convert"_qs, u"Sound"_qs, u"0"_qs, u"1"_qs}
                           << Localised("0\t1\n1\t10\n2\t1.15129254649994\n");
    // The trailing 2 is the digit count, so values are cut to two decimals, as 0.24 and 0.03 show.
    QTest::newRow("paper, two decimals") << QStringList{u"convert"_qs, u"12"_qs, u"1"_qs, Localised("0.5"), u"2"_qs}
                                         << Localised("0\t12\n1\t0.5\n2\t0.24\n3\t0.5\n4\t0.03\n5\t0.01\n");
    // Thousands are grouped with underscores (20_000), and values that don't end are printed to 15
    // significant digits (833.333333333333).
    QTest::newRow("money grouped") << QStringList{u"convert"_qs, u"Money"_qs, u"16"_qs, u"1"_qs, u"0"_qs, u"1"_qs}
                                   << Localised("0\t20_000\n1\t10_000\n2\t10_000\n3\t5_000\n4\t2_500\n5\t1_250\n"
                                                "6\t833.333333333333\n7\t625\n8\t500\n9\t250\n10\t166.666666666667\n"
                                                "11\t125\n12\t100\n13\t50\n14\t25\n15\t2.5\n16\t1\n");
}

void TestCatalogueTool::converts()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run r = Tool(args);
    QCOMPARE(r.Exit, 0);
    QCOMPARE(r.Out, expected);
}

void TestCatalogueTool::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("err");
    QTest::newRow("overflow of the base value")
        << QStringList{u"convert"_qs, u"Angle"_qs, u"14"_qs, u"1e307"_qs} << 3 << u"EOverflow\n"_qs;
    QTest::newRow("not a number") << QStringList{u"convert"_qs, u"7"_qs, u"0"_qs, u"abc"_qs} << 2
                                  << u"not a number\n"_qs;
    QTest::newRow("row beyond the page") << QStringList{u"convert"_qs, u"7"_qs, u"3"_qs, u"1"_qs} << 2 << QString();
    QTest::newRow("unknown page") << QStringList{u"convert"_qs, u"Nope"_qs, u"0"_qs, u"1"_qs} << 2 << QString();
    QTest::newRow("digits beyond 9") << QStringList{u"convert"_qs, u"7"_qs, u"0"_qs, u"1"_qs, u"10"_qs} << 2
                                     << QString();
    QTest::newRow("no command") << QStringList{} << 2 << QString();
}

void TestCatalogueTool::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exit);
    QFETCH(QString, err);
    const Run r = Tool(args);
    QCOMPARE(r.Exit, exit);
    // No failing case may write anything to standard output.
    QVERIFY(r.Out.isEmpty());
    // An empty expected error means standard error is not compared for that row.
    if (!err.isEmpty())
        QCOMPARE(r.Err, err);
}

void TestCatalogueTool::readsNumbers()
{
    // Surrounding spaces are accepted and the exponent is applied, so " 2.5e3 " prints 2500.
    Run r = Tool({u"number"_qs, Localised(" 2.5e3 ")});
    QCOMPARE(r.Exit, 0);
    QCOMPARE(r.Out, u"2500\n"_qs);
    r = Tool({u"number"_qs, u"0.1"_qs});
    // The 17-digit form of 0.1's double is checked only where Localised leaves "." unchanged.
    if (Localised(".") == u"."_qs)
        QCOMPARE(r.Out, u"0.10000000000000001\n"_qs);
    r = Tool({u"number"_qs, u"1e400"_qs});
    // 1e400 is beyond the double range, so the number command exits with 2 and reports "not a
    // number" on standard output, not standard error.
    QCOMPARE(r.Exit, 2);
    QCOMPARE(r.Out, u"not a number\n"_qs);
}

QTEST_GUILESS_MAIN(TestCatalogueTool)
#include "tst_catalogue_tool.moc"
