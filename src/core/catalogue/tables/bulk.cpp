// Volume and capacity: metric, kitchen and national/historic measures; base unit the litre.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
constexpr Exact kPi = 3.1415926535897932384626433832795028841971_x;

// Inch-based volumes: the international inch (0.0254 m) makes these exact.
constexpr Exact kCubicInch = 0.016387064_x; // l
constexpr Exact kCubicFoot = 1728 * kCubicInch;

// United States (NIST Handbook 44): liquid gallon = 231 in^3, Winchester bushel = 2150.42 in^3.
constexpr Exact kUsGallon = 3.785411784_x;
constexpr Exact kUsBushel = 35.23907016688_x;
constexpr Exact kUsDryGallon = 4.40488377086_x;
constexpr Exact kUsFluidOunce = kUsGallon / 128;
constexpr Exact kUsTeaspoon = kUsFluidOunce / 6;

// British imperial gallon (Weights and Measures Act 1985).
constexpr Exact kImpGallon = 4.54609_x;
constexpr Exact kImpBushel = 8 * kImpGallon;

// Pre-1824 English gallons, taken on the international inch.
constexpr Exact kWineGallon = kUsGallon;             // 231 in^3 (Queen Anne, 1707)
constexpr Exact kAleGallon = 282 * kCubicInch;       // beer and ale gallon
constexpr Exact kIrishGallon = 217.6_x * kCubicInch; // Irish wine gallon
constexpr Exact kScotsGallon = 827.232_x * kCubicInch;

// Russia, 1835 decree: the vedro and the garnets; the chetvert is 64 garnets.
constexpr Exact kVedro = 12.29941_x;
constexpr Exact kGarnets = 3.27984_x;
constexpr Exact kChetvert = 64 * kGarnets;
// The Muscovite kruzhka of the 17th century held three pounds of water.
constexpr Exact kKruzhka17 = 3 * 0.40951241_x;
// Russian lengths of 1835 in inches: vershok 1.75, arshin 28, sazhen 84.
constexpr Exact kSazhenCube = 84.0_x * 84 * 84 * kCubicInch;

// France before 1793: Paris standards (pied de roi = 144/443.296 m).
constexpr Exact kPiedDeRoi = 144 / 443.296_x; // m
constexpr Exact kPinteParis = 0.931389_x;
constexpr Exact kBoisseauParis = 13.008_x;

// Castile: vara of Burgos; wine arroba (cántara), oil arroba, fanega.
constexpr Exact kVaraCastile = 0.835905_x; // m
constexpr Exact kCantara = 16.133_x;
constexpr Exact kArrobaAceite = 12.563_x;
constexpr Exact kFanega = 55.501_x;

// Lisbon: alqueire, canada (almude = 12 canadas), palmo craveiro 0.22 m.
constexpr Exact kAlqueire = 13.8_x;
constexpr Exact kCanada = 1.4_x;
constexpr Exact kAlmude = 12 * kCanada;

// Prussia, 1816: foot of 139.13 Paris lines; the Quart is 64 cubic inches (Zoll).
constexpr Exact kPrussianFoot = 0.31385354_x; // m
constexpr Exact kPrussianCubicFoot = kPrussianFoot * kPrussianFoot * kPrussianFoot * 1000;
constexpr Exact kPrussianQuart = kPrussianCubicFoot * 64 / 1728;
constexpr Exact kScheffel = 48 * kPrussianQuart;

// Japan, 1891: the sho is 64.827 cubic sun = 2401/1331 l.
constexpr Exact kSho = 2401.0_x / 1331;

// Ancient measures: the usual reconstructions.
constexpr Exact kAtticKotyle = 0.27_x; // l
constexpr Exact kSextarius = 0.546_x;  // l
constexpr Exact kHekat = 4.8_x;        // l
constexpr Exact kBath = 22.0_x;        // l, the archaeological figure for the bath/ephah

} // namespace

