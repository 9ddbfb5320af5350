// The machine fact lines: processor type and bitness by architecture, the
// grouped clock speed, the system version and the clock read from cpuinfo.
#include "kit/machinefacts.h"
#include "kit/seams.h"

#include <QTest>
#include <QThread>
#include <optional>

using namespace kovr;

class TestMachineFacts : public QObject {
    Q_OBJECT
private slots:
    void machineFacts_data();
    void machineFacts();
    void clockSpeed_data();
    void clockSpeed();
    void factLines();
    void readingUsesTheClockSeam();
};

// Type and bitness come from the architecture string. The word size only decides bitness when the
// architecture is unknown, which is why a 32-bit build on x86_64 still reads 64 bit.
void TestMachineFacts::machineFacts_data()
{
    QTest::addColumn<QString>("architecture");
    QTest::addColumn<int>("wordSize");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("bitness");
    QTest::newRow("x86_64") << u"x86_64"_qs << 64 << u"AMD_X8664, "_qs << u"64 bit, "_qs;
    QTest::newRow("32-bit build on x86_64") << u"x86_64"_qs << 32 << u"AMD_X8664, "_qs << u"64 bit, "_qs;
    QTest::newRow("i386") << u"i386"_qs << 32 << u"Intel Pentium, "_qs << u"32 bit, "_qs;
    QTest::newRow("ia64") << u"ia64"_qs << 64 << u"INTEL_IA64, "_qs << u"64 bit, "_qs;
    QTest::newRow("mips") << u"mips"_qs << 32 << u"Mips R4000, "_qs << u"32 bit, "_qs;
    QTest::newRow("arm64") << u"arm64"_qs << 64 << u"arm64, "_qs << u"64 bit, "_qs;
    QTest::newRow("arm") << u"arm"_qs << 32 << u"arm, "_qs << u"32 bit, "_qs;
    // An empty architecture gives an empty type, and bitness falls back to the word size.
    QTest::newRow("unknown") << QString() << 32 << QString() << u"32 bit, "_qs;
}

void TestMachineFacts::machineFacts()
{
    QFETCH(QString, architecture);
    QFETCH(int, wordSize);
    QTEST(ProcessorTypeText(architecture), "type");
    QTEST(BitnessText(wordSize, architecture), "bitness");
}

void TestMachineFacts::clockSpeed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("megahertz");
    QTest::addColumn<QString>("text");
    // The speed is rounded to two decimals with the locale's grouping, always after three leading
    // spaces. For example, 2894.565 in ru_RU becomes 2 894,57, with a no-break space as the group
    // separator.
    QTest::newRow("C grouped") << u"C"_qs << 2894.561 << u"   2,894.56 MHz"_qs;
    QTest::newRow("russian grouped") << u"ru_RU"_qs << 2894.565 << u"   2\u00A0894,57 MHz"_qs;
    QTest::newRow("below a thousand") << u"C"_qs << 800.0 << u"   800.00 MHz"_qs;
    // A speed of zero stands for unknown and still prints as 0.00.
    QTest::newRow("unknown") << u"C"_qs << 0.0 << u"   0.00 MHz"_qs;
}

void TestMachineFacts::clockSpeed()
{
    QFETCH(QString, locale);
    QFETCH(double, megahertz);
    QTEST(ClockSpeedText(megahertz, QLocale(locale)), "text");
}

void TestMachineFacts::factLines()
{
    // A single processor gives no text at all.
    QCOMPARE(CpuCountText(1), QString());
    QCOMPARE(CpuCountText(4), u"4 CPU,"_qs);
    // The first hyphen becomes two spaces ("6.1.0-18-amd64" gives "6.1.0  18-amd64"), a two-part
    // version gains ".0", and a version with no hyphen ends in an empty second part.
    QCOMPARE(SystemVersionText(u"6.1.0-18-amd64"_qs), u",  6.1.0  18-amd64"_qs);
    QCOMPARE(SystemVersionText(u"10.0.19045"_qs), u",  10.0.19045  "_qs);
    QCOMPARE(SystemVersionText(u"5.15"_qs), u",  5.15.0  "_qs);
    // Only the first "cpu MHz" line counts: 2893.204 is taken and the later 1200.000 ignored. Text
    // with no such line gives 0.
    QCOMPARE(ClockSpeedFromCpuInfo(u"processor\t: 0\nmodel name\t: X\ncpu MHz\t\t: 2893.204\ncache size\t: 1\n"
                                   u"cpu MHz\t\t: 1200.000\n"_qs),
             2893.204);
    QCOMPARE(ClockSpeedFromCpuInfo(u"processor\t: 0\nBogoMIPS\t: 50.00\n"_qs), 0.0);
}

void TestMachineFacts::readingUsesTheClockSeam()
{
    const QLocale c = QLocale::c();
    // std::optional lets emplace swap the clock replacement, destroying the old one before
    // building the new, so only one is active at a time.
    std::optional<ScopedClockSpeed> measured(std::in_place, [] { return 2894.561; });
    MachineFacts facts = ReadMachineFacts(c);
    QCOMPARE(facts.Speed, u"   2,894.56 MHz"_qs);
    // The CPU count text follows QThread::idealThreadCount.
    QCOMPARE(facts.Cpus, CpuCountText(QThread::idealThreadCount()));
    QVERIFY2(facts.Version.startsWith(u",  "_qs), qPrintable(facts.Version));
    // A failed measurement shows as zero, and so does one that measured nothing.
    measured.emplace([] { return -1.0; });
    QCOMPARE(ReadMachineFacts(c).Speed, u"   0.00 MHz"_qs);
    measured.emplace([] { return 0.0; });
    QCOMPARE(ReadMachineFacts(c).Speed, u"   0.00 MHz"_qs);
}

QTEST_GUILESS_MAIN(TestMachineFacts)
#include "tst_machinefacts.moc"
