// Kinds of cubit and ell ("локоть"), base unit the metre.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
constexpr SourceRow SizeBRows[] = {
    // rows 0-3: metric reference units
    StartBand(RowBand::SymbolAligned),
    StartBand(RowBand::WidthReference),
    {"Миллиметр  [мм]", 0.001},
    EndBand(RowBand::WidthReference),
    {"Сантиметр  [см]", 0.01},
    {"Метр  [м]", 1.0},
    {"Километр  [км]", 1000.0},
    EndBand(RowBand::SymbolAligned),

    // rows 4-96: cubits and ells, alphabetical by origin. Unless noted, the
    // 19th-century ells follow Lueger (1904) and Meyers (1906); the Augsburg,
    // Brussels, Cologne, Leipzig and Austrian crown-land ells the 1831
    // comparison of European ells; Brunswick, Oldenburg and the Palatinate
    // the German encyclopaedic article on the Elle.
    // Austrian Empire: Vienna cloth ell of 1756 and linen ell (St. Stephen's
    // standards), then the crown lands.
    {"Австрийский*венский (суконный)", 0.77924},
    {"Австрийский*венский (полотняный)", 0.896},
    {"Австрийский*богемский (пражский)", 0.59396},
    {"Австрийский*моравский", 0.7406683},
    {"Австрийский*силезский", 0.5790104},
    {"Австрийский*тирольский", 0.8041356},
    {"Австрийский*триестский (для сукна)", 0.6767489},
    {"Австрийский*триестский (для шёлка)", 0.6421444},
    {"Амстердамский", 0.6878},
    // English cubit of 18 inches; the English ell of 45 inches and the
    // Flemish ell of 27 inches used in the cloth trade.
    {"Английский* ", 0.4572},
    {"Английский*элл", 1.143},
    {"Английский*фламандский элл", 0.6858},
    // Black (Nilometer) cubit 21.28 in and Hashimi cubit 25.56 in.
    {"Арабский*чёрный", 0.540512},
    {"Арабский*хашимитский", 0.649224},
    {"Аргентинский (вара)", 0.866}, // Buenos Aires vara
    {"Ассирийский", 0.54864},       // 21.6 in
    {"Аугсбургский*большой", 0.609525},
    {"Аугсбургский*малый", 0.5923808},
    {"Ахенский", 0.6802},
    // Bavarian ell = 34 1/4 Bavarian inches.
    {"Баварский", 0.8330148}, // foot 0.2918592 m
    {"Баденский", 0.6},       // metric-based ell of 1810
    {"Бернский", 0.54172},
    {"Библейский", 0.55372},       // 21.8 in
    {"Бирманский (таун)", 0.4572}, // 18 in
    {"Болонский", 0.64},
    {"Брауншвейгский", 0.5707},
    {"Бременский*короткий", 0.5787},
    {"Бременский*брабантский", 0.6944},
    {"Брюссельский*большой", 0.6943443},
    {"Брюссельский*малый", 0.6844188},
    // Babylonian common cubit (Gudea's rod, 30 fingers of 16.5 mm) and the
    // royal cubit three fingers longer (Herodotus; rod from Ushak).
    {"Вавилонский*обычный", 0.495},
    {"Вавилонский*царский", 0.555},
    {"Венецианский*для шерсти", 0.683396},
    {"Венецианский*для шёлка", 0.638721},
    {"Византийский (пехис)", 0.468},
    {"Вюртембергский", 0.61424},
    {"Гамбургский*короткий", 0.57314},
    {"Гамбургский*длинный (брабантский)", 0.6877},
    // Hanoverian ell = 2 feet.
    {"Ганноверский", 0.5841894}, // foot 0.2920947 m
    {"Гессенский", 0.6},         // Hesse-Darmstadt, metric-based
    // Pechys = 1 1/2 feet; pygon = 20 fingers of 1/16 foot.
    {"Греческий*пехис", 0.462}, // Attic foot 0.308 m
    {"Греческий*малый (пигон)", 0.385},
    {"Греческий*олимпийский", 0.48075}, // Olympic foot 0.3205 m
    {"Датский", 0.627707},              // 2 fod of 0.3138535 m (1835)
    {"Древнеримский (cubitus)", 0.444}, // pes 0.296 m
    // Common Hebrew cubit; the royal cubit is a handbreadth longer (7/6).
    {"Еврейский*обычный", 0.446532}, // 17.58 in
    {"Еврейский*царский", 0.520954},
    // Royal cubit of 7 palms and the short cubit of 6 palms.
    {"Египетский*царский", 0.5236}, // mean of the surviving cubit rods
    {"Египетский*малый", 0.4488},
    {"Индийский (хаст)", 0.4572},               // 18 in
    {"Ирландский", 0.4572},                     // 18 in
    {"Испанский*вара (кастильская)", 0.835905}, // vara de Burgos
    {"Испанский*кодо", 0.4179525},
    {"Кёльнский*большой", 0.6497955},
    {"Кёльнский*малый", 0.5741087},
    {"Лейпцигский", 0.565311},
    {"Любекский", 0.5752},
    {"Мекленбургский", 0.5731},
    {"Мексиканский (вара)", 0.838},
    {"Миланский", 0.594936},
    {"Ниппурский", 0.5186},
    {"Норвежский", 0.6275},
    {"Нюрнбергский", 0.6565},
    {"Ольденбургский", 0.5809},
    // Persian ell of the 1890s, the ancient royal cubit of 7 Assyrian palms,
    // and the shah's ell (zer-i-shah) of 16 knots.
    {"Персидский* ", 0.525},
    {"Персидский*царский", 0.64008}, // 25.2 in
    {"Персидский*шахский (зер)", 1.04},
    // Crown (Kraków) ell, the Lithuanian ell and the New Polish ell of 1819.
    {"Польский*коронный", 0.5955},
    {"Польский*литовский", 0.6496},
    {"Польский*новопольский", 0.576},
    // Côvado of 3 palmos and vara of 5 palmos (palmo = 0.22 m).
    {"Португальский*коваду", 0.66},
    {"Португальский*вара", 1.1},
    // Prussian ell = 25 1/2 Prussian inches.
    {"Прусский", 0.6669386875}, // foot 0.3138535 m
    {"Пфальцский", 0.53},
    {"Рижский", 0.53761},
    // Three spans; the 16th-century lokot' was taken as half an English yard.
    {"Русский* ", 0.54},           // Rybakov
    {"Русский*(XVI век)", 0.4572}, // 18 in
    {"Саксонский", 0.5663802},     // Dresden foot 0.2831901 m
    {"Северный", 0.67564},         // 26.6 in, "northern" cubit of the Indus and N. Europe
    {"Тайский (сок)", 0.5},        // 1 wa = 2 m, 1 sok = 1/4 wa
    {"Турецкий*архитектурный", 0.758},
    {"Турецкий*торговый", 0.68},
    {"Финский (кюняря)", 0.5938}, // 2 fot of 0.2969 m
    {"Флорентийский", 0.583626},
    {"Франкфуртский*короткий", 0.5473},
    {"Франкфуртский*брабантский", 0.6992},
    // Aune de Paris = 526 5/6 lignes of the pied du roi (1799 value);
    // the aune usuelle of 1812 = 1.2 m.
    {"Французский*парижский", (526 + 5.0_x / 6) * (144.0_x / 443.296_x) / 144},
    {"Французский*обиходный (1812)", 1.2},
    {"Чилийский (вара)", 0.836},
    {"Шведский", 0.5938}, // 2 fot of 0.2969 m
    {"Швейцарский", 0.6}, // concordat of 1838
    // Scots ell = 37 Scots inches = 37.0598 imperial inches.
    {"Шотландский", 0.94131892},
    {"Шумерский", 0.495}, // kuš on the statue of Gudea
};
const Table SizeB = Compiled<SizeBRows>::Value;
} // namespace kovr::tables
