// Finding units and categories by typed names.
#include "core/catalogue/catalogue.h"
#include "core/cli/convertcli.h"
#include "core/lookup/unitlookup.h"

#include <QTest>

using namespace kovr;

class TestUnitLookup : public QObject {
    Q_OBJECT
private slots:
    void folds();
    void finds_data();
    void finds();
    void sameUnitOnSeveralPages();
    void suggestsNearestNames();
    void refusesNamesLongerThanAny();
    void latinTables();
    void findsCategories_data();
    void findsCategories();
    void terminalWidth();
};

void TestUnitLookup::folds()
{
    QCOMPARE(FoldName(u"  Ёмкость   Большая\t"), u"емкость большая"_qs);
    QCOMPARE(FoldName(u"ЧЕТВЁРТЫЙ Yard"), u"четвертый yard"_qs);
    QCOMPARE(UnitDisplayName(Category::Size, 130), u"Сажень четырёхаршинная"_qs);
    QCOMPARE(CategoryTitle(Category::SizeA), u"Длина и расстояние — Дюйм"_qs);
    QCOMPARE(CategoryTitle(Category::Paper), u"Меры счёта бумаги"_qs);
}

void TestUnitLookup::finds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("category"); // of the first unit's first place
    QTest::addColumn<QString>("name"); // its display name
    QTest::addColumn<int>("units");    // how many units matched

    const int found = UnitLookup::Found, ambiguous = UnitLookup::Ambiguous, unknown = UnitLookup::Unknown;
    QTest::newRow("whole name") << u"аршин"_qs << found << int(Category::Size) << u"Аршин"_qs << 1;
    QTest::newRow("any case, ё as е") << u"САЖЕНЬ ЧЕТЫРЕХАРШИННАЯ"_qs << found << int(Category::Size)
                                      << u"Сажень четырёхаршинная"_qs << 1;
    QTest::newRow("layout mark read as a blank")
        << u"Метр в   секунду"_qs << found << int(Category::Speed) << u"Метр в секунду [м/с]"_qs << 1;
    QTest::newRow("name without its symbol")
        << u"килограмм"_qs << found << int(Category::Mass) << u"Килограмм [кг]"_qs << 1;
    QTest::newRow("symbol") << u"м"_qs << found << int(Category::Size) << u"Метр [м]"_qs << 1;
    QTest::newRow("symbol, case kept") << u"Мм"_qs << found << int(Category::Size) << u"Мегаметр [Мм]"_qs << 1;
    QTest::newRow("symbol, other case") << u"мм"_qs << found << int(Category::Size) << u"Миллиметр [мм]"_qs << 1;
    QTest::newRow("name before symbol") << u"фут"_qs << found << int(Category::Size) << u"Фут"_qs << 1;
    QTest::newRow("symbol only in brackets")
        << u"[фут]"_qs << found << int(Category::Size) << u"Фут [фут] метрический"_qs << 1;
    QTest::newRow("unique beginning") << u"сажень четырехарш"_qs << found << int(Category::Size)
                                      << u"Сажень четырёхаршинная"_qs << 1;
    QTest::newRow("beginning of a temperature")
        << u"градус фар"_qs << found << int(Category::Temp) << u"Градус Фаренгейта"_qs << 1;
    QTest::newRow("one name, two units") << u"Международный"_qs << ambiguous << int(Category::SizeA)
                                         << u"Международный"_qs << 2;
    QTest::newRow("beginning of several") << u"верш"_qs << ambiguous << int(Category::Size) << u"Вершок"_qs << 3;
    // Variant spellings find the unit of the catalogue's spelling.
    QTest::newRow("квинкункс") << u"квинкункс"_qs << found << int(Category::Bulk) << u"Квинкунс"_qs << 1;
    QTest::newRow("септункс") << u"Септункс"_qs << found << int(Category::Bulk) << u"Септунс"_qs << 1;
    QTest::newRow("деункс") << u"деункс"_qs << found << int(Category::Bulk) << u"Деунс"_qs << 1;

    // Latin: SI symbols (case kept first), English names, transliterations.
    QTest::newRow("km") << u"km"_qs << found << int(Category::Size) << u"Километр [км]"_qs << 1;
    QTest::newRow("Mm, case kept") << u"Mm"_qs << found << int(Category::Size) << u"Мегаметр [Мм]"_qs << 1;
    QTest::newRow("MM, any case: two") << u"MM"_qs << ambiguous << int(Category::Size) << u"Миллиметр [мм]"_qs << 2;
    QTest::newRow("m/s") << u"m/s"_qs << found << int(Category::Speed) << u"Метр в секунду [м/с]"_qs << 1;
    QTest::newRow("dm3") << u"dm3"_qs << found << int(Category::Bulk) << u"Дециметр ^3 [дм^3]"_qs << 1;
    QTest::newRow("ha") << u"ha"_qs << found << int(Category::Area) << u"Гектар [га]"_qs << 1;
    QTest::newRow("K") << u"K"_qs << found << int(Category::Temp) << UnitDisplayName(Category::Temp, 2) << 1;
    QTest::newRow("°F") << u"°F"_qs << found << int(Category::Temp) << u"Градус Фаренгейта"_qs << 1;
    QTest::newRow("inch") << u"inch"_qs << found << int(Category::Size) << u"Дюйм международный"_qs << 1;
    QTest::newRow("FT, any case") << u"FT"_qs << found << int(Category::Size) << u"Фут международный"_qs << 1;
    QTest::newRow("mi") << u"mi"_qs << found << int(Category::Size) << u"Миля статутная"_qs << 1;
    QTest::newRow("lb before the stored [lb]") << u"lb"_qs << found << int(Category::Mass) << u"Фунт Авердюпуа"_qs << 1;
    QTest::newRow("stored Latin symbol") << u"mph"_qs << found << int(Category::Speed) << u"Миля в час [mph]"_qs << 1;
    QTest::newRow("gal") << u"gal"_qs << found << int(Category::Bulk) << u"Галлон американский"_qs << 1;
    QTest::newRow("kilometer") << u"Kilometer"_qs << found << int(Category::Size) << u"Километр [км]"_qs << 1;
    QTest::newRow("verst") << u"verst"_qs << found << int(Category::Size) << u"Верста"_qs << 1;
    QTest::newRow("arshin") << u"arshin"_qs << found << int(Category::Size) << u"Аршин"_qs << 1;
    QTest::newRow("sazhen'") << u"sazhen'"_qs << found << int(Category::Size) << u"Сажень"_qs << 1;
    QTest::newRow("pud: whole before beginnings") << u"pud"_qs << found << int(Category::Mass) << u"Пуд"_qs << 1;
    QTest::newRow("tselkovyy, celkovyj: variants of one transliteration")
        << u"rubl (celkovyj)"_qs << found << int(Category::Money) << u"Рубль (целковый)"_qs << 1;
    QTest::newRow("Latin word in brackets")
        << u"quincunx"_qs << found << int(Category::Mass) << u"Квинкунс (quincunx)"_qs << 1;
    QTest::newRow("beginning of a transliteration")
        << u"sazhen chetyrekharsh"_qs << found << int(Category::Size) << u"Сажень четырёхаршинная"_qs << 1;
    QTest::newRow("Cyrillic text skips the Latin names") << u"ьы"_qs << unknown << -1 << QString() << 0;
    QTest::newRow("country mark is no symbol") << u"[US]"_qs << unknown << -1 << QString() << 0;
    QTest::newRow("blank") << u"   "_qs << unknown << -1 << QString() << 0;
}

