// The search scan over the selector texts, the history rule, the result rows
// and where the on-screen keyboard opens.
#include "core/catalogue/catalogue.h"
#include "core/layout/layout.h"
#include "core/lookup/altnames.h"
#include "core/search/search.h"

#include "laidoutpages.h"

#include <QTest>

using namespace kovr;

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void findButtonRule_data();
    void findButtonRule();
    void matching_data();
    void matching();
    void scanVisitsEveryRowInPageOrder();
    void history_data();
    void history();
    void resultRows();
    void keyboardPlace_data();
    void keyboardPlace();

private:
    // The laid-out pages every scan reads; the tests also call Rows and Text on them to build the
    // expected hits.
    LaidOutPages pages;
};

void TestSearch::findButtonRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // The Find button needs at least two characters, at least one of them not a blank.
    QTest::newRow("empty") << u""_qs << false;
    QTest::newRow("one letter") << u"м"_qs << false;
    QTest::newRow("two blanks") << u"  "_qs << false;
    QTest::newRow("blank and letter") << u" м"_qs << true;
    QTest::newRow("letter and blank") << u"м "_qs << true;
    QTest::newRow("two letters") << u"пу"_qs << true;
}

void TestSearch::findButtonRule()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QCOMPARE(CanSearch(text), enabled);
}

void TestSearch::matching_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("unit"); // a piece of a selector text that must (not) be found
    QTest::addColumn<bool>("found");
    // Case does not matter, but ё and е stay distinct in both directions, and blanks count as
    // characters that must match.
    QTest::newRow("Метр in any case") << u"МЕТР"_qs << int(Category::Size) << u"Километр"_qs << true;
    QTest::newRow("метр on the miles page") << u"метр"_qs << int(Category::SizeD) << u"Километр [км]"_qs << true;
    QTest::newRow("ё finds ё") << u"чёрт"_qs << int(Category::Piece) << u"«Чёртова»"_qs << true;
    QTest::newRow("е misses ё") << u"черт"_qs << int(Category::Piece) << u"«Чёртова»"_qs << false;
    QTest::newRow("ё misses е") << u"мётр"_qs << int(Category::Size) << u"Метр"_qs << false;
    QTest::newRow("blank kept") << u" [м"_qs << int(Category::SizeD) << u"Метр [м]"_qs << true;
    QTest::newRow("blank kept, no blank in text") << u"р[м"_qs << int(Category::SizeD) << u"Метр [м]"_qs << false;
    QTest::newRow("пуд") << u"пуд"_qs << int(Category::Mass) << u"Пуд"_qs << true;
    // Variant spellings find the catalogue's, as a piece of a name too.
    QTest::newRow("квинкункс, volume") << u"квинкункс"_qs << int(Category::Bulk) << u"Квинкунс"_qs << true;
    QTest::newRow("квинкункс, mass") << u"Квинкункс"_qs << int(Category::Mass) << u"Квинкунс"_qs << true;
    QTest::newRow("септункс") << u"септункс"_qs << int(Category::Mass) << u"Септунс"_qs << true;
    QTest::newRow("деункс") << u"деункс"_qs << int(Category::Bulk) << u"Деунс"_qs << true;
    // A piece of a variant spelling still finds the catalogue's name, and a variant finds only the
    // name it stands for.
    QTest::newRow("piece of a variant") << u"кункс"_qs << int(Category::Bulk) << u"Квинкунс"_qs << true;
    QTest::newRow("unified spelling still") << u"квинкунс"_qs << int(Category::Bulk) << u"Квинкунс"_qs << true;
    QTest::newRow("variant finds no other name") << u"деункс"_qs << int(Category::Bulk) << u"Квинкунс"_qs << false;
}

void TestSearch::matching()
{
    QFETCH(QString, typed);
    QFETCH(int, category);
    QFETCH(QString, unit);
    QFETCH(bool, found);
    // ScanSelectors takes text that is already lowered, so each typed string goes through
    // SearchLower first.
    const std::vector<SearchHit> hits = ScanSelectors(pages, SearchLower(typed));
    // A row passes if any hit lies in the row's category and its text contains the unit piece.
    const bool has = std::any_of(hits.begin(), hits.end(), [&](const SearchHit &h) {
        return UnitRef::Unpack(h.Ref).Category == category && h.Text.contains(unit);
    });
    QCOMPARE(has, found);
    // Every hit holds the text, as written or in a variant spelling.
    for (const SearchHit &h : hits) {
        // Replacing each catalogue spelling with its variant lets a hit found through a variant
        // show the typed text; every hit must contain it in one of the two forms.
        QString variants = SearchLower(h.Text);
        for (const SpellingVariant &v : SpellingVariants())
            variants.replace(QString::fromUtf16(v.Catalogue), QString::fromUtf16(v.Variant));
        QVERIFY2(SearchLower(h.Text).contains(SearchLower(typed)) || variants.contains(SearchLower(typed)),
                 qPrintable(h.Text));
    }
}

