// Kinds of foot ("фут"), base unit the metre.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
constexpr SourceRow SizeCRows[] = {
    // rows 0-2: metric reference units
    StartBand(RowBand::SymbolAligned),
    StartBand(RowBand::WidthReference),
    {"Миллиметр [мм]", 0.001},
    EndBand(RowBand::WidthReference),
    {"Сантиметр [см]", 0.01},
    {"Метр [м]", 1.0},
    EndBand(RowBand::SymbolAligned),

    // rows 3-4: the metric foot and the international foot of 1959
    {"Метрический", 0.3},
    {"Международный", 0.3048},

    // rows 5-103: local and historical feet, alphabetical by origin.
    // Vienna foot (Wiener Fuß, 1756); Prague and Tyrol feet.
    {"Австрия*Вена", 0.316081},
    {"Австрия*Прага", 0.2964},
    {"Австрия*Тироль", 0.33411},
    // US survey foot: 1 m = 39.37 in exactly (Mendenhall order, 1893).
    {"Американский (геодезический)", 1200.0_x / 3937},
    // The imperial foot and its realisations by the successive standard
    // yards, as compared with the metre (12 times the inch figures).
    {"Английский*(имперский)", 0.3048},
    {"Английский*(1819)", 0.304805256},
    {"Английский*(1895)", 0.304799736},
    {"Английский*(1922)", 0.304799472},
    {"Английский*(1932)", 0.3047994},
    {"Английский*(1947)", 0.304799172},
    {"Арабский", 0.270256},        // half the black cubit of 21.28 in
    {"Аргентинский", 0.866_x / 3}, // pie = 1/3 of the local vara, as for all Spanish-American feet
    {"Ассирийский", 0.27432},      // half the Assyrian cubit of 21.6 in
    {"Бельгия*Антверпен", 0.28680},
    {"Бельгия*Брюссель", 0.27575},
    {"Бразильский", 0.33}, // Portuguese pé
    {"Византийский", 0.3123},
    // German states before the metric law of 1868, in the usual metric
    // equivalents of the 19th-century handbooks.
    {"Германия*Аугсбург", 0.296172},
    {"Германия*Бавария", 0.2918592},
    {"Германия*Баден", 0.3},
    {"Германия*Бамберг", 0.268},
    {"Германия*Брауншвейг", 0.285362},
    {"Германия*Бремен", 0.289357},
    {"Германия*Веймар", 0.281972},
    {"Германия*Вюртемберг", 0.28649},
    {"Германия*Гамбург", 0.286573},
    {"Германия*Ганновер", 0.2920947},
    {"Германия*Гессен-Дармштадт", 0.25},
    {"Германия*Гессен-Кассель", 0.287699},
    {"Германия*Кёльн", 0.2876},
    {"Германия*Лейпциг", 0.282658},
    {"Германия*Любек", 0.2876},
    {"Германия*Мекленбург", 0.291006},
    {"Германия*Нюрнберг", 0.303975},
    {"Германия*Ольденбург", 0.295876},
    {"Германия*Пруссия", 0.3138535},
    {"Германия*Саксония", 0.2831901},
    {"Германия*Фрайбург", 0.324},
    {"Германия*Франкфурт", 0.28461},
    {"Гонконгский", 0.371475}, // chek = 14 5/8 in, Weights and Measures Ordinance
    // Greek pous: Attic, Doric, Ionic and Olympic standards.
    {"Греческий*аттический", 0.308},
    {"Греческий*дорический", 0.326},
    {"Греческий*ионийский", 0.296},
    {"Греческий*олимпийский", 0.3205},
    // Danish fod: the Prussian (Rhineland) foot, adopted 1835; Rømer's foot of 1683 (half of
    // his 62.81 cm alen); the Lübeck foot used in Jutland.
    {"Датский* ", 0.3138535},
    {"Датский*(1683)", 0.31405},
    {"Датский*любекский", 0.2876},
    // Roman pes; early, late and the pes Drusianus of Gaul and Germany.
    {"Древнеримский*(pes)", 0.296},
    {"Древнеримский*ранний", 0.2973},
    {"Древнеримский*поздний", 0.2942},
    {"Древнеримский*друзов", 0.333},
    {"Египетский", 0.2992}, // 4 palms of the royal cubit of 0.5236 m
    // Spanish pie = 1/3 of the regional vara.
    {"Испания*Аликанте", 0.912_x / 3},
    {"Испания*Арагон", 0.772_x / 3},
    {"Испания*Валенсия", 0.906_x / 3},
    {"Испания*Канарские острова", 0.842_x / 3},
    {"Испания*Кастилия", 0.835905_x / 3},
    {"Испания*Наварра", 0.785_x / 3},
    {"Италия*Болонья", 0.380098},
    {"Италия*Венеция", 0.347735},
    {"Италия*Милан", 0.435185},
    {"Италия*Рим", 0.297896},
    {"Италия*Турин", 0.513766}, // piede liprando
    {"Капский", 0.3148584},     // Cape foot = 1.033 imperial feet
    {"Квебек", 0.3248406},      // French foot as defined in Canada: 12.789 in
    // Modern shi chi (1/3 m); Qing builders' and tailors' chi; Han chi.
    {"Китайский*ши-чи", 1.0_x / 3},
    {"Китайский*инцзао-чи", 0.32},
    {"Китайский*цайи-чи", 0.355},
    {"Китайский*ханьский", 0.231},
    {"Колумбийский", 0.8_x / 3},     // vara granadina of 80 cm
    {"Корейский (ча)", 10.0_x / 33}, // tied to the shaku since 1902
    {"Кубинский", 0.848_x / 3},
    {"Мексиканский", 0.838_x / 3},
    {"Нидерланды*Амстердам", 0.283133},
    {"Нидерланды*Рейнланд", 0.3139465}, // 1/12 of the Rijnland rod of 3.767358 m
    {"Норвежский", 0.31374},
    // Stopa = half the łokieć: crown, New Polish (1819) and Lithuanian.
    {"Польша*Коронный", 0.29775},
    {"Польша*Новопольский", 0.288},
    {"Польша*Старый литовский", 0.3248},
    {"Португальский", 0.33},
    {"Рейнландский", 0.3138535}, // 139.13 Paris lignes (Prussia 1816)
    // Russian фут = English foot (1835); the older стопа of two spans.
    {"Русский* ", 0.3048},
    {"Русский*стопа", 0.3556},             // two spans of 7 in
    {"Северный", 0.33782},                 // half the "northern" cubit of 26.6 in
    {"Тайваньский (тай-чи)", 10.0_x / 33}, // = shaku
    {"Уругвайский", 0.859_x / 3},
    {"Финский", 0.2969},
    {"Французский*королевский", 144.0_x / 443.296_x}, // 1 m = 443.296 lignes (1799)
    {"Французский*обиходный (1812)", 1.0_x / 3},
    {"Чилийский", 0.836_x / 3},
    {"Шведский", 0.2969},
    {"Швейцарский* ", 0.3}, // concordat of 1838
    {"Швейцарский*бернский", 0.293258},
    {"Швейцарский*женевский", 0.48764},
    {"Швейцарский*цюрихский", 0.301},
    {"Шотландский", 37.0598_x * 0.0254_x * 12 / 37}, // 12/37 of the Edinburgh ell
    {"Шумерский", 0.33},                             // 2/3 of Gudea's cubit of 0.495 m
    // Kane-jaku and the cloth measure kujira-jaku = 1.25 shaku.
    {"Японский*сяку", 10.0_x / 33}, // 1 m = 3.3 shaku (1891)
    {"Японский*кудзира-сяку", 25.0_x / 66},
};
const Table SizeC = Compiled<SizeCRows>::Value;
} // namespace kovr::tables
