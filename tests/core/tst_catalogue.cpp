// The catalogue's structure: categories, captions, groups, unit identities,
// display rules, and the checked facts about individual rows.
#include "core/catalogue/catalogue.h"
#include "core/layout/layout.h"
#include "core/lookup/unitlookup.h"
#include "core/search/search.h"
#include "facts/facts.h"
#include "facts/nearest.h"
#include "laidoutpages.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace kovr;

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void defaultRowsOfTheRecord();
    void categories_data();
    void categories();
    void rowsAreWellFormed();
    void captionsAndCategoryRefs();
    void notationGroups();
    void groupRanges();
    void derivedLayoutMatchesTheWrittenOne();
    void rowBandsKeepTheirRows();
    void unitRefs();
    void temperatureScaleNames();
    void shortTableRules_data();
    void shortTableRules();
    void ruleAssignmentOnPageNotes();
    void pageStructure();
    void facts();
    void nearestDoubleCheck_data();
    void nearestDoubleCheck();
    void factorsAreNearestToDefinitions();
    void oneUnitOneValue();
    void partsOfOtherUnits();
    void noLatinLetterInsideRussianWord();
    void prefixedSecondsAnswerToTheirSymbols();
};

void TestCatalogue::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("baseRow");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QList<int>>("unitRows"); // every row whose factor is exactly 1

    struct Row {
        const char *key;
        int rows, base;
        const char *name;
        QList<int> ones;
    };
    const Row rows[CategoryCount] = {
        {"Time", 81, 13, "Секунда*[с]", {13}},
        {"Money", 17, 4, "Копейка", {4}},
        {"Size", 368, 20, "Метр [м]", {20}},
        {"SizeA", 40, 2, "Метр [м]", {2}},
        {"SizeB", 97, 2, "Метр  [м]", {2}},
        {"SizeD", 32, 1, "Метр [м]", {1}},
        {"SizeC", 104, 2, "Метр [м]", {2}},
        {"Sound", 3, 0, "Бел*[Б]", {0}},
        {"Comp", 57, 2, "Байт", {2, 3}},
        {"Mass", 278, 20, "Килограмм*[кг]", {20}},
        {"Mass0", 117, 2, "Килограмм [кг]", {2}},
        {"MassA", 43, 2, "Килограмм [кг]", {2}},
        {"Paper", 6, 0, "Лист", {0}},
        {"Piece", 9, 0, "Штука", {0}},
        {"Bulk", 438, 20, "Литр*[л]", {20, 23, 365, 370, 387}},
        {"Area", 146, 3, "Метр ^2", {3, 7}},
        {"Speed", 52, 8, "Метр в*секунду [м/с]", {8}},
        {"Temp", 11, -1, "Градус Цельсия", {}},
        {"Graph", 143, 1, "Миллиметр*[мм]", {1}},
        {"Angle", 31, 2, "Градус", {2}},
    };
    for (int c = 0; c < CategoryCount; ++c)
        QTest::newRow(rows[c].key) << c << QString::fromLatin1(rows[c].key) << rows[c].rows << rows[c].base
                                   << QString::fromUtf8(rows[c].name) << rows[c].ones;
}

void TestCatalogue::categories()
{
    QFETCH(int, category);
    QFETCH(QString, key);
    QFETCH(int, rows);
    QFETCH(int, baseRow);
    QFETCH(QString, baseName);
    QFETCH(QList<int>, unitRows);
    const Category page = CategoryAt(category);
    QCOMPARE(QString::fromLatin1(CategoryInfoOf(page).Key), key);
    QCOMPARE(RowCount(page), rows);
    QCOMPARE(CategoryInfoOf(page).BaseRow, baseRow);
    QCOMPARE(RowName(page, std::max(baseRow, 0)), baseName);
    const auto table = CategoryTable(page);
    if (page == Category::Temp) {
        QVERIFY(table.empty());
        return;
    }
    QCOMPARE(int(table.size()), rows);
    QList<int> ones;
    for (int r = 0; r < rows; ++r)
        if (table[size_t(r)].Value == 1.0)
            ones << r;
    QCOMPARE(ones, unitRows);
}