void TestSearch::scanVisitsEveryRowInPageOrder()
{
    int steps = 0;
    // The callback runs once per row scanned, not once per hit, and that count must equal
    // SearchTotal.
    const std::vector<SearchHit> hits = ScanSelectors(pages, u"метр"_qs, [&steps] { ++steps; });
    QCOMPARE(steps, 2073);
    QCOMPARE(SearchTotal(), 2073);
    // Every row holding the text, once per page, categories 0 to 19 and rows in order.
    std::vector<SearchHit> expected;
    for (const Category k : AllCategories)
        for (int row = 0; row < pages.Rows(k); ++row)
            if (pages.Text(k, row).toLower().contains(u"метр"_qs))
                expected.push_back({pages.Text(k, row), UnitRef::Of(k, row).Pack()});
    QVERIFY(hits == expected);
    QSet<Category> categories;
    for (const SearchHit &h : hits)
        categories.insert(UnitRef::Unpack(h.Ref).Page());
    // The hits must come from several pages, among them Size, SizeD and Area.
    QVERIFY(categories.contains(Category::Size) && categories.contains(Category::SizeD) &&
            categories.contains(Category::Area));
    QVERIFY(categories.size() > 5);
}

void TestSearch::history_data()
{
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QStringList>("history");
    // The newest search goes first. An entry equal to an older one when case is ignored and ё is
    // read as е replaces it in its newer form, while a trailing blank makes a different entry.
    QTest::newRow("newest first") << QStringList{u"пуд"_qs, u"ведро"_qs} << QStringList{u"ведро"_qs, u"пуд"_qs};
    QTest::newRow("case: newer form wins") << QStringList{u"Литр"_qs, u"литр"_qs} << QStringList{u"литр"_qs};
    QTest::newRow("ё as е: newer form wins")
        << QStringList{u"объём"_qs, u"пуд"_qs, u"ОБЪЕМ"_qs} << QStringList{u"ОБЪЕМ"_qs, u"пуд"_qs};
    QTest::newRow("blanks count") << QStringList{u"пуд"_qs, u"пуд "_qs} << QStringList{u"пуд "_qs, u"пуд"_qs};
}

void TestSearch::history()
{
    QFETCH(QStringList, searched);
    QFETCH(QStringList, history);
    QStringList kept;
    for (const QString &text : searched)
        AddToHistory(kept, text);
    QCOMPARE(kept, history);
}

void TestSearch::resultRows()
{
    int grouped = 0;
    // Finds the first Size row that belongs to a group; the loop has no bound, so such a row must
    // exist.
    while (!GroupOfRow(Category::Size, grouped))
        ++grouped;
    const std::vector<SearchHit> hits = {
        {u"Метр [м]"_qs, UnitRef::Of(Category::Size, 0).Pack()},
        {u"Аршин"_qs, UnitRef::Of(Category::Size, grouped).Pack()},
        {u"Гран"_qs, UnitRef::Of(Category::Mass0, 0).Pack()},
        {u"Десть"_qs, UnitRef::Of(Category::Paper, 1).Pack()},
    };
    // Hits of one category share one heading row placed before them, so four hits in three
    // categories make 4 + 3 = 7 rows.
    const std::vector<ResultRow> rows = ResultRows(hits);
    QCOMPARE(rows.size(), size_t(7));
    const bool headings[] = {true, false, false, true, false, true, false};
    for (size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].Heading, headings[i]);
    QCOMPARE(rows[0].Text, u"Длина и расстояние"_qs);
    // Heading rows carry OverflowMarker as their data and no picture (-1); hit rows carry their
    // packed reference and are indented by eight blanks.
    QCOMPARE(rows[0].Data, OverflowMarker);
    QCOMPARE(int(rows[0].Image), -1);
    QCOMPARE(rows[1].Text, u"        Метр [м]"_qs);
    QCOMPARE(rows[1].Data, hits[0].Ref);
    // Four blanks: the caption's three and its "*"; "^" stays.
    QCOMPARE(rows[3].Text, u"Масса (вес)    Аптекарские и Тройские"_qs);
    QCOMPARE(rows[5].Text, u"Меры счёта ^бумаги"_qs);
    QCOMPARE(rows[6].Text, u"        Десть"_qs);
    // A grouped unit shows its group's picture, an ungrouped one none.
    QCOMPARE(int(rows[1].Image),
             UnitRef::Of(Category::Size, 0).Image == NoImage ? -1 : int(UnitRef::Of(Category::Size, 0).Image));
    QVERIFY(int(rows[2].Image) >= 0);
    QCOMPARE(int(rows[2].Image), int(UnitRef::Of(Category::Size, grouped).Image));
    QCOMPARE(int(rows[6].Image), -1);
}

void TestSearch::keyboardPlace_data()
{
    QTest::addColumn<int>("dialogLeft");
    QTest::addColumn<int>("dialogTop");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Dialog 361 x 120, keyboard 448 x 175, work area 1280 x 760.
    QTest::newRow("room below") << 600 << 100 << 600 + 361 - 448 << 220;
    // 600 + 120 + 175 = 895 passes 760, so the keyboard goes above: 600 - 175 = 425.
    QTest::newRow("no room below: above") << 600 << 600 << 600 + 361 - 448 << 600 - 175;
    // A dialog top of 465 leaves exactly 465 + 120 + 175 = 760, which still counts as room below.
    QTest::newRow("exactly fits below") << 600 << 760 - 175 - 120 << 513 << 760 - 175;
    // 20 + 361 - 448 = -67 is clamped to the area's left edge.
    QTest::newRow("left edge clamps to 0") << 20 << 100 << 0 << 220;
}

void TestSearch::keyboardPlace()
{
    QFETCH(int, dialogLeft);
    QFETCH(int, dialogTop);
    QFETCH(int, x);
    QFETCH(int, y);
    // The arguments are the work area, the dialog's position and size, then the keyboard's size.
    const Point p = KeyboardPlace(WorkArea{0, 0, 1280, 760}, dialogLeft, dialogTop, 361, 120, 448, 175);
    QCOMPARE(p.X, x);
    QCOMPARE(p.Y, y);
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
