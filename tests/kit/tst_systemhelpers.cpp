// Keyboard layout detection, the control helpers and the standard pictures.
#include "kit/systemhelpers.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeView>
#include <QtTest>

using namespace kovr;

class TestSystemHelpers : public QObject {
    Q_OBJECT
private slots:
    void layoutSources_data();
    void layoutSources();
    void russianLayoutNames_data();
    void russianLayoutNames();
    void sendChar_data();
    void sendChar();
    void sendEnter();
    void stepGauge();
    void firstSelectedIndex_data();
    void firstSelectedIndex();
    void richEditIndents_data();
    void richEditIndents();
    void buttonGlyphs_data();
    void buttonGlyphs();
};

namespace {

// Sample X keyboard query output with layouts us and ru and empty variants, shared by several
// rows.
const char *const XkbRussian = "rules:      evdev\n"
                               "model:      pc105\n"
                               "layout:     us,ru\n"
                               "variant:    ,\n"
                               "options:    grp:alt_shift_toggle\n";

} // namespace

void TestSystemHelpers::layoutSources_data()
{
    QTest::addColumn<QString>("xkbQuery");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("inputLocale");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<bool>("russian");

    // One empty list serves two roles: no Windows list in the sources, and no layouts expected.
    const QStringList none;
    QTest::newRow("nothing known") << ""
                                   << "" << none << "C" << none << false;
    QTest::newRow("x query with Russian") << XkbRussian << "" << none << "C" << QStringList{"us", "ru"} << true;
    // When the X query yields layouts, the defaults file is not used even though it names ru. A
    // German input locale adds nothing either.
    QTest::newRow("x query without Russian") << "rules: evdev\nlayout: de,fr\n"
                                             << "XKBLAYOUT=\"ru\"\n"
                                             << none << "de_DE" << QStringList{"de", "fr"} << false;
    // Blanks around the comma are trimmed. The variant in parentheses is kept as part of the name
    // and still counts as Russian.
    QTest::newRow("x query variant") << "layout:us , ru(phonetic)\n"
                                     << "" << none << "C" << QStringList{"us", "ru(phonetic)"} << true;
    // With an empty X query, the layouts come from XKBLAYOUT in the defaults file, with its quotes
    // removed and the other keys ignored.
    QTest::newRow("x query failed, defaults file")
        << ""
        << "# KEYBOARD CONFIGURATION FILE\nXKBMODEL=\"pc105\"\nXKBLAYOUT=\"us,ru\"\nXKBVARIANT=\",\"\n"
        << none << "C" << QStringList{"us", "ru"} << true;
    QTest::newRow("defaults single quotes") << ""
                                            << "XKBLAYOUT='ua,ru'\n"
                                            << none << "C" << QStringList{"ua", "ru"} << true;
    // Leading blanks before the key are allowed, and the value may be unquoted.
    QTest::newRow("defaults unquoted") << ""
                                       << "  XKBLAYOUT=gb\n"
                                       << none << "C" << QStringList{"gb"} << false;
    // A line starting with # is not read, so no layout is found.
    QTest::newRow("defaults commented out") << ""
                                            << "# XKBLAYOUT=\"ru\"\nXKBMODEL=pc105\n"
                                            << none << "C" << none << false;
    QTest::newRow("defaults empty layout") << ""
                                           << "XKBLAYOUT=\"\"\n"
                                           << none << "C" << none << false;
    // A Russian input locale puts ru in front of the X layouts. A Ukrainian one, in the next row,
    // adds nothing.
    QTest::newRow("input method is Russian") << "layout: us\n"
                                             << "" << none << "ru_RU" << QStringList{"ru", "us"} << true;
    QTest::newRow("input method is Ukrainian") << "layout: us\n"
                                               << "" << none << "uk_UA" << QStringList{"us"} << false;
    // A non-empty Windows list replaces the other sources outright. The result is the list itself
    // even though the X query names ru, so the next row is false without 0419.
    QTest::newRow("Windows list") << XkbRussian << "" << QStringList{"0409", "0419"} << "C"
                                  << QStringList{"0409", "0419"} << true;
    QTest::newRow("Windows list without Russian")
        << XkbRussian << "" << QStringList{"0409", "0422"} << "C" << QStringList{"0409", "0422"} << false;
}