constexpr SourceRow BulkRows[] = {
    // rows 0-19: prefixed litres, largest first
    StartBand(RowBand::Aligned),
    {"Иотталитр*[Ил]", 1e+24},
    {"Зетталитр*[Зл]", 1e+21},
    {"Эксалитр*[Эл]", 1e+18},
    {"Петалитр*[Пл]", 1e+15},
    {"Тералитр*[Тл]", 1e+12},
    {"Гигалитр*[Гл]", 1e+09},
    {"Мегалитр*[Мл]", 1e+06},
    {"Килолитр*[кл]", 1000.0},
    {"Гектолитр*[гл]", 100.0},
    {"Декалитр*[дал]", 10.0},
    {"Децилитр*[дл]", 0.1},
    {"Сантилитр*[сл]", 0.01},
    {"Миллилитр*[мл]", 0.001},
    {"Микролитр*[мкл]", 1e-06},
    {"Нанолитр*[нл]", 1e-09},
    {"Пиколитр*[пл]", 1e-12},
    {"Фемтолитр*[фл]", 1e-15},
    {"Аттолитр*[ал]", 1e-18},
    {"Зептолитр*[зл]", 1e-21},
    {"Иоктолитр*[ил]", 1e-24},
    // rows 20-26: the litre and the cubic metric units
    {"Литр*[л]", 1.0},
    StartBand(RowBand::WidthReference),
    {"Миллиметр ^3*[мм^3]", 1e-06},
    EndBand(RowBand::WidthReference),
    {"Сантиметр ^3*[см^3]", 0.001},
    {"Дециметр ^3*[дм^3]", 1.0},
    {"Метр ^3*[м^3]", 1000.0},
    {"Километр ^3*[км^3]", 1e+12},
    {"Кубометр* ", 1000.0},
    EndBand(RowBand::Aligned),
    // Planck length cubed (CODATA 2018)
    {"Планковский объём", 4.22167e-102},
    // rows 28-49: kitchen measures. Metric drop 1/20 ml; US cooking measures after
    // NIST (teaspoon 1/6 fl oz, cup 8 fl oz, nutrition-label cup 240 ml).
    {"Капля* ", 0.00005},
    {"Капля*аптечная (миним США)", kUsGallon / 61440},
    {"Щепотка* ", kUsTeaspoon / 16},
    {"Щепотка*малая", kUsTeaspoon / 32},
    {"Щепотка*большая", kUsTeaspoon / 8},
    {"Ложка*кофейная", 0.0025},
    {"Ложка*чайная", 0.005},
    {"Ложка*чайная (США)", 0.00492892159375},
    {"Ложка*десертная", 0.01},
    {"Ложка*столовая", 0.015},
    {"Ложка*столовая (США)", 0.01478676478125},
    {"Ложка*столовая (Австралия)", 0.02},
    {"Стакан*гранёный", 0.2},
    {"Стакан*гранёный (до краёв)", 0.25},
    {"Стакан*тонкий", 0.25},
    {"Чашка*метрическая", 0.25},
    {"Чашка*американская", 0.2365882365},
    {"Чашка*американская (пищевая)", 0.24},
    {"Чашка*британская", 0.284130625},
    {"Чашка*британская (чайная)", kImpGallon / 24},
    {"Чашка*канадская", 0.2273045},
    {"Чашка*японская", 0.2},

    // Russian measures.
    // Liquid measures of 1835-1917 as fractions of the vedro, smallest first; the
    // popular names of the same size follow the official one.
    StartGroup(NotationGroup::RU),
    {"Шкалик", kVedro / 200},
    {"Полчарки", kVedro / 200},
    {"Мерзавчик", kVedro / 200},
    {"Двухсотка", kVedro / 200},
    {"Фуфырик", kVedro / 200},
    {"Чарка", kVedro / 100},
    {"Сотка", kVedro / 100},
    {"Чапарка", kVedro / 100},
    {"Чаплажка", kVedro / 100},
    {"Чапаруха", kVedro / 100},
    {"Стакан питейный", kVedro / 50},
    {"Косушка", kVedro / 40},
    {"Чекушка", kVedro / 40},
    {"Четушка", kVedro / 40},
    {"Четвертинка", kVedro / 40},
    {"Сороковка", kVedro / 40},
    {"Полубутылка", kVedro / 40},
    {"Полуштоф", kVedro / 20},
    {"Пузырь", kVedro / 20},
    {"Галёнок", kVedro / 20},
    {"Кубок", kVedro / 20},
    {"Штоф", kVedro / 10},
    {"Кружка", kVedro / 10},
    {"Стопа", kVedro / 10},
    {"Жбан", kVedro / 10},
    {"Четверть ведра", kVedro / 4},
    {"Осьмуха", kVedro / 4},
    {"Полуведро", kVedro / 2},
    {"Ведро", kVedro},
    {"Анкерок", 3 * kVedro},
    {"Бочка", 40 * kVedro},
    // Popular vessel measures of the binary (halving) series of the barrel.
    {"Чаша", kVedro / 128},
    {"Чашка", kVedro / 128},
    {"Стопка", kVedro / 128},
    {"Стопарь", kVedro / 128},
    {"Красовул", kVedro / 64},
    {"Доскан", kVedro / 64},
    {"Досканец", kVedro / 64},
    {"Достакан", kVedro / 64},
    {"Ковш", kVedro / 32},
    {"Чюм", kVedro / 32},
    {"Чара", kVedro / 32},
    {"Братина", kVedro / 8},
    {"Малый четверик", kVedro / 4},
    {"Ставец", kVedro / 4},
    {"Скопкарь", kVedro / 4},
    {"Балакирь", kVedro / 4},
    {"Гусь", kVedro / 4},
    {"Бутыль", kVedro / 4},
    {"Баклажка", kVedro / 2},
    {"Баклага", kVedro / 2},
    {"Сулея", kVedro / 2},
    {"Ендова", kVedro / 2},
    {"Корчага", kVedro},
    {"Анкер", 2.5_x * kVedro},
    {"Молостов", 2.5_x * kVedro},
    {"Насадка", 2.5_x * kVedro},
    {"Бочонок*беременный", 2.5_x * kVedro},
    {"Бочонок*водочный", 5 * kVedro},
    {"Корец", 5 * kVedro},
    // rows 110-120: kinds of barrel, by the number of vedra they held
    StartBand(RowBand::ColonSelector),
    {"Бочка*пятиведёрная", 5 * kVedro},
    {"Бочка*медовая", 5 * kVedro},
    {"Бочка*полубеременная", 5 * kVedro},
    {"Бочка*десятиведёрная", 10 * kVedro},
    {"Бочка*беременная (десятня)", 10 * kVedro},
    {"Бочка*пивная", 10 * kVedro},
    {"Бочка*смоленская", 18 * kVedro},
    {"Бочка*двадцативедёрная", 20 * kVedro},
    {"Бочка*указная", 30 * kVedro},
    {"Бочка*сороковая", 40 * kVedro},
    {"Бочка*мерная", 40 * kVedro},
    EndBand(RowBand::ColonSelector),
    {"Полубочка", 20 * kVedro},
    {"Полувозовка", 20 * kVedro},
    {"Ижемка", 20 * kVedro},
    {"Сопец", 20 * kVedro},
    {"Лагун", 40 * kVedro},
    {"Мерник", 40 * kVedro},
    // Bottles of the 1899 regulations.
    {"Бутылка*водочная", kVedro / 20},
    {"Бутылка*пивная", kVedro / 20},
    {"Бутылка*винная", kVedro / 16},
    // 17th century: the kruzhka of three pounds of water; the charka was a tenth of
    // it until 1652, then three times larger; the vedro held 8, 10 or 12 kruzhki.
    {"Чарка*малая (до 1652)", kKruzhka17 / 10},
    {"Чарка*тройная (с 1652)", 3 * kKruzhka17 / 10},
    {"Кружка московская (XVII век)", kKruzhka17},
    {"Ведро*торговое (8 кружек)", 8 * kKruzhka17},
    {"Ведро*казённое (10 кружек)", 10 * kKruzhka17},
    {"Ведро*мерное", kVedro},
    {"Ведро*дворцовое (12 кружек)", 12 * kKruzhka17},
    // Dry measures of 1835-1917 as multiples of the garnets.
    {"Часть (1/30 гарнца)", kGarnets / 30},
    {"Полугарнец", kGarnets / 2},
    {"Гарнец", kGarnets},
    {"Четвёрка", 2 * kGarnets},
    {"Полчетверика", 4 * kGarnets},
    {"Четверик", 8 * kGarnets},
    {"Мера", 8 * kGarnets},
    {"Пудовка", 8 * kGarnets},
    {"Полуосьмина", 16 * kGarnets},
    {"Осьмина", 32 * kGarnets},
    {"Осьминка", 32 * kGarnets},
    {"Полчетверти", 32 * kGarnets},
    {"Четверть", kChetvert},
    {"Четь", kChetvert},
    {"Четвертина", kChetvert},
    {"Куль", kChetvert},
    {"Мех", kChetvert},
    {"Ласт", 12 * kChetvert},
    // Older chetverti, named by the puds of rye they held; the eight-pud chetvert
    // of 1679 is the later standard one, the others are scaled by their rye.
    {"Четверть*трёхпудовая («полумера»)", 3.0_x / 8 * kChetvert},
    {"Четверть*четырёхпудовая", 4.0_x / 8 * kChetvert},
    {"Четверть*пятипудовая", 5.0_x / 8 * kChetvert},
    {"Четверть*шестипудовая", 6.0_x / 8 * kChetvert},
    {"Четверть*восьмипудовая (1679)", kChetvert},
    {"Четверть*сибирская (3 пуда)", 3.0_x / 8 * kChetvert},
    {"Четверть*сибирская (4 пуда)", 4.0_x / 8 * kChetvert},
    {"Осьмина*трёхпудовой четверти", 3.0_x / 16 * kChetvert},
    {"Осьмина*четырёхпудовой четверти", 4.0_x / 16 * kChetvert},
    {"Осьмина*пятипудовой четверти", 5.0_x / 16 * kChetvert},
    {"Осьмина*шестипудовой четверти", 6.0_x / 16 * kChetvert},
    {"Осьмина*восьмипудовой четверти", 8.0_x / 16 * kChetvert},
    {"Полуосьмина*трёхпудовой четверти", 3.0_x / 32 * kChetvert},
    {"Полуосьмина*четырёхпудовой четверти", 4.0_x / 32 * kChetvert},
    {"Полуосьмина*пятипудовой четверти", 5.0_x / 32 * kChetvert},
    {"Полуосьмина*шестипудовой четверти", 6.0_x / 32 * kChetvert},
    {"Полуосьмина*восьмипудовой четверти", 8.0_x / 32 * kChetvert},
    {"Четверик*трёхпудовой четверти", 3.0_x / 64 * kChetvert},
    {"Четверик*четырёхпудовой четверти", 4.0_x / 64 * kChetvert},
    {"Четверик*пятипудовой четверти", 5.0_x / 64 * kChetvert},
    {"Четверик*шестипудовой четверти", 6.0_x / 64 * kChetvert},
    {"Четверик*восьмипудовой четверти", 8.0_x / 64 * kChetvert},
    // Novgorod korobya of 1555: two five-pud chetverti, in 4 chetvertki or 3 zobnitsy.
    {"Коробья", 10.0_x / 8 * kChetvert},
    {"Четвертка", 10.0_x / 32 * kChetvert},
    {"Зобница", 10.0_x / 24 * kChetvert},
    {"Ползобни", 10.0_x / 48 * kChetvert},
    // The kad (okov): four chetverti until the 16th century, two in the 17th;
    // the provincial kad of the 19th century in chetveriki.
    {"Половник", 2 * kChetvert},
    {"Кадь*владимирская", 2.0_x / 8 * kChetvert},
    {"Кадь*калужская", 3.0_x / 8 * kChetvert},
    {"Кадь*костромская", 3.0_x / 8 * kChetvert},
    {"Кадь*пермская", 4.0_x / 8 * kChetvert},
    {"Кадь*тульская", 4.0_x / 8 * kChetvert},
    {"Кадь*московская (XVII век)", 2 * kChetvert},
    {"Кадь*старая (XV–XVI век)", 4 * kChetvert},
    {"Оков", 4 * kChetvert},
    // Cubic measures of the 1835 lengths (tochka 0.01 in, liniya 0.1 in).
    {"Кубическая точка", kCubicInch / 1e6_x},
    {"Кубическая линия", kCubicInch / 1000},
    {"Кубический дюйм", kCubicInch},
    {"Кубический вершок", 1.75_x * 1.75_x * 1.75_x * kCubicInch},
    {"Кубическая четверть аршина", 7.0_x * 7 * 7 * kCubicInch},
    {"Кубическая пядь", 7.0_x * 7 * 7 * kCubicInch},
    {"Кубический фут", kCubicFoot},
    {"Кубический аршин", 28.0_x * 28 * 28 * kCubicInch},
    {"Кубическая сажень", kSazhenCube},
    {"Кубическая верста", 125000000 * kSazhenCube},
    // Firewood: a stack one sazhen long and high, the depth being the log length.
    {"Сажень дров*кубическая", kSazhenCube},
    {"Сажень дров*аршинная", 84.0_x * 84 * 28 * kCubicInch},
    {"Сажень дров*трёхчетвертная", 84.0_x * 84 * 21 * kCubicInch},
    {"Сажень дров*полуаршинная", 84.0_x * 84 * 14 * kCubicInch},
    {"Сажень дров*швырковая", 84.0_x * 84 * 14 * kCubicInch},

    // British and American measures
    StartGroup(NotationGroup::BA),
    {"Дюйм ^3", kCubicInch},
    {"Фут ^3", kCubicFoot},
    {"Ярд ^3", 27 * kCubicFoot},
    {"Миля ^3", 63360.0_x * 63360 * 63360 * kCubicInch},
    {"Миним*американский", kUsGallon / 61440},
    {"Миним*британский", kImpGallon / 76800},
    {"Скрупул жидкий", kImpGallon / 3840},
    {"Драхма жидкая*американская", kUsGallon / 1024},
    {"Драхма жидкая*британская", kImpGallon / 1280},
    {"Унция жидкая*американская", kUsFluidOunce},
    {"Унция жидкая*британская", kImpGallon / 160},
    {"Пони", kUsFluidOunce},
    {"Джиггер", 1.5_x * kUsFluidOunce},
    {"Ноггин", kImpGallon / 32},
    {"Джилл*американский", kUsGallon / 32},
    {"Джилл*британский", kImpGallon / 32},
    {"Пинта*американская жидкая", kUsGallon / 8},
    {"Пинта*американская сухая", kUsBushel / 64},
    {"Пинта*британская", kImpGallon / 8},
    {"Пинта*винная (1707)", kWineGallon / 8},
    {"Пинта*пивная (1803)", kAleGallon / 8},
    {"Пинта*шотландская", kScotsGallon / 8},
    {"Пинта*ирландская", kIrishGallon / 8},
    {"Пинта*условная", kImpGallon / 12},
    {"Кварта*американская жидкая", kUsGallon / 4},
    {"Кварта*американская сухая", kUsBushel / 32},
    {"Кварта*британская", kImpGallon / 4},
    {"Кварта*условная", kImpGallon / 6},
    {"Фифт", kUsGallon / 5},
    {"Потл", kImpGallon / 2},
    {"Галлон*американский", kUsGallon},
    {"Галлон*американский сухой", kUsDryGallon},
    {"Галлон*британский", kImpGallon},
    {"Галлон*винный (1707)", kWineGallon},
    {"Галлон*пивной (1803)", kAleGallon},
    {"Галлон*ирландский", kIrishGallon},
    {"Галлон*шотландский", kScotsGallon},
    {"Пек*американский", kUsBushel / 4},
    {"Пек*британский", 2 * kImpGallon},
    {"Бакет", 4 * kImpGallon},
    {"Пин", 4.5_x * kImpGallon},
    {"Фиркин*британский", 9 * kImpGallon},
    {"Фиркин*американский", 9 * kUsGallon},
    {"Килдеркин", 18 * kImpGallon},
    {"Рандлет", 18 * kWineGallon},
    {"Бушель*американский", kUsBushel},
    {"Бушель*британский", kImpBushel},
    {"Бушель*американский «с верхом»", 1.278_x * kUsBushel},
    {"Бушель*британский «с верхом»", 1.278_x * kImpBushel},
    {"Баррель*американский жидкий", 31.5_x * kUsGallon},
    {"Баррель*американский пивной", 31 * kUsGallon},
    {"Баррель*нефтяной", 42 * kUsGallon},
    {"Баррель*американский сухой", 7056 * kCubicInch},
    {"Баррель*клюквенный", 5826 * kCubicInch},
    {"Баррель*британский", 36 * kImpGallon},
    {"Баррель*винный (1707)", 31.5_x * kWineGallon},
    {"Баррель*пивной (1803)", 36 * kAleGallon},
    {"Баррель*эля (1688)", 34 * kAleGallon},
    {"Баррель*шотландский", 8 * kScotsGallon},
    {"Баррель*ирландский", 31.5_x * kIrishGallon},
    {"Страйк", 2 * kUsBushel},
    {"Кран", 37.5_x * kImpGallon},
    {"Тирс*винный", 42 * kWineGallon},
    {"Тирс*ирландский", 42 * kIrishGallon},
    {"Хогсхед*американский", 63 * kUsGallon},
    {"Хогсхед*британский винный", 52.5_x * kImpGallon},
    {"Хогсхед*британский пивной", 54 * kImpGallon},
    {"Хогсхед*пивной (1803)", 54 * kAleGallon},
    {"Хогсхед*эля (1688)", 51 * kAleGallon},
    {"Пуншон*британский", 72 * kImpGallon},
    {"Пуншон*винный (1707)", 84 * kWineGallon},
    {"Кумб", 4 * kImpBushel},
    {"Болл", 6 * kImpBushel},
    {"Батт*пивной", 108 * kImpGallon},
    {"Батт*винный (пайп)", 126 * kWineGallon},
    {"Квартер", 8 * kImpBushel},
    {"Водяная тонна", 224 * kImpGallon},
    {"Танн", 252 * kWineGallon},
    {"Чалдрон", 36 * kImpBushel},
    {"Вей", 40 * kImpBushel},
    {"Ласт английский", 80 * kImpBushel},
    // timber, shipping and irrigation
    {"Борд-фут", 144 * kCubicInch},
    {"Хоппус-фут", 4 / kPi *kCubicFoot},
    {"Корд-фут", 16 * kCubicFoot},
    {"Корд* ", 128 * kCubicFoot},
    {"Корд*фасадный", 64 * kCubicFoot},
    {"Корд*домашний", 128.0_x / 3 * kCubicFoot},
    {"Стэк", 108 * kCubicFoot},
    {"Лоад", 50 * kCubicFoot},
    {"Петербургский стандарт", 165 * kCubicFoot},
    {"Регистровая тонна", 100 * kCubicFoot},
    {"Фрахтовая тонна", 40 * kCubicFoot},
    {"Тонна водоизмещения", 35 * kCubicFoot},
    {"Акр-дюйм", 3630 * kCubicFoot},
    {"Акр-фут*международный", 43560 * kCubicFoot},
    {"Акр-фут*геодезический (США)", 43560 * (1200.0_x / 3937) * (1200.0_x / 3937) * (1200.0_x / 3937) * 1000},

    // France before 1793 (Paris)
    StartGroup(NotationGroup::FR),
    {"Шопина", kPinteParis / 2},
    {"Литрон", kBoisseauParis / 16},
    {"Пинта парижская", kPinteParis},
    {"Велта", 8 * kPinteParis},
    {"Буассо", kBoisseauParis},
    {"Кубический фут парижский", kPiedDeRoi *kPiedDeRoi *kPiedDeRoi * 1000},
    {"Минот", 3 * kBoisseauParis},
    {"Сетье", 12 * kBoisseauParis},
    {"Мюид", 288 * kPinteParis},
    {"Кубический туаз", 216 * kPiedDeRoi *kPiedDeRoi *kPiedDeRoi * 1000},

    // Castile (Toledo wine and oil arrobas, Ávila fanega)
    StartGroup(NotationGroup::ES),
    {"Кубическая пульгада", kVaraCastile *kVaraCastile *kVaraCastile * 1000 / 46656},
    {"Копа", kCantara / 128},
    {"Панилья", kArrobaAceite / 100},
    {"Либра масляная", kArrobaAceite / 25},
    {"Куартильо*винный", kCantara / 32},
    {"Куартильо*для сыпучих", kFanega / 48},
    {"Асумбре", kCantara / 8},
    {"Селемин", kFanega / 12},
    {"Альмуд", kFanega / 12},
    {"Арроба масляная", kArrobaAceite},
    {"Кантара (арроба винная)", kCantara},
    {"Кубический пие", kVaraCastile *kVaraCastile *kVaraCastile * 1000 / 27},
    {"Полфанеги", kFanega / 2},
    {"Фанега", kFanega},
    {"Мойо", 16 * kCantara},
    {"Пипа", 27 * kCantara},
    {"Бота", 30 * kCantara},
    {"Кубическая вара", kVaraCastile *kVaraCastile *kVaraCastile * 1000},
    {"Кахис", 12 * kFanega},

    // Portugal (Lisbon standards; almude of Porto 25.08 l)
    StartGroup(NotationGroup::PT),
    {"Кубическая полегада", 0.0275_x * 0.0275_x * 0.0275_x * 1000},
    {"Квартильо", kCanada / 4},
    {"Полканады", kCanada / 2},
    {"Маквия", kAlqueire / 16},
    {"Канада", kCanada},
    {"Оитава", kAlqueire / 8},
    {"Куарта", kAlqueire / 4},
    {"Полалкейре", kAlqueire / 2},
    {"Пот", 6 * kCanada},
    {"Кубический палму", 0.22_x * 0.22_x * 0.22_x * 1000},
    {"Алкейре", kAlqueire},
    {"Альмуде*лиссабонский", kAlmude},
    {"Альмуде*портуский", 25.08},
    {"Кубический пе", 0.33_x * 0.33_x * 0.33_x * 1000},
    {"Фанга", 4 * kAlqueire},
    {"Пипа португальская", 25 * kAlmude},
    {"Мойо португальский", 60 * kAlqueire},
    {"Тонель", 50 * kAlmude},

    // Prussia, 1816
    StartGroup(NotationGroup::DE),
    {"Шоппен", kPrussianQuart / 2},
    {"Кварта прусская", kPrussianQuart},
    {"Метце", kScheffel / 16},
    {"Фиртель", kScheffel / 4},
    {"Кубический фут прусский", kPrussianCubicFoot},
    {"Анкер прусский", 30 * kPrussianQuart},
    {"Шеффель", kScheffel},
    {"Аймер", 60 * kPrussianQuart},
    {"Ом", 120 * kPrussianQuart},
    {"Оксхофт", 180 * kPrussianQuart},
    {"Мальтер", 12 * kScheffel},
    {"Вишпель", 24 * kScheffel},

    // China, market system (shì zhì) of 1929, alphabetical
    StartGroup(NotationGroup::CN),
    {"Гэ", 0.1},
    {"Дань", 100.0},
    {"Доу", 10.0},
    {"Цо", 0.001},
    {"Шао", 0.01},
    {"Шэн", 1.0},

    // Thailand, values fixed in 1923, alphabetical
    StartGroup(NotationGroup::TH),
    {"Бан", 1000.0},
    {"Йип мы", 0.0078125},
    {"Кам мы", 0.03125},
    {"Квиан", 2000.0},
    {"Тханан", 1.0},
    {"Тханг", 20.0},
    {"Фай мы", 0.125},

    // Japan, 1891 (shaku = 10/33 m)
    StartGroup(NotationGroup::JP),
    {"Сай", kSho / 1000},
    {"Сяку", kSho / 100},
    {"Го", kSho / 10},
    {"Сё", kSho},
    {"То", 10 * kSho},
    {"Коку", 100 * kSho},
    {"Коку корабельный", 10000.0_x / 35937 * 1000},

    // Persia. Achaemenid measures (artaba and kapithe in Attic
    // choinikes, after Herodotus and Xenophon), then the metric names of the
    // 1926 law, as the law lists them.
    StartGroup(NotationGroup::PS),
    {"Шекель", 0.0083},
    {"Мина «мирская»", 0.5},
    {"Мина «священная»", 0.6},
    {"Капифа", 2 * 4 * kAtticKotyle},
    {"Талант", 25.0},
    {"Артаба", 51 * 4 * kAtticKotyle},
    {"Газ кубический", 1000.0},
    {"Пеймане", 1.0},
    {"Бахр кубический", 0.001},
    {"Му кубический", 1e-06},

    // Attic measures from the kotyle
    StartGroup(NotationGroup::GR),
    {"Киатос", kAtticKotyle / 6},
    {"Оксибафон", kAtticKotyle / 4},
    {"Котила", kAtticKotyle},
    {"Ксест", 2 * kAtticKotyle},
    {"Хойник", 4 * kAtticKotyle},
    {"Хус", 12 * kAtticKotyle},
    {"Гемиэктон", 16 * kAtticKotyle},
    {"Гектей", 32 * kAtticKotyle},
    {"Метрет", 144 * kAtticKotyle},
    {"Медимн", 192 * kAtticKotyle},

    // Rome, from the sextarius; the cups named by twelfths of it
    StartGroup(NotationGroup::IT),
    {"Лигула", kSextarius / 48},
    {"Киаф", kSextarius / 12},
    {"Ацетабул", kSextarius / 8},
    {"Секстанс", kSextarius / 6},
    {"Квартарий", kSextarius / 4},
    {"Триенс", kSextarius / 3},
    {"Квинкунс", kSextarius * 5 / 12},
    {"Гемина", kSextarius / 2},
    {"Септунс", kSextarius * 7 / 12},
    {"Бес", kSextarius * 2 / 3},
    {"Додранс", kSextarius * 3 / 4},
    {"Декстанс", kSextarius * 5 / 6},
    {"Деунс", kSextarius * 11 / 12},
    {"Секстарий", kSextarius},
    {"Конгий", 6 * kSextarius},
    {"Семодий", 8 * kSextarius},
    {"Модий", 16 * kSextarius},
    {"Урна", 24 * kSextarius},
    {"Амфора", 48 * kSextarius},
    {"Квадрантал", 48 * kSextarius},
    {"Кулеус", 960 * kSextarius},

    // Egypt, from the hekat of ten hin
    StartGroup(NotationGroup::EG),
    {"Ро", kHekat / 320},
    {"Хин", kHekat / 10},
    {"Хекат", kHekat},
    {"Двойной хекат", 2 * kHekat},
    {"Ойпе", 4 * kHekat},
    {"Хар", 20 * kHekat},

    // Hebrew measures, alphabetical, as liquid and dry measure; both
    // scales rest on the bath = ephah (log 1/72, kab 1/18, hin 1/6, kor 10).
    StartGroup(NotationGroup::IL),
    StartBand(RowBand::ParenAligned),
    {"Бат (Жидкости)", kBath},
    StartBand(RowBand::WidthReference),
    {"Иссарон (Жидкости)", kBath / 10},
    EndBand(RowBand::WidthReference),
    {"Иссарон (Сыпучие тела)", kBath / 10},
    {"Каб (Жидкости)", kBath / 18},
    {"Каб (Сыпучие тела)", kBath / 18},
    {"Кор (Жидкости)", 10 * kBath},
    {"Кор (Сыпучие тела)", 10 * kBath},
    {"Лог (Жидкости)", kBath / 72},
    {"Лог (Сыпучие тела)", kBath / 72},
    {"Хин (Жидкости)", kBath / 6},
    {"Эфа (Сыпучие тела)", kBath},
    EndBand(RowBand::ParenAligned),
};
const Table Bulk = Compiled<BulkRows>::Value;
} // namespace kovr::tables