void TestUnitLookup::finds()
{
    QFETCH(QString, query);
    QFETCH(int, result);
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(int, units);
    const UnitLookup found = FindUnit(query);
    QCOMPARE(int(found.Result), result);
    QCOMPARE(int(found.Units.size()), units);
    if (units > 0) {
        const Place first = found.Units.front().Places.front();
        QCOMPARE(Index(first.Category), category);
        QCOMPARE(UnitDisplayName(first.Category, first.Row), name);
    }
}

void TestUnitLookup::sameUnitOnSeveralPages()
{
    // The metre stands on the five length pages, one unit.
    const UnitLookup metre = FindUnit(u"метр");
    QCOMPARE(metre.Result, UnitLookup::Found);
    std::vector<Category> pages;
    for (const Place &p : metre.Units.front().Places)
        pages.push_back(p.Category);
    QCOMPARE(pages, (std::vector<Category>{Category::Size, Category::SizeA, Category::SizeB, Category::SizeD,
                                           Category::SizeC}));
    // The typographic page counts in millimetres: its millimetre is the length pages' one.
    const UnitLookup mm = FindUnit(u"Миллиметр");
    QCOMPARE(mm.Result, UnitLookup::Found);
    QVERIFY(mm.Units.front().RowOn(Category::Graph) >= 0);
    QCOMPARE(mm.Units.front().Places.front().Category, Category::Size);

    // Two names of one tonne with one symbol and value are one unit, too.
    const UnitLookup tonne = FindUnit(u"т");
    QCOMPARE(tonne.Result, UnitLookup::Found);
    QVERIFY(tonne.Units.front().RowOn(Category::Mass) >= 0);
    QVERIFY(tonne.Units.front().RowOn(Category::MassA) >= 0);

    // The first page holding both: the inch page for two of its own units.
    const Unit inch = FindUnit(u"[дюйм]").Units.front();
    QCOMPARE(CommonCategory(metre.Units.front(), FindUnit(u"аршин").Units.front()), Category::Size);
    const Unit english = FindUnit(u"Английский (имперский)").Units.front(); // the inch page's first
    QCOMPARE(CommonCategory(metre.Units.front(), english), english.Places.front().Category);
    QCOMPARE(CommonCategory(inch, FindUnit(u"кг").Units.front()), std::nullopt);
}