void TestCatalogue::rowsAreWellFormed()
{
    int total = 0;
    for (const Category c : AllCategories) {
        QSet<QString> names;
        for (int r = 0; r < RowCount(c); ++r, ++total) {
            const QString name = RowName(c, r);
            const QString where = QStringLiteral("%1/%2 %3").arg(Index(c)).arg(r).arg(name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(!names.contains(name), qPrintable(where + u" repeated"_qs));
            names.insert(name);
            QVERIFY2(name.count(u'*') <= 1, qPrintable(where));
            if (c != Category::Temp) {
                const double v = CategoryTable(c)[size_t(r)].Value;
                QVERIFY2(std::isfinite(v) && v > 0, qPrintable(where));
            }
        }
    }
    QCOMPARE(total, 2073);
    QVERIFY(RowName(CategoryAt(0), 81).isEmpty() && RowName(CategoryAt(20), 0).isEmpty() &&
            RowName(CategoryAt(-1), 0).isEmpty());
    QVERIFY(CategoryTable(CategoryAt(20)).empty());
}

void TestCatalogue::captionsAndCategoryRefs()
{
    QCOMPARE(QString::fromUtf8(CategoryCaptions[3]), u"Длина и расстояние   *Дюйм"_qs);
    QCOMPARE(QString::fromUtf8(CategoryCaptions[13]), u"Меры счёта ^предметов (штучных)"_qs);
    QCOMPARE(CategoryRef::Of(Category::Piece).Mark, -12);
    QCOMPARE(CategoryRef::Of(Category::SizeA).Mark, 22);
    for (int c = 0; c < CategoryCount; ++c) {
        const QString caption = QString::fromUtf8(CategoryCaptions[c]);
        const int32_t packed = CategoryRef::Of(CategoryAt(c)).Pack();
        QVERIFY(caption.count(u'*') + caption.count(u'^') <= 1);
        if (caption.contains(u'*'))
            QVERIFY2(packed > 65535, qPrintable(caption));
        else if (caption.contains(u'^'))
            QVERIFY2(packed < 0, qPrintable(caption));
        else
            QVERIFY2(packed == c && packed <= 19, qPrintable(caption));
        const CategoryRef back = CategoryRef::Unpack(packed);
        QCOMPARE(back.Category, c);
        QCOMPARE(back.Mark, CategoryRef::Of(CategoryAt(c)).Mark);
    }
}

void TestCatalogue::notationGroups()
{
    QSet<QString> codes;
    QSet<int> images;
    for (const tNotationData &g : NotationGroups) {
        codes.insert(QString::fromLatin1(g.MenuCode));
        images.insert(int(g.Image));
    }
    QCOMPARE(codes.size(), NotationGroupCount);
    QCOMPARE(images.size(), NotationGroupCount);
    QCOMPARE(NotationGroups[0].Image, ImageId::FlagChina);
    QCOMPARE(QString::fromUtf8(NotationGroups[12].Name), u"Русская система мер"_qs);
    QCOMPARE(NotationGroups[12].Image, ImageId::FlagRussia);
    QCOMPARE(QString::fromLatin1(NotationGroups[16].MenuCode), u"__"_qs);
    QCOMPARE(NotationGroups[23].Image, ImageId::Gear);
    // the names keep their picture files' numbers, which packed refs store
    QCOMPARE((std::array{int(ImageId::FlagChina), int(ImageId::FlagRussia), int(ImageId::Gear)}),
             (std::array{25, 18, 14}));
    QCOMPARE(QString::fromUtf8(NotationGroups[24].Name), u"Применяемые в науке"_qs);
    // solid, like "Древнегреческие" and "Древнеримские"
    QCOMPARE(QString::fromUtf8(NotationGroups[7].Name), u"Древнееврейские"_qs);
    // The enum names the groups by their menu codes.
    const std::pair<NotationGroup, const char *> codesByName[] = {
        {NotationGroup::CN, "CN"},       {NotationGroup::DE, "DE"},        {NotationGroup::EG, "EG"},
        {NotationGroup::ES, "ES"},       {NotationGroup::FR, "FR"},        {NotationGroup::GR, "GR"},
        {NotationGroup::HK, "HK"},       {NotationGroup::IL, "IL"},        {NotationGroup::IT, "IT"},
        {NotationGroup::JP, "JP"},       {NotationGroup::PS, "PS"},        {NotationGroup::PT, "PT"},
        {NotationGroup::RU, "RU"},       {NotationGroup::TH, "TH"},        {NotationGroup::UK, "UK"},
        {NotationGroup::US, "US"},       {NotationGroup::Biblical, "__"},  {NotationGroup::Astronomy, "_A"},
        {NotationGroup::BA, "BA"},       {NotationGroup::BV, "BV"},        {NotationGroup::Marine, "_F"},
        {NotationGroup::Medieval, "_W"}, {NotationGroup::Antiquity, "_X"}, {NotationGroup::Engineering, "_Y"},
        {NotationGroup::Science, "_Z"},
    };
    QCOMPARE(int(std::size(codesByName)), NotationGroupCount);
    for (const auto &[group, code] : codesByName)
        QCOMPARE(QString::fromLatin1(Notation(group).MenuCode), QString::fromLatin1(code));
}

void TestCatalogue::groupRanges()
{
    QSet<NotationGroup> used;
    for (const Category c : AllCategories) {
        // Rows of one group are contiguous and follow the general rows.
        QSet<std::optional<NotationGroup>> closed;
        std::optional<NotationGroup> previous;
        for (int r = 0; r < RowCount(c); ++r) {
            const std::optional<NotationGroup> g = GroupOfRow(c, r);
            if (g != previous) {
                QVERIFY2(!g || !closed.contains(g), qPrintable(QStringLiteral("%1/%2").arg(Index(c)).arg(r)));
                QVERIFY2(!(previous && !g), "no ungrouped row after the groups");
                closed.insert(previous);
                previous = g;
            }
            if (g) {
                used.insert(*g);
                QVERIFY(CategoryInfoOf(c).HasGroups);
                QCOMPARE(FirstRowOfGroup(c, *g) <= r, true);
            }
        }
    }
    QVERIFY(!used.contains(NotationGroup::US) && !used.contains(NotationGroup::Medieval));
    QCOMPARE(used.size(), NotationGroupCount - 2);
    QCOMPARE(FirstRowOfGroup(Category::Size, NotationGroup::RU), 65);
    QCOMPARE(RowName(Category::Size, 65), u"Аршин"_qs);
    QCOMPARE(FirstRowOfGroup(Category::Bulk, NotationGroup::IL), 427);
    QCOMPARE(FirstRowOfGroup(Category::Money, NotationGroup::RU), -1);
    QCOMPARE(GroupOfRow(Category::Size, 64), NotationGroup::Marine);
    QCOMPARE(GroupOfRow(Category::Size, 22), std::nullopt);
    QCOMPARE(GroupOfRow(Category::Speed, 51), NotationGroup::BA);
}

// Row positions are stored in settings and name the search's results, so the
// counts and group ranges derived from the tables must stay where the former
// hand-written lists put them.
void TestCatalogue::derivedLayoutMatchesTheWrittenOne()
{
    struct Page {
        int Rows, BaseRow;
        bool HasGroups;
    };
    const Page pages[CategoryCount] = {
        {81, 13, true},  {17, 4, false},  {368, 20, true}, {40, 2, false},  {97, 2, false},
        {32, 1, false},  {104, 2, false}, {3, 0, false},   {57, 2, false},  {278, 20, true},
        {117, 2, false}, {43, 2, false},  {6, 0, false},   {9, 0, false},   {438, 20, true},
        {146, 3, true},  {52, 8, true},   {11, -1, false}, {143, 1, false}, {31, 2, false},
    };
    struct Range {
        int Category, First, Last, Group;
    };
    const Range ranges[] = {
        {0, 45, 60, 17},   {0, 61, 63, 24},    {0, 64, 65, 23},    {0, 66, 66, 20},   {0, 67, 68, 12},
        {0, 69, 69, 14},   {0, 70, 72, 7},     {0, 73, 80, 22},

        {2, 23, 33, 17},   {2, 34, 34, 23},    {2, 35, 46, 24},    {2, 47, 64, 20},   {2, 65, 136, 12},
        {2, 137, 190, 18}, {2, 191, 206, 4},   {2, 207, 225, 3},   {2, 226, 236, 11}, {2, 237, 247, 0},
        {2, 248, 250, 6},  {2, 251, 257, 13},  {2, 258, 269, 9},   {2, 270, 275, 10}, {2, 276, 290, 5},
        {2, 291, 318, 8},  {2, 319, 343, 2},   {2, 344, 356, 7},   {2, 357, 367, 16},

        {9, 28, 29, 17},   {9, 30, 38, 24},    {9, 39, 67, 12},    {9, 68, 152, 18},  {9, 153, 154, 4},
        {9, 155, 168, 3},  {9, 169, 177, 11},  {9, 178, 181, 1},   {9, 182, 191, 0},  {9, 192, 197, 6},
        {9, 198, 215, 13}, {9, 216, 220, 9},   {9, 221, 228, 5},   {9, 229, 248, 8},  {9, 249, 254, 2},
        {9, 255, 271, 7},  {9, 272, 277, 16},

        {14, 50, 204, 12}, {14, 205, 300, 18}, {14, 301, 310, 4},  {14, 311, 329, 3}, {14, 330, 347, 11},
        {14, 348, 359, 1}, {14, 360, 365, 0},  {14, 366, 372, 13}, {14, 373, 379, 9}, {14, 380, 389, 10},
        {14, 390, 399, 5}, {14, 400, 420, 8},  {14, 421, 426, 2},  {14, 427, 437, 7},

        {15, 9, 10, 24},   {15, 11, 25, 12},   {15, 26, 36, 18},   {15, 37, 41, 4},   {15, 42, 60, 3},
        {15, 61, 70, 11},  {15, 71, 79, 0},    {15, 80, 82, 13},   {15, 83, 92, 9},   {15, 93, 96, 5},
        {15, 97, 113, 8},  {15, 114, 122, 19}, {15, 123, 137, 2},  {15, 138, 145, 7},

        {16, 12, 18, 17},  {16, 19, 36, 24},   {16, 37, 39, 23},   {16, 40, 42, 20},  {16, 43, 51, 18},
    };
    int total = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const QByteArray where = QByteArray::number(c);
        QVERIFY2(RowCount(CategoryAt(c)) == pages[c].Rows, where);
        QVERIFY2(CategoryInfoOf(CategoryAt(c)).BaseRow == pages[c].BaseRow, where);
        QVERIFY2(CategoryInfoOf(CategoryAt(c)).HasGroups == pages[c].HasGroups, where);
        total += pages[c].Rows;
        for (int g = 0; g < NotationGroupCount; ++g) {
            int first = -1;
            for (const Range &range : ranges)
                if (range.Category == c && range.Group == g)
                    first = range.First;
            QVERIFY2(FirstRowOfGroup(CategoryAt(c), NotationGroup(g)) == first, where + '/' + QByteArray::number(g));
        }
        for (int r = 0; r < pages[c].Rows; ++r) {
            int group = -1;
            for (const Range &range : ranges)
                if (range.Category == c && r >= range.First && r <= range.Last)
                    group = range.Group;
            const auto derived = GroupOfRow(CategoryAt(c), r);
            QVERIFY2((derived ? int(*derived) : -1) == group, where + '/' + QByteArray::number(r));
        }
    }
    QCOMPARE(total, 2073);
}