void TestSystemHelpers::layoutSources()
{
    QFETCH(QString, xkbQuery);
    QFETCH(QString, defaults);
    QFETCH(QStringList, listed);
    QFETCH(QString, inputLocale);
    QFETCH(QStringList, layouts);
    QFETCH(bool, russian);
    KeyboardSources sources;
    sources.XkbQuery = xkbQuery;
    sources.KeyboardDefaults = defaults;
    sources.Listed = listed;
    sources.InputLocale = QLocale(inputLocale);
    // The layouts found are fed to HasRussianLayout, so each row checks both the gathering and the
    // Russian test.
    QCOMPARE(ConfiguredLayouts(sources), layouts);
    QCOMPARE(HasRussianLayout(layouts), russian);
}

void TestSystemHelpers::russianLayoutNames_data()
{
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<bool>("russian");
    QTest::newRow("empty") << QStringList{} << false;
    QTest::newRow("plain") << QStringList{"ru"} << true;
    // Matching trims blanks and ignores case.
    QTest::newRow("upper case, blanks") << QStringList{" RU "} << true;
    QTest::newRow("variant") << QStringList{"ru(typewriter)"} << true;
    // A group suffix after a colon is dropped before matching.
    QTest::newRow("group suffix") << QStringList{"us", "ru:2"} << true;
    QTest::newRow("locale name") << QStringList{"ru_RU"} << true;
    // Only the whole name ru matches; a name that merely starts with r or ru does not.
    QTest::newRow("other layouts starting with r") << QStringList{"ro", "rs", "rus", "rupee"} << false;
    QTest::newRow("Ukrainian and Belarusian") << QStringList{"ua", "by"} << false;
    // An eight-digit Windows identifier counts only when its low four digits are 0419. A
    // four-digit one matches on its own, and 04190409 is false because 0419 sits only in the high
    // word.
    QTest::newRow("Windows identifier") << QStringList{"04090409", "04190419"} << true;
    QTest::newRow("Windows short identifier") << QStringList{"0419"} << true;
    QTest::newRow("Windows, Russian only in the high word") << QStringList{"04190409"} << false;
    // Nine us entries plus ru make ten, so ru is the tenth entry and is found. In the next row it
    // is the eleventh and lies past the ten that are examined.
    QStringList ten(9, QStringLiteral("us"));
    QTest::newRow("tenth is examined") << (ten + QStringList{"ru"}) << true;
    QStringList eleven(10, QStringLiteral("us"));
    QTest::newRow("eleventh is ignored") << (eleven + QStringList{"ru"}) << false;
}

void TestSystemHelpers::russianLayoutNames()
{
    QFETCH(QStringList, layouts);
    QFETCH(bool, russian);
    QCOMPARE(HasRussianLayout(layouts), russian);
}

void TestSystemHelpers::sendChar_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("latin") << ""
                           << "abZ"
                           << "abZ";
    QTest::newRow("cyrillic") << ""
                              << "жЖёЁщ"
                              << "жЖёЁщ";
    QTest::newRow("digits and signs") << ""
                                      << "0)1!\"№;%:?*("
                                      << "0)1!\"№;%:?*(";
    QTest::newRow("space") << "a"
                           << " b"
                           << "a b";
    // Each backspace deletes the character before the cursor: мир becomes ми, then м, then ма.
    QTest::newRow("backspace") << "мир"
                               << "\b\bа"
                               << "ма";
    // A backspace in an empty field leaves it empty.
    QTest::newRow("backspace on empty") << ""
                                        << "\b"
                                        << "";
}