void TestUnitLookup::suggestsNearestNames()
{
    const UnitLookup typo = FindUnit(u"аршн");
    QCOMPARE(typo.Result, UnitLookup::Unknown);
    QVERIFY(!typo.Suggestions.isEmpty());
    QCOMPARE(typo.Suggestions.front(), u"Аршин"_qs);
    // A word inside a longer name counts too.
    QCOMPARE(FindUnit(u"цельсий").Suggestions.front(), u"Градус Цельсия"_qs);
    // A Latin text is offered Latin names, each with its unit's name.
    const UnitLookup latin = FindUnit(u"arshn");
    QCOMPARE(latin.Result, UnitLookup::Unknown);
    QCOMPARE(latin.Suggestions.front(), u"arshin (Аршин)"_qs);
    QVERIFY(FindUnit(u"kilomter").Suggestions.contains(u"kilometr (Километр [км])"_qs));
}

void TestUnitLookup::refusesNamesLongerThanAny()
{
    QCOMPARE(FindUnit(QString(60000, u'a')).Result, UnitLookup::TooLong);
    QCOMPARE(FindUnit(QString(60000, u'ы')).Result, UnitLookup::TooLong);
    QVERIFY(FindUnit(QString(60000, u'ы')).Suggestions.isEmpty());
    // The longest name itself, and its transliteration, are still looked up.
    QString longest;
    Category category = Category::Time;
    for (const Category c : AllCategories)
        for (int r = 0; r < RowCount(c); ++r)
            if (UnitDisplayName(c, r).size() > longest.size())
                longest = UnitDisplayName(c, r), category = c;
    QVERIFY(FindUnit(longest).Result != UnitLookup::TooLong);
    QVERIFY(FindUnit(Transliterate(FoldName(longest))).Result != UnitLookup::TooLong);
    QCOMPARE(FindUnit(longest).Units.front().Places.front().Category, category);
}

void TestUnitLookup::latinTables()
{
    // Every English name stands for a row of its page with the size it claims.
    QCOMPARE(UnresolvedEnglishNames(), QStringList());
    QCOMPARE(Transliterate(u"щука, ёж и хвощ: съезд в юрте"), u"shchuka, ezh i khvoshch: sezd v yurte"_qs);
    // Common variants of one transliteration compare equal.
    const QList<QStringList> same = {
        {u"sazhen"_qs, u"sazhen'"_qs, u"sazhen’"_qs},
        {u"tselkovyy"_qs, u"celkovyj"_qs, u"tzelkovyi"_qs, u"tselkovy"_qs},
        {u"khvoshch"_qs, u"hvoshch"_qs, u"hvosch"_qs, u"khvoshh"_qs},
        {u"yozh"_qs, u"ezh"_qs, u"jozh"_qs},
    };
    for (const QStringList &forms : same)
        for (const QString &form : forms)
            QCOMPARE(LatinKey(form), LatinKey(forms.front()));
    QVERIFY(LatinKey(u"arshin") != LatinKey(u"arshn"));
    // Latin SI symbols read as the catalogue's Cyrillic ones.
    QCOMPARE(CyrillicSymbols(u"km"), QStringList{u"км"_qs});
    QCOMPARE(CyrillicSymbols(u"µm"), QStringList{u"мкм"_qs});
    QCOMPARE(CyrillicSymbols(u"um"), QStringList{u"мкм"_qs});
    QCOMPARE(CyrillicSymbols(u"Ms"), QStringList{u"Мс"_qs});
    QCOMPARE(CyrillicSymbols(u"dm³"), QStringList{u"дм^3"_qs});
    QCOMPARE(CyrillicSymbols(u"km/h"), QStringList{u"км/ч"_qs});
    QCOMPARE(CyrillicSymbols(u"dal"), QStringList{u"дал"_qs});
    QVERIFY(CyrillicSymbols(u"inch").isEmpty());
}

void TestUnitLookup::findsCategories_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("category");
    QTest::newRow("index") << u"14"_qs << int(Category::Bulk);
    QTest::newRow("index beyond") << u"20"_qs << -1;
    QTest::newRow("page key, any case") << u"sizea"_qs << int(Category::SizeA);
    QTest::newRow("whole caption") << u"Длина и расстояние"_qs << int(Category::Size);
    QTest::newRow("sub-list by its name") << u"дюйм"_qs << int(Category::SizeA);
    QTest::newRow("caption without its mark") << u"меры счета бумаги"_qs << int(Category::Paper);
    QTest::newRow("unique beginning") << u"темп"_qs << int(Category::Temp);
    QTest::newRow("beginning of several") << u"меры"_qs << -1;
    QTest::newRow("nothing") << u"Nope"_qs << -1;
}

void TestUnitLookup::findsCategories()
{
    QFETCH(QString, text);
    QFETCH(int, category);
    const std::optional<Category> found = FindCategory(text);
    QCOMPARE(found ? Index(*found) : -1, category);
}

void TestUnitLookup::terminalWidth()
{
    QCOMPARE(TerminalWidth(u"«…»    Метр"_qs), 11);
    QCOMPARE(TerminalWidth(u"е\u0308ж"_qs), 2); // a combining mark takes no column
}

QTEST_GUILESS_MAIN(TestUnitLookup)
#include "tst_unitlookup.moc"