// The rows the name layout treats on its own, as they were written by number
// before the tables marked them; the width references in the order the layout
// takes them (Time's three widths, Bulk's two).
void TestCatalogue::rowBandsKeepTheirRows()
{
    struct Band {
        Category Page;
        RowBand Kind;
        int First, Last;
    };
    const Band bands[] = {
        {Category::Time, RowBand::Aligned, 1, 10},         {Category::Time, RowBand::Aligned, 36, 38},
        {Category::Time, RowBand::Aligned, 43, 44},        {Category::Time, RowBand::HeadAligned, 45, 48},
        {Category::Size, RowBand::SymbolAligned, 0, 22},   {Category::Size, RowBand::MetricPair, 21, 22},
        {Category::SizeA, RowBand::SymbolAligned, 0, 2},   {Category::SizeB, RowBand::SymbolAligned, 0, 3},
        {Category::SizeC, RowBand::SymbolAligned, 0, 2},   {Category::SizeD, RowBand::SymbolAligned, 0, 2},
        {Category::MassA, RowBand::SymbolAligned, 0, 2},   {Category::Mass0, RowBand::SymbolAligned, 0, 2},
        {Category::Mass0, RowBand::Default, 1, 1},         {Category::Mass, RowBand::ThreeColumn, 0, 27},
        {Category::Graph, RowBand::Spaced, 0, 1},          {Category::Comp, RowBand::Aligned, 0, 3},
        {Category::Comp, RowBand::Aligned, 10, 56},        {Category::Area, RowBand::Aligned, 5, 6},
        {Category::Bulk, RowBand::Aligned, 0, 26},         {Category::Bulk, RowBand::ColonSelector, 110, 120},
        {Category::Bulk, RowBand::ParenAligned, 427, 437}, {Category::Speed, RowBand::Compound, 0, 11},
        {Category::Speed, RowBand::Unbracketed, 37, 39},   {Category::Comp, RowBand::WidthReference, 33, 33},
        {Category::Time, RowBand::WidthReference, 6, 6},   {Category::Time, RowBand::WidthReference, 38, 38},
        {Category::Time, RowBand::WidthReference, 43, 43}, {Category::Size, RowBand::WidthReference, 6, 6},
        {Category::SizeA, RowBand::WidthReference, 0, 0},  {Category::SizeB, RowBand::WidthReference, 0, 0},
        {Category::SizeC, RowBand::WidthReference, 0, 0},  {Category::SizeD, RowBand::WidthReference, 0, 0},
        {Category::Mass0, RowBand::WidthReference, 0, 0},  {Category::MassA, RowBand::WidthReference, 2, 2},
        {Category::Area, RowBand::WidthReference, 6, 6},   {Category::Mass, RowBand::WidthReference, 0, 0},
        {Category::Bulk, RowBand::WidthReference, 21, 21}, {Category::Bulk, RowBand::WidthReference, 428, 428},
        {Category::Speed, RowBand::WidthReference, 2, 2},
    };
    constexpr int KindCount = int(RowBand::Default) + 1;
    for (const Category c : AllCategories)
        for (int k = 0; k < KindCount; ++k) {
            const auto kind = RowBand(k);
            int nth = 0;
            for (const Band &band : bands)
                if (band.Page == c && band.Kind == kind) {
                    const QByteArray where =
                        QByteArray(CategoryInfoOf(c).Key) + '/' + QByteArray::number(k) + '/' + QByteArray::number(nth);
                    QVERIFY2(BandRows(c, kind, nth) == (RowRange{band.First, band.Last}), where);
                    ++nth;
                }
            QVERIFY2(BandRows(c, kind, nth) == RowRange{},
                     QByteArray(CategoryInfoOf(c).Key) + " has another band of " + QByteArray::number(k));
            for (int r = -1; r <= RowCount(c); ++r) {
                bool held = false;
                for (const Band &band : bands)
                    held |= band.Page == c && band.Kind == kind && r >= band.First && r <= band.Last;
                QCOMPARE(InBand(c, kind, r), held);
            }
        }

    // the numbers the layout used to name
    QCOMPARE(BandRows(Category::Time, RowBand::Aligned, 0).Last, 10);
    QCOMPARE(BandRows(Category::Time, RowBand::Aligned, 1).Last, 38);
    QCOMPARE(BandRows(Category::Time, RowBand::Aligned, 2).Last, 44);
    QCOMPARE(DefaultRow(Category::Mass0), 1);
    QCOMPARE(QString::fromUtf8(RowNameUtf8(Category::Mass0, DefaultRow(Category::Mass0))), QStringLiteral("Грамм [г]"));
    QCOMPARE(BandRows(Category::Temp, RowBand::Aligned), RowRange{});
    QCOMPARE(BandRows(CategoryAt(99), RowBand::Aligned), RowRange{});
}

