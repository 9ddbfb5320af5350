// The settings record: layout, defaults, every load rule and the save.
#include "core/catalogue/catalogue.h"
#include "core/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <limits>

using namespace kovr;

namespace {

// The work area every expectation is measured against; for example, the default window centres at
// ((1280 - 545) / 2, (760 - 323) / 2) = (367, 218) with integer division.
const WorkArea Area{0, 0, 1280, 760};

// Copies the record's serialized form into a QByteArray of exactly SettingsSize bytes, so tests
// can write it to a file or alter single bytes before parsing.
QByteArray Bytes(const tSettings &s)
{
    const auto b = s.ToBytes();
    return QByteArray(reinterpret_cast<const char *>(b.data()), SettingsSize);
}

// A record that differs from the defaults in every header field, so a load that silently fell back
// to defaults would show. The window 10,20 700x400 lies inside the work area (710 <= 1280, 420 <=
// 760). Reserved 0x5A proves the spare byte survives.
tSettings Custom()
{
    tSettings s = DefaultSettings(Area);
    s.Options = StartSoundBit | ThousandsGroupingBit;
    s.Digits = 4;
    s.WindowLeft = 10;
    s.WindowTop = 20;
    s.WindowHeight = 400;
    s.WindowWidth = 700;
    s.Category = 14;
    s.Reserved = 0x5A;
    // Page 14 is the page the Category field selects. 437 is its last row, as the range test below
    // relies on.
    s.Pages[14] = {3.25, 200, 427, 437};
    s.Pages[17].LastValue = -40;
    return s;
}

// A failed check here ends only this helper, not the calling test. The test still counts as
// failed.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void byteLayout();
    void defaults();
    void roundTripThroughFile();
    void refusedRecords_data();
    void refusedRecords();
    void windowThatNoLongerFitsCostsOnlyItsPlace_data();
    void windowThatNoLongerFitsCostsOnlyItsPlace();
    void storedWindowFitsAtItsRealSize_data();
    void storedWindowFitsAtItsRealSize();
    void maximizedWindowOpensCentred();
    void outOfRangeFieldsFallBackOneByOne();
    void damagedValuesFallBackQuietly();
    void saveReplacesAtomically();
    void settingsPath();
    void restoredSizeDoesNotGrowAgain();
};

// Checks fixed offsets. Magic 0-3, version tag 4, version number 5, options 6, digits 7, then
// left, top, height and width as 32-bit little-endian values at 8, 12, 16 and 20, then category 24
// and reserved 25. Page blocks of 14 bytes start at 26.
void TestSettings::byteLayout()
{
    const auto b = Custom().ToBytes();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()), 4), QByteArray("Vesk"));
    // Version tag 5 and number 20. The refused-record rows change these to 6 and 21.
    QCOMPARE(b[4], 5);
    QCOMPARE(b[5], 20);
    QCOMPARE(b[6], StartSoundBit | ThousandsGroupingBit);
    QCOMPARE(b[7], 4);
    QCOMPARE(b[8], 10);                // left, little-endian
    QCOMPARE(b[12], 20);               // top
    // Height is stored before width, so swapping these two fields would break older records.
    QCOMPARE(b[16] | b[17] << 8, 400); // height before width
    QCOMPARE(b[20] | b[21] << 8, 700);
    QCOMPARE(b[24], 14);
    QCOMPARE(b[25], 0x5A);
    // Each page block is an 8-byte double followed by three 16-bit little-endian values. Block 14
    // starts at 26 + 14 * 14 = 222.
    const uint8_t *bulk = &b[26 + 14 * 14];
    double value;
    // The double is compared in host byte order via memcpy, not assembled byte by byte like the
    // integers.
    std::memcpy(&value, bulk, 8);
    QCOMPARE(value, 3.25);
    QCOMPARE(bulk[8] | bulk[9] << 8, 200);
    QCOMPARE(bulk[10] | bulk[11] << 8, 427);
    QCOMPARE(bulk[12] | bulk[13] << 8, 437);
    // FromBytes must give back the whole record, reserved byte included, so the layout loses
    // nothing.
    QCOMPARE(tSettings::FromBytes(b), Custom());
}