// Each character arrives as if typed, and is in place when SendChar returns.
void TestSystemHelpers::sendChar()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QLineEdit edit(start);
    // The cursor is put at the end of the start text so typed characters append rather than insert
    // at the front.
    edit.setCursorPosition(start.size());
    for (QChar ch : typed)
        SendChar(&edit, ch);
    // The text is compared straight after the calls, with no event loop run, so SendChar must
    // deliver each character synchronously.
    QCOMPARE(edit.text(), text);
}

void TestSystemHelpers::sendEnter()
{
    QLineEdit edit(QStringLiteral("abc"));
    QSignalSpy entered(&edit, &QLineEdit::returnPressed);
    // Carriage return acts as Enter. It fires returnPressed once and inserts nothing into the
    // text.
    SendChar(&edit, QChar(13));
    QCOMPARE(entered.size(), 1);
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    SendChar(nullptr, QChar(u'x')); // no target: nothing happens
}

void TestSystemHelpers::stepGauge()
{
    QProgressBar gauge;
    gauge.setRange(0, 3);
    // reset leaves the value below the minimum, yet the first step lands on 1, so a reset gauge
    // steps as if it were at 0.
    gauge.reset();
    StepGauge(&gauge);
    QCOMPARE(gauge.value(), 1);
    StepGauge(&gauge);
    StepGauge(&gauge);
    QCOMPARE(gauge.value(), 3);
    // Stepping past the maximum keeps the value at the maximum.
    StepGauge(&gauge); // past the end it stays full
    QCOMPARE(gauge.value(), 3);
}

void TestSystemHelpers::firstSelectedIndex_data()
{
    // x holds the column and y the row, so {0, 3} selects row 3 of column 0.
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) selected, in this order
    QTest::addColumn<int>("first");
    QTest::newRow("none") << QList<QPoint>{} << -1;
    QTest::newRow("first row") << QList<QPoint>{{0, 0}} << 0;
    QTest::newRow("one row") << QList<QPoint>{{0, 3}} << 3;
    // The order of selection does not matter; the lowest selected top-level row, 1, is returned.
    QTest::newRow("later selected first") << QList<QPoint>{{0, 4}, {0, 1}, {0, 2}} << 1;
    // A cell selected only in column 1 still makes its row count.
    QTest::newRow("second column only") << QList<QPoint>{{1, 2}} << 2;
}

void TestSystemHelpers::firstSelectedIndex()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, first);
    QStandardItemModel model(5, 2);
    QTreeView view;
    // With no model set on the view, the result is -1.
    QCOMPARE(FirstSelectedIndex(&view), -1); // no model yet
    view.setModel(&model);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("a")));
    // A selected child row does not count: only top-level rows are the list's.
    model.item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
    // The child row is selected in every row of this test. The "none" case still expects -1, which
    // proves child rows are not counted.
    view.selectionModel()->select(model.index(0, 0, model.index(0, 0)), QItemSelectionModel::Select);
    for (const QPoint &cell : cells)
        view.selectionModel()->select(model.index(cell.y(), cell.x()), QItemSelectionModel::Select);
    QCOMPARE(FirstSelectedIndex(&view), first);
    QCOMPARE(FirstSelectedIndex(nullptr), -1);
}