void TestCatalogue::unitRefs()
{
    QCOMPARE(UnitRef::Of(Category::Size, 65).Pack(), 2 + 256 * 18 + 65536 * 65);
    QCOMPARE(UnitRef::Of(Category::Graph, 1).Pack(), 18 + 256 * 255 + 65536 * 1);
    QCOMPARE(UnitRef::Of(Category::Bulk, 437).Pack(), 14 + 256 * 32 + 65536 * 437);
    for (const Category c : AllCategories)
        for (int r = 0; r < RowCount(c); ++r) {
            const UnitRef ref = UnitRef::Of(c, r);
            QCOMPARE(UnitRef::Unpack(ref.Pack()), ref);
            QVERIFY(ref.Pack() != OverflowMarker);
        }
    QVERIFY(UnitRef::Unpack(OverflowMarker).Category >= CategoryCount);
}

// The kelvin has been a unit of its own, not a "degree", since 1967-68.
void TestCatalogue::temperatureScaleNames()
{
    const QStringList expected = {
        u"Градус Цельсия"_qs,
        u"Градус Фаренгейта"_qs,
        u"Кельвин"_qs,
        u"Градус Реомюра"_qs,
        u"Градус Рёмера"_qs,
        u"Градус Ранкина"_qs,
        u"Градус Делиля"_qs,
        u"Градус Гука"_qs,
        u"Градус Ньютона"_qs,
        u"Лейденский градус"_qs,
        u"Планковская температура"_qs,
    };
    QStringList names;
    for (int r = 0; r < RowCount(Category::Temp); ++r)
        names << RowName(Category::Temp, r);
    QCOMPARE(names, expected);
}