void TestSettings::defaults()
{
    const tSettings s = DefaultSettings(Area);
    // Option value 13 is what ApplySettings below turns into OneInstance, striped rows and
    // grouping on, with the start sound off.
    QCOMPARE(s.Options, 13);
    QCOMPARE(s.WindowWidth, 545);
    QCOMPARE(s.WindowHeight, 323);
    QCOMPARE(s.WindowLeft, (1280 - 545) / 2);
    QCOMPARE(s.WindowTop, (760 - 323) / 2);
    QCOMPARE(s.Reserved, 0);
    for (const Category k : AllCategories) {
        const tPageSettings &p = s.Pages[size_t(Index(k))];
        // The Temp page starts from 0, every other page from 1.
        QCOMPARE(p.LastValue, k == Category::Temp ? 0.0 : 1.0);
        QCOMPARE(p.ResultColumnWidth, 161);
        QCOMPARE(p.SourceUnit, p.SelectedRow);
        // The starting row is the category's BaseRow clamped at 0, except Mass0, which starts at
        // row 1. SelectedRow starts equal to it.
        QCOMPARE(int(p.SourceUnit), k == Category::Mass0 ? 1 : std::max(CategoryInfoOf(k).BaseRow, 0));
    }
    // A work area smaller than the window puts it at the corner.
    QCOMPARE(DefaultSettings({0, 0, 500, 300}).WindowLeft, 0);
    const WorkingSettings w = ApplySettings(s, false);
    QVERIFY(w.OneInstance && !w.StartSound && w.StripedRows && w.ThousandsGrouping);
}

void TestSettings::roundTripThroughFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    // No file: defaults.
    LoadedSettings none = LoadSettings(path, Area);
    QCOMPARE(none.Record, DefaultSettings(Area));

    QVERIFY(SaveSettings(path, Custom()));
    // The file holds the raw record and nothing more.
    QCOMPARE(QFileInfo(path).size(), SettingsSize);
    const LoadedSettings loaded = LoadSettings(path, Area);
    QCOMPARE(loaded.Record, Custom()); // reserved byte included
    QCOMPARE(loaded.Working.CategoryIndex, 14);
    QCOMPARE(loaded.Working.Digits, 4);
    // Options StartSoundBit | ThousandsGroupingBit leave OneInstance and striped rows off, unlike
    // the defaults.
    QVERIFY(!loaded.Working.OneInstance && loaded.Working.StartSound && !loaded.Working.StripedRows &&
            loaded.Working.ThousandsGrouping && !loaded.Working.StartMaximized);
    // Only the record itself is left; the save's temporary file is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kovrantel.ini"_qs});
}

// Each row breaks one thing in an otherwise good 306-byte record: the length by one byte either
// way, an empty file, the case of the first magic byte, or either version byte.
void TestSettings::refusedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Bytes(Custom());
    QByteArray b;
    QTest::newRow("305 bytes") << good.left(305);
    QTest::newRow("307 bytes") << good + '\0';
    QTest::newRow("empty") << QByteArray();
    b = good;
    b[0] = 'v';
    QTest::newRow("magic is case-sensitive") << b;
    b = good;
    b[4] = 6;
    QTest::newRow("version tag") << b;
    b = good;
    b[5] = 21;
    QTest::newRow("version number 21") << b;
}

void TestSettings::refusedRecords()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"k.ini"_qs);
    Write(path, bytes);
    const LoadedSettings loaded = LoadSettings(path, Area);
    // A refused record gives the full default record, not a partial merge of the readable parts.
    QCOMPARE(loaded.Record, DefaultSettings(Area)); // page blocks included
    QCOMPARE(loaded.Working.CategoryIndex, 0);
}