void TestSystemHelpers::richEditIndents_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("pxFirst");
    QTest::addColumn<int>("pxLeft");
    QTest::addColumn<int>("pxRight");
    // The factor is pixels per point. The first indent is rounded on its own, and the right indent
    // likewise. For 3 9 6 at 96 dpi: 3 × 4/3 = 4, 9 × 4/3 − 4 = 8, and 6 × 4/3 = 8.
    QTest::newRow("96 dpi, 2 2 2") << 96 / 72.0 << 2 << 2 << 2 << 3 << 0 << 3;
    QTest::newRow("96 dpi, 3 9 6") << 96 / 72.0 << 3 << 9 << 6 << 4 << 8 << 8;
    QTest::newRow("72 dpi") << 1.0 << 5 << 7 << 1 << 5 << 2 << 1;
    // Halves round to the even neighbour. First 1.5 gives 2 and right 4.5 gives 4, while left 1.5
    // − 2 = −0.5 gives 0.
    QTest::newRow("108 dpi, ties to even") << 1.5 << 1 << 1 << 3 << 2 << 0 << 4;
    // Left is rounded after the rounded first indent is taken off:
    // 1.5 - 3 = -1.5 gives -2, where 2 - 3 would give -1.
    QTest::newRow("108 dpi, left after first") << 1.5 << 2 << 1 << 0 << 3 << -2 << 0;
    // First 2.5 gives 2, left 2.5 − 2 = 0.5 gives 0, and right 7.5 gives 8, all to the even
    // neighbour.
    QTest::newRow("180 dpi, ties") << 2.5 << 1 << 1 << 3 << 2 << 0 << 8;
    QTest::newRow("zero") << 96 / 72.0 << 0 << 0 << 0 << 0 << 0 << 0;
}

void TestSystemHelpers::richEditIndents()
{
    QFETCH(double, factor);
    QFETCH(int, first);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, pxFirst);
    QFETCH(int, pxLeft);
    QFETCH(int, pxRight);
    // The parentheses keep the braced initializer's commas from splitting the macro's arguments.
    QCOMPARE(RichEditIndents(factor, first, left, right), (ParagraphIndents{pxFirst, pxLeft, pxRight}));
}

void TestSystemHelpers::buttonGlyphs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QColor>("colour"); // what the middle of the glyph leans to
    // Only the Cross and Tick kinds load a picture. Kinds 1, 8 and −1 give a null icon.
    QTest::newRow("BBABORT") << int(ButtonGlyph::Cross) << true << QColor(Qt::red);
    QTest::newRow("BBYES") << int(ButtonGlyph::Tick) << true << QColor(Qt::green);
    QTest::newRow("kind 1") << 1 << false << QColor();
    QTest::newRow("kind 8") << 8 << false << QColor();
    QTest::newRow("negative") << -1 << false << QColor();
}

void TestSystemHelpers::buttonGlyphs()
{
    QFETCH(int, kind);
    QFETCH(bool, exists);
    QFETCH(QColor, colour);
    const QIcon icon = LoadButtonGlyph(ButtonGlyph(kind));
    QCOMPARE(!icon.isNull(), exists);
    if (!exists)
        return;
    // The same icon is drawn at GlyphSize in Normal and Disabled modes, and the two images must
    // differ.
    const QImage normal = icon.pixmap(GlyphSize, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(GlyphSize, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(GlyphSize, GlyphSize));
    QVERIFY(normal != disabled);
    // The coloured strokes: mostly the named colour when enabled, grey when disabled.
    int coloured = 0, saturatedDisabled = 0;
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x) {
            const QColor n = normal.pixelColor(x, y);
            // A pixel counts when it is nearly opaque, strongly saturated, and within 40 degrees
            // of hue of the expected colour (red is 0, green 120).
            if (n.alpha() > 200 && n.hsvSaturation() > 150 && qAbs(n.hsvHue() - colour.hsvHue()) < 40)
                ++coloured;
            const QColor d = disabled.pixelColor(x, y);
            // Any visible pixel with saturation above 40 in the disabled image counts as colour
            // that was not greyed.
            if (d.alpha() > 0 && d.hsvSaturation() > 40)
                ++saturatedDisabled;
        }
    // At least 12 strongly coloured pixels must appear, and the disabled image must have none.
    QVERIFY2(coloured >= 12, qPrintable(QString::number(coloured)));
    QCOMPARE(saturatedDisabled, 0);
}

QTEST_MAIN(TestSystemHelpers)
#include "tst_systemhelpers.moc"