void TestCatalogue::shortTableRules_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("rules");
    // P Plain, A Aligned, H Head, M Member, S SymbolAligned, D Ditto, h DittoHead, m DittoMember
    QTest::newRow("Money") << int(Category::Money) << QString(17, u'P');
    QTest::newRow("Sound") << int(Category::Sound) << u"AAA"_qs;
    QTest::newRow("Paper") << int(Category::Paper) << u"PHMPHM"_qs;
    QTest::newRow("Piece") << int(Category::Piece) << u"PHMPHMMPP"_qs;
    QTest::newRow("SizeD") << int(Category::SizeD) << u"SSSDDDDDDDDDhmmmDDhmDDDDhmDhmhmD"_qs;
    QTest::newRow("Angle") << int(Category::Angle) << u"PPPHMHMHMHMPPPPPPPPHMPPPHMMMPPP"_qs;
    QTest::newRow("SizeA") << int(Category::SizeA) << u"SSSDhmmmmmDDDhmmmmmmDDDDhmmmmmmDhmmDDDDD"_qs;
    QTest::newRow("MassA") << int(Category::MassA) << u"SSSDDDDDDDDDDDhmDDhmmDDDDhmDDDhmmDDDDDDhmDD"_qs;
    QTest::newRow("Temp") << int(Category::Temp) << QString(11, u'P');
}

void TestCatalogue::shortTableRules()
{
    QFETCH(int, category);
    QFETCH(QString, rules);
    const Category page = CategoryAt(category);
    static const QHash<DisplayRule, QChar> code = {
        {DisplayRule::Plain, u'P'},     {DisplayRule::Aligned, u'A'},       {DisplayRule::Head, u'H'},
        {DisplayRule::Member, u'M'},    {DisplayRule::SymbolAligned, u'S'}, {DisplayRule::Ditto, u'D'},
        {DisplayRule::DittoHead, u'h'}, {DisplayRule::DittoMember, u'm'},
    };
    QString actual;
    for (int r = 0; r < RowCount(page); ++r)
        actual += code.value(RowDisplayRule(page, r), u'?');
    QCOMPARE(actual, rules);
}

void TestCatalogue::ruleAssignmentOnPageNotes()
{
    QCOMPARE(RowDisplayRule(Category::Graph, 0), DisplayRule::Spaced);
    QCOMPARE(RowDisplayRule(Category::Graph, 1), DisplayRule::Spaced);
    QCOMPARE(RowDisplayRule(Category::Time, 6), DisplayRule::Aligned);
    QCOMPARE(RowDisplayRule(Category::Time, 45), DisplayRule::Head);
    QCOMPARE(RowDisplayRule(Category::Time, 47), DisplayRule::Aligned);
    QCOMPARE(RowDisplayRule(Category::Size, 22), DisplayRule::SymbolAligned);
    QCOMPARE(RowDisplayRule(Category::Mass, 0), DisplayRule::ThreeColumn);
    QCOMPARE(RowDisplayRule(Category::Mass0, 2), DisplayRule::SymbolAligned);
    QCOMPARE(RowDisplayRule(Category::Bulk, 21), DisplayRule::Aligned);
    QCOMPARE(RowDisplayRule(Category::Bulk, 428), DisplayRule::ParenAligned);
    QCOMPARE(RowDisplayRule(Category::Area, 6), DisplayRule::Aligned);
    QCOMPARE(RowDisplayRule(Category::Area, 35), DisplayRule::Plain);
    QCOMPARE(RowDisplayRule(Category::Speed, 6), DisplayRule::Head);
    QCOMPARE(RowDisplayRule(Category::Speed, 8), DisplayRule::Member);
    QCOMPARE(RowDisplayRule(Category::Speed, 37), DisplayRule::Head);
    QCOMPARE(RowDisplayRule(Category::Speed, 39), DisplayRule::Member);
    QCOMPARE(RowDisplayRule(Category::Comp, 4), DisplayRule::Head);
    QCOMPARE(RowDisplayRule(Category::Comp, 5), DisplayRule::Member);
    QCOMPARE(RowDisplayRule(Category::Comp, 33), DisplayRule::Aligned);
    QCOMPARE(RowDisplayRule(Category::Comp, 0), DisplayRule::Plain);
}