// Window positions that no longer fit the work area.
void TestSettings::windowThatNoLongerFitsCostsOnlyItsPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    tSettings wide = Custom();
    // 581 + 700 = 1281, one pixel past the 1280-wide area.
    wide.WindowLeft = 1280 - 699; // one pixel too far right
    QTest::newRow("overhangs right") << Bytes(wide);
    tSettings tall = Custom();
    // 361 + 400 = 761, one pixel past the 760-high area.
    tall.WindowTop = 361;
    QTest::newRow("overhangs bottom") << Bytes(tall);
    tSettings huge = Custom();
    // Left plus width exceeds 32 bits, so the fit test must not wrap around.
    huge.WindowWidth = INT32_MAX;
    QTest::newRow("extent that overflows 32 bits") << Bytes(huge);
    tSettings grown = Custom(); // a window held at its minimum size on a smaller screen
    grown.WindowLeft = 0;
    grown.WindowWidth = 1300;
    QTest::newRow("wider than the work area") << Bytes(grown);
    tSettings above = Custom();
    above.WindowTop = -221;
    above.WindowHeight = -324; // sums to inside the area, yet above it
    QTest::newRow("above the screen") << Bytes(above);
    tSettings flat = Custom();
    flat.WindowHeight = 0;
    QTest::newRow("no height") << Bytes(flat);
    tSettings speck = Custom(); // would open at the minimum size, one pixel of it on the screen
    speck.WindowLeft = 1279;
    speck.WindowTop = 759;
    speck.WindowWidth = 1;
    speck.WindowHeight = 1;
    QTest::newRow("1x1 at the far corner") << Bytes(speck);
}

// A stored size below the minimum is tested as if it were at least 272 by 181. For example, left
// 1008 with width 10 fits because 1008 + 272 = 1280, while 1009 does not. A 1x1 window at 1279,759
// fails for the same reason.
void TestSettings::storedWindowFitsAtItsRealSize_data()
{
    QTest::addColumn<QList<int>>("window"); // left, top, width, height
    QTest::addColumn<bool>("fits");
    QTest::newRow("inside") << QList<int>{10, 20, 700, 400} << true;
    QTest::newRow("touching the far edges") << QList<int>{580, 360, 700, 400} << true;
    QTest::newRow("1x1 at the far corner") << QList<int>{1279, 759, 1, 1} << false;
    QTest::newRow("1x1 where the minimum size fits") << QList<int>{100, 100, 1, 1} << true;
    QTest::newRow("minimum size just fits") << QList<int>{1280 - 272, 760 - 181, 10, 10} << true;
    QTest::newRow("minimum width one pixel over") << QList<int>{1280 - 271, 0, 10, 400} << false;
    QTest::newRow("minimum height one pixel over") << QList<int>{0, 760 - 180, 400, 10} << false;
    QTest::newRow("no width") << QList<int>{10, 20, 0, 400} << false;
    QTest::newRow("above the screen") << QList<int>{10, -1, 700, 400} << false;
}

void TestSettings::storedWindowFitsAtItsRealSize()
{
    QFETCH(QList<int>, window);
    QFETCH(bool, fits);
    QCOMPARE(StoredWindowFits(Area, window[0], window[1], window[2], window[3]), fits);
}

// Only the four window fields take their default values; pages, category, options, digits and the
// reserved byte come from the file.
void TestSettings::windowThatNoLongerFitsCostsOnlyItsPlace()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"k.ini"_qs);
    Write(path, bytes);
    const LoadedSettings loaded = LoadSettings(path, Area);
    tSettings expected = Custom();
    const tSettings defaults = DefaultSettings(Area);
    expected.WindowLeft = defaults.WindowLeft;
    expected.WindowTop = defaults.WindowTop;
    expected.WindowWidth = defaults.WindowWidth;
    expected.WindowHeight = defaults.WindowHeight;
    QCOMPARE(loaded.Record, expected); // pages, category, options and digits kept
    QVERIFY(!loaded.WindowRestored && !loaded.Working.StartMaximized);
    QCOMPARE(loaded.Working.CategoryIndex, 14);
    // An unrestored window is the designed default, so the border correction is added: 545 + 4 =
    // 549.
    QCOMPARE(MainWindowGeometry(loaded, 4).Width, 545 + 4); // the default grows as designed
}