namespace {
QString BaseOf(const QString &name)
{
    return name.left(name.indexOf(u'*'));
}
} // namespace

// The structure that layout and go-to rely on, page by page.
void TestCatalogue::pageStructure()
{
    // Time: ten prefixed seconds from atto to tera, the second itself standing apart.
    const double prefixed[] = {1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e3, 1e6, 1e9, 1e12};
    for (int r = 1; r <= 10; ++r)
        QVERIFY(CategoryTable(Category::Time)[size_t(r)].Value == prefixed[r - 1]);
    QCOMPARE(RowName(Category::Time, 6), u"Миллисекунда*[мс]"_qs);
    QCOMPARE(BaseOf(RowName(Category::Time, 38)), u"Олимпиада"_qs);
    QCOMPARE(RowName(Category::Time, 43), u"Крон*(единица эволюционного времени)"_qs);

    // Size: rows 0-22 carry a symbol; rows 21-22 are also split at a star.
    for (int r = 0; r <= 22; ++r)
        QVERIFY2(RowName(Category::Size, r).contains(u'['), qPrintable(RowName(Category::Size, r)));
    QCOMPARE(RowName(Category::Size, 6), u"Микрометр [мкм] или Микрон"_qs);
    QVERIFY(RowName(Category::Size, 21).contains(u'*') && RowName(Category::Size, 22).contains(u'*'));
    QCOMPARE(CategoryTable(Category::Size)[21].Value, 0.025);
    QCOMPARE(CategoryTable(Category::Size)[22].Value, 0.3);

    // Comp: three rows per prefix: the bit multiple, the binary and the decimal byte multiple.
    const auto comp = CategoryTable(Category::Comp);
    for (int k = 1; k <= 8; ++k) {
        const size_t r = size_t(11 + 3 * (k - 1));
        QCOMPARE(comp[r].Value, 128 * std::pow(1024.0, k - 1));
        QCOMPARE(comp[r + 1].Value, std::pow(1024.0, k));
        QCOMPARE(comp[r + 2].Value, std::pow(10.0, 3 * k));
        QVERIFY(RowName(Category::Comp, int(r + 1)).endsWith(QStringLiteral("*1024^0%1").arg(k)));
    }
    QCOMPARE(RowName(Category::Comp, 33), u"Иоттабайт*1024^08"_qs);

    // Mass: rows 0-27 in three columns: every starred row but the last carries a symbol.
    for (int r = 0; r <= 26; ++r)
        if (RowName(Category::Mass, r).contains(u'*'))
            QVERIFY2(RowName(Category::Mass, r).contains(u']'), qPrintable(RowName(Category::Mass, r)));

    // Mass0: the grain and drachm columns and the avoirdupois pound.
    for (int r = 4; r <= 22; ++r)
        QCOMPARE(BaseOf(RowName(Category::Mass0, r)), u"Гран"_qs);
    for (int r = 24; r <= 42; ++r)
        QCOMPARE(BaseOf(RowName(Category::Mass0, r)), u"Драхма"_qs);
    QVERIFY(!RowName(Category::Mass0, 3).startsWith(u"Гран*"_qs) &&
            !RowName(Category::Mass0, 23).startsWith(u"Драхма*"_qs));
    QCOMPARE(RowName(Category::Mass0, 100), u"Фунт*Авердюпуа"_qs);

    // Bulk: the Hebrew rows are remarks in parentheses, liquid or dry.
    for (int r = 427; r <= 437; ++r) {
        const QString name = RowName(Category::Bulk, r);
        QVERIFY2(!name.contains(u'*') && (name.endsWith(u" (Жидкости)"_qs) || name.endsWith(u" (Сыпучие тела)"_qs)),
                 qPrintable(name));
    }
    QCOMPARE(RowName(Category::Bulk, 428), u"Иссарон (Жидкости)"_qs);
    QCOMPARE(RowName(Category::Bulk, 21), u"Миллиметр ^3*[мм^3]"_qs);

    // Speed: rows 0-11 are length per time with a symbol; 37-39 the Mach numbers.
    for (int r = 0; r <= 11; ++r)
        QVERIFY(RowName(Category::Speed, r).contains(u'*') && RowName(Category::Speed, r).contains(u'['));
    for (int r = 37; r <= 39; ++r)
        QVERIFY(RowName(Category::Speed, r).contains(u'('));

    // Graph: 22 blocks of the same size in six point systems.
    const QStringList systems = {u"Adobe"_qs,       u"Дидо"_qs,   u"Хоукса"_qs,
                                 u"Метрический"_qs, u"Фурнье"_qs, u"Англо-Американский"_qs};
    for (int block = 0; block < 22; ++block)
        for (int i = 0; i < 6; ++i) {
            const int r = 11 + 6 * block + i;
            const QString name = RowName(Category::Graph, r);
            QCOMPARE(name.mid(name.indexOf(u'*') + 1), systems[i]);
            QCOMPARE(BaseOf(name), BaseOf(RowName(Category::Graph, 11 + 6 * block)));
        }
    QCOMPARE(RowName(Category::Graph, 17), u"Пункт*Adobe"_qs);

    QCOMPARE(RowName(Category::Area, 35), u"Ярд ^2*(square yard)"_qs);
}