// Left and top at -4 with 1288x768, the area plus 4 pixels on every side, is read as maximized.
void TestSettings::maximizedWindowOpensCentred()
{
    tSettings s = Custom();
    s.WindowLeft = -4;
    s.WindowTop = -4;
    s.WindowWidth = 1288;
    s.WindowHeight = 768;
    bool maximized = false;
    // The maximized state is reported through the out parameter, while the stored geometry is
    // replaced by the centred default.
    const auto parsed = ParseSettings(Bytes(s), Area, maximized);
    QVERIFY(parsed && maximized);
    QCOMPARE(parsed->WindowWidth, 545);
    QCOMPARE(parsed->WindowHeight, 323);
    QCOMPARE(parsed->WindowLeft, DefaultSettings(Area).WindowLeft);
    QCOMPARE(parsed->Pages[14].LastValue, 3.25);
    QVERIFY(ApplySettings(*parsed, maximized).StartMaximized);
}

// Each invalid field falls back on its own; valid neighbours and the reserved byte stay.
void TestSettings::outOfRangeFieldsFallBackOneByOne()
{
    tSettings s = Custom();
    s.Category = 20;
    s.Digits = 200;
    // With 32 rows the last valid row is 31, so 32 and 65535 both reset to that page's default
    // row, 1.
    s.Pages[5].SourceUnit = 32; // the mile page has 32 rows
    s.Pages[5].SelectedRow = 65535;
    s.Pages[14].SourceUnit = 437; // last row: kept
    bool maximized = false;
    const auto parsed = ParseSettings(Bytes(s), Area, maximized);
    QVERIFY(parsed);
    QCOMPARE(parsed->Category, 0);
    QCOMPARE(parsed->Digits, 0);
    QCOMPARE(parsed->Pages[5].SourceUnit, 1);
    QCOMPARE(parsed->Pages[5].SelectedRow, 1);
    QCOMPARE(parsed->Pages[14].SourceUnit, 437);
    QCOMPARE(parsed->Reserved, 0x5A);
    QCOMPARE(parsed->WindowWidth, 700);
}

// Non-finite last values reset to the page's default, and column widths wider than the bound reset
// to 161. The largest finite double and a width of exactly 1280 are kept.
void TestSettings::damagedValuesFallBackQuietly()
{
    tSettings s = Custom();
    s.Pages[0].LastValue = std::numeric_limits<double>::quiet_NaN();
    s.Pages[3].LastValue = std::numeric_limits<double>::infinity();
    s.Pages[17].LastValue = -std::numeric_limits<double>::infinity();
    s.Pages[4].LastValue = std::numeric_limits<double>::max(); // finite: kept
    s.Pages[1].ResultColumnWidth = 1281;
    s.Pages[2].ResultColumnWidth = 65535;
    s.Pages[6].ResultColumnWidth = 1280; // as wide as the screen: kept
    bool maximized = false;
    const auto parsed = ParseSettings(Bytes(s), Area, maximized);
    QVERIFY(parsed);
    QCOMPARE(parsed->Pages[0].LastValue, 1.0);
    QCOMPARE(parsed->Pages[3].LastValue, 1.0);
    QCOMPARE(parsed->Pages[17].LastValue, 0.0);
    QCOMPARE(parsed->Pages[4].LastValue, std::numeric_limits<double>::max());
    QCOMPARE(parsed->Pages[1].ResultColumnWidth, 161);
    QCOMPARE(parsed->Pages[2].ResultColumnWidth, 161);
    QCOMPARE(parsed->Pages[6].ResultColumnWidth, 1280);
    QCOMPARE(parsed->Pages[14].LastValue, 3.25);
    // The screen, not the work area, bounds the column when it is known.
    const auto wider = ParseSettings(Bytes(s), Area, maximized, nullptr, 1920);
    QCOMPARE(wider->Pages[1].ResultColumnWidth, 1281);
}