void TestCatalogue::facts()
{
    int checked = 0;
    for (const auto *list : {&TimeFacts, &CompFacts, &SpeedFacts, &GraphFacts, &SizeFacts, &SizeBFacts, &SizeCFacts,
                             &MassFacts, &Mass0Facts, &AreaFacts, &BulkFacts, &ShortFacts}) {
        for (const UnitFact &f : *list) {
            const QString where = QStringLiteral("category %1 row %2 (%3)").arg(f.Category).arg(f.Row).arg(f.Source);
            QVERIFY2(f.Row >= 0 && f.Row < RowCount(CategoryAt(f.Category)), qPrintable(where));
            if (f.Name)
                QVERIFY2(RowName(CategoryAt(f.Category), f.Row) == QString::fromUtf8(f.Name),
                         qPrintable(where + u": "_qs + RowName(CategoryAt(f.Category), f.Row)));
            if (f.Factor != 0) {
                const double v = CategoryTable(CategoryAt(f.Category))[size_t(f.Row)].Value;
                const bool ok =
                    f.RelTol == 0 ? v == f.Factor : std::fabs(v - f.Factor) <= f.RelTol * std::fabs(f.Factor);
                QVERIFY2(ok,
                         qPrintable(where +
                                    QStringLiteral(": %1 instead of %2").arg(v, 0, 'g', 17).arg(f.Factor, 0, 'g', 17)));
            }
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

// The checker itself: it must refuse a neighbour of the right double and
// settle a tie to the even mantissa.
void TestCatalogue::nearestDoubleCheck_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<double>("nearest");
    QTest::newRow("decimal") << u"0.1"_qs << 0.1;
    QTest::newRow("double arithmetic is off") << u"0.27/6"_qs << 0.045;
    QTest::newRow("chain") << u"(144/443.296)*1000*6"_qs << 1949.0363098245866;
    QTest::newRow("tie to even") << u"9007199254740993"_qs << 9007199254740992.0;
    QTest::newRow("tie to even, odd below") << u"9007199254740995"_qs << 9007199254740996.0;
    QTest::newRow("power of two") << u"0.5+1e-30"_qs << 0.5;
    QTest::newRow("tiny") << u"1.61622938e-35*1.61622938e-35*1.61622938e-35*1000"_qs << 4.2219101984223228e-102;
    QTest::newRow("pi") << u"648000/pi*149597870700"_qs << 3.0856775814913672e16;
}

void TestCatalogue::nearestDoubleCheck()
{
    QFETCH(QString, definition);
    QFETCH(double, nearest);
    const QByteArray text = definition.toLatin1();
    std::string error;
    QVERIFY2(IsNearestDouble(nearest, text.constData(), &error), error.c_str());
    QVERIFY(!IsNearestDouble(std::nextafter(nearest, 0.0), text.constData()));
    QVERIFY(!IsNearestDouble(std::nextafter(nearest, 1e300), text.constData()));
    QVERIFY(!IsNearestDouble(nearest, "1/(2"));
}

void TestCatalogue::factorsAreNearestToDefinitions()
{
    const std::vector<const char *> *definitions[CategoryCount] = {
        &TimeDefinitions,  &MoneyDefinitions, &SizeDefinitions,  &SizeADefinitions, &SizeBDefinitions,
        &SizeDDefinitions, &SizeCDefinitions, &SoundDefinitions, &CompDefinitions,  &MassDefinitions,
        &Mass0Definitions, &MassADefinitions, &PaperDefinitions, &PieceDefinitions, &BulkDefinitions,
        &AreaDefinitions,  &SpeedDefinitions, nullptr,           &GraphDefinitions, &AngleDefinitions,
    };
    int checked = 0;
    for (const Category c : AllCategories) {
        if (c == Category::Temp)
            continue;
        const auto &rows = *definitions[Index(c)];
        QCOMPARE(int(rows.size()), RowCount(c));
        for (int r = 0; r < RowCount(c); ++r, ++checked) {
            const double v = CategoryTable(c)[size_t(r)].Value;
            const char *definition = rows[size_t(r)];
            std::string error;
            QVERIFY2(IsNearestDouble(v, definition, &error),
                     qPrintable(QStringLiteral("%1/%2 %3: %4 is not the double nearest to %5 %6")
                                    .arg(Index(c))
                                    .arg(r)
                                    .arg(RowName(c, r))
                                    .arg(v, 0, 'g', 17)
                                    .arg(QString::fromLatin1(definition), QString::fromStdString(error))));
        }
    }
    QCOMPARE(checked, 2062);
}

void TestCatalogue::oneUnitOneValue()
{
    QSet<QPair<int, int>> seen;
    for (const SameUnit &unit : SameUnits) {
        QVERIFY2(unit.Rows.size() >= 2, unit.Unit);
        const double first = CategoryTable(CategoryAt(unit.Rows[0].Category))[size_t(unit.Rows[0].Row)].Value;
        for (const SameUnitRow &row : unit.Rows) {
            const QString where =
                QStringLiteral("%1: %2/%3").arg(QString::fromUtf8(unit.Unit)).arg(row.Category).arg(row.Row);
            QVERIFY2(!seen.contains({row.Category, row.Row}), qPrintable(where + u" listed twice"_qs));
            seen.insert({row.Category, row.Row});
            QCOMPARE(RowName(CategoryAt(row.Category), row.Row), QString::fromUtf8(row.Name));
            const double v = CategoryTable(CategoryAt(row.Category))[size_t(row.Row)].Value;
            QVERIFY2(unit.RelTol == 0 ? v == first : std::fabs(v - first) <= unit.RelTol * first,
                     qPrintable(where + QStringLiteral(": %1 against %2").arg(v, 0, 'g', 17).arg(first, 0, 'g', 17)));
        }
    }
}

// Each part is held to the value of the unit it is taken from on its own
// page, so the two cannot drift apart.
void TestCatalogue::partsOfOtherUnits()
{
    for (const UnitPart &part : UnitParts) {
        QCOMPARE(RowName(CategoryAt(part.Row.Category), part.Row.Row), QString::fromUtf8(part.Row.Name));
        QCOMPARE(RowName(CategoryAt(part.Of.Category), part.Of.Row), QString::fromUtf8(part.Of.Name));
        const double v = CategoryTable(CategoryAt(part.Row.Category))[size_t(part.Row.Row)].Value;
        const double of = CategoryTable(CategoryAt(part.Of.Category))[size_t(part.Of.Row)].Value;
        const double expected = part.Divide ? of / part.Count : of * part.Count;
        QVERIFY2(std::fabs(v - expected) <= 1e-15 * expected, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                             .arg(QString::fromUtf8(part.Unit))
                                                                             .arg(v, 0, 'g', 17)
                                                                             .arg(expected, 0, 'g', 17)));
    }
}

// A Latin look-alike inside a Russian word ("Pубль") hides the unit from a
// search by its name; Latin symbols of their own (°C, HP, lb) are fine.
void TestCatalogue::noLatinLetterInsideRussianWord()
{
    QStringList texts;
    for (const Category c : AllCategories) {
        texts << QString::fromUtf8(Caption(c));
        for (int r = 0; r < RowCount(c); ++r)
            texts << RowName(c, r);
    }
    for (const tNotationData &g : NotationGroups)
        texts << QString::fromUtf8(g.Name);
    QCOMPARE(texts.size(), CategoryCount + 2073 + NotationGroupCount);
    const auto isLatin = [](QChar ch) { return ch.script() == QChar::Script_Latin; };
    const auto isCyrillic = [](QChar ch) { return ch.script() == QChar::Script_Cyrillic; };
    for (const QString &text : texts) {
        QString word;
        for (const QChar ch : text + u' ') {
            if (ch.isLetter()) {
                word += ch;
                continue;
            }
            QVERIFY2(
                !(std::any_of(word.begin(), word.end(), isLatin) && std::any_of(word.begin(), word.end(), isCyrillic)),
                qPrintable(text + u": "_qs + word));
            word.clear();
        }
    }
}

// The rows a new record selects, as the settings file has always stored them.
void TestCatalogue::defaultRowsOfTheRecord()
{
    const int expected[CategoryCount] = {13, 4, 20, 2, 2, 1, 2, 0, 2, 20, 1, 2, 0, 0, 20, 3, 8, 0, 1, 2};
    for (int k = 0; k < CategoryCount; ++k)
        QCOMPARE(DefaultRow(CategoryAt(k)), expected[k]);
    QCOMPARE(RowName(Category::Mass0, DefaultRow(Category::Mass0)), u"Грамм [г]"_qs);
}

// The prefixed seconds carry Cyrillic symbols (ГОСТ 8.417), and each symbol
// finds its row in the converter's lookup and in the search; the
// attosecond's international "as" finds it too.
void TestCatalogue::prefixedSecondsAnswerToTheirSymbols()
{
    static const QRegularExpression bracketed(QStringLiteral(R"(\[([^\]]+)\]$)"));
    const LaidOutPages selectors;
    const auto searchFinds = [&](const QString &typed, int row) {
        const std::vector<SearchHit> hits = ScanSelectors(selectors, SearchLower(typed));
        return std::any_of(hits.begin(), hits.end(),
                           [&](const SearchHit &h) { return h.Ref == UnitRef::Of(Category::Time, row).Pack(); });
    };
    QStringList symbols;
    for (int row = 1; row <= 10; ++row) {
        const QString name = RowName(Category::Time, row);
        const QString symbol = bracketed.match(name).captured(1);
        symbols << symbol;
        QVERIFY2(!symbol.isEmpty() && std::all_of(symbol.begin(), symbol.end(),
                                                  [](QChar c) { return c.script() == QChar::Script_Cyrillic; }),
                 qPrintable(name));
        const UnitLookup found = FindUnit(symbol);
        QVERIFY2(found.Result == UnitLookup::Found && found.Units.front().RowOn(Category::Time) == row,
                 qPrintable(symbol));
        QVERIFY2(searchFinds(u'[' + symbol + u']', row), qPrintable(symbol));
    }
    QCOMPARE(symbols.first(), u"ас"_qs);
    const UnitLookup latin = FindUnit(u"as");
    QVERIFY(latin.Result == UnitLookup::Found && latin.Units.front().RowOn(Category::Time) == 1);
    QVERIFY(searchFinds(u"as"_qs, 1));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