// A save overwrites an existing record and fails, leaving no temporary file, when the parent is a
// file or the target is a folder.
void TestSettings::saveReplacesAtomically()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"k.ini"_qs);
    QVERIFY(SaveSettings(path, DefaultSettings(Area)));
    QVERIFY(SaveSettings(path, Custom()));
    QCOMPARE(LoadSettings(path, Area).Record, Custom());
    Write(dir.filePath(u"file"_qs), {}); // a file where a folder should be made
    QVERIFY(!SaveSettings(dir.filePath(u"file/k.ini"_qs), Custom()));
    QVERIFY(QDir(dir.path()).mkdir(u"taken.ini"_qs)); // a folder in the file's place
    QVERIFY(!SaveSettings(dir.filePath(u"taken.ini"_qs), Custom()));
    // no temporary left behind
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"file"_qs, u"k.ini"_qs}));
    // A folder that cannot be written: the save fails and the old record stays.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool written = SaveSettings(path, DefaultSettings(Area));
    // Write permission is restored before any check, so the temporary folder can still be removed
    // if a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A process that ignores folder permissions can write here, so the failure cannot be observed;
    // the test is skipped.
    if (QFileInfo(dir.path()).isWritable() && written)
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!written);
    QCOMPARE(LoadSettings(path, Area).Record, Custom());
}

void TestSettings::settingsPath()
{
    // The record path is the executable's path with its extension replaced by .ini, or with .ini
    // appended when there is none.
    QCOMPARE(SettingsPathFor(u"/opt/kov/kovrantel"_qs), u"/opt/kov/kovrantel.ini"_qs);
    QCOMPARE(SettingsPathFor(u"C:/Program Files/Kovrantel/Kovrantel.exe"_qs),
             u"C:/Program Files/Kovrantel/Kovrantel.ini"_qs);
}

// The window saved at closing is the window restored at the next start, run
// after run; only the designed default grows by the border correction.
void TestSettings::restoredSizeDoesNotGrowAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"k.ini"_qs);
    const int correction = 4;
    LoadedSettings first = LoadSettings(path, Area); // no file yet
    QVERIFY(!first.WindowRestored);
    // First start with no file: 545x323 grows to 549x327.
    WindowGeometry g = MainWindowGeometry(first, correction);
    QCOMPARE(g.Width, 545 + correction);
    QCOMPARE(g.Height, 323 + correction);
    // Each save and load cycle must give back the same geometry. The correction is applied only
    // when the window is not restored, so repeated runs never add 4 again.
    for (int run = 0; run < 3; ++run) {
        tSettings closing = first.Record;
        closing.WindowLeft = g.Left;
        closing.WindowTop = g.Top;
        closing.WindowWidth = g.Width;
        closing.WindowHeight = g.Height;
        QVERIFY(SaveSettings(path, closing));
        const LoadedSettings next = LoadSettings(path, Area);
        QVERIFY(next.WindowRestored);
        QCOMPARE(MainWindowGeometry(next, correction), g);
    }
    // A maximized record restores the default, which is designed, so it grows.
    tSettings maximized = first.Record;
    // With the default size kept, a left edge of -4 alone is enough for the record to be read as
    // maximized.
    maximized.WindowLeft = -4;
    QVERIFY(SaveSettings(path, maximized));
    const LoadedSettings max = LoadSettings(path, Area);
    QVERIFY(!max.WindowRestored && max.Working.StartMaximized);
    QCOMPARE(MainWindowGeometry(max, correction).Width, 545 + correction);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
