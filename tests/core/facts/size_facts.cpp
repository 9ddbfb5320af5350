#include "facts/facts.h"

// Length page: the rows whose names or factors are fixed, then well-known
// factors checked against outside definitions.
const std::vector<UnitFact> SizeFacts = {
    // {category, row, name or nullptr, factor or 0, relative tolerance (0 = exact), source}
    {2, 0, "Иоктометр [им]", 1e-24, 0, "SI prefix yocto"},
    {2, 6, "Микрометр [мкм] или Микрон", 1e-6, 0, "SI prefix micro; the row sets the symbol column"},
    {2, 12, "Километр [км]", 1000.0, 0, "SI prefix kilo"},
    {2, 19, "Иоттаметр [Им]", 1e24, 0, "SI prefix yotta"},
    {2, 20, "Метр [м]", 1.0, 0, "base unit"},
    {2, 21, "Дюйм [дюйм]*метрический", 0.025, 0, "metric inch, 25 mm"},
    {2, 22, "Фут [фут]*метрический", 0.3, 0, "metric foot, 300 mm"},
    {2, 28, "Астрономическая единица   [а.е.]", 149597870700.0, 0, "IAU 2012 Resolution B2"},
    {2, 30, "Световой год   [св.г.]", 9460730472580800.0, 0, "c times the Julian year (IAU)"},
    {2, 35, "Планковская длина", 1.61622938e-35, 0, "CODATA value fixed for the page"},
    {2, 65, "Аршин", 0.7112, 0, "decree of 1835: 28 English inches"},

    // metric, astronomy and science
    {2, 9, "Дециметр [дм]", 0.1, 0, "SI prefix deci"},
    {2, 24, "Световая секунда", 299792458.0, 0, "SI definition of the metre"},
    {2, 31, nullptr, 3.0856775814913673e16, 1e-12, "IAU 2015 Resolution B2: 648000/pi au"},
    {2, 36, "Ферми", 1e-15, 0, "femtometre"},
    {2, 42, "Радиус Бора", 5.29177210903e-11, 0, "CODATA 2018"},
    {2, 43, "Ангстрем", 1e-10, 0, "SI Brochure, non-SI units"},

    // marine
    {2, 47, nullptr, 1.8288, 0, "NIST HB 44: fathom = 6 ft"},
    {2, 56, "Морская миля*международная", 1852.0, 0, "International Hydrographic Conference 1929"},
    {2, 57, nullptr, 1853.184, 0, "UK Admiralty mile, 6080 ft"},
    {2, 52, nullptr, 185.2, 0, "cable = 1/10 nautical mile"},

    // Russian, decree of 1835
    {2, 67, "Верста* ", 1066.8, 0, "1835: 500 sazhens"},
    {2, 71, nullptr, 2133.6, 0, "boundary verst, 1000 sazhens"},
    {2, 73, nullptr, 0.04445, 0, "1835: 1/16 arshin = 1.75 in"},
    {2, 80, "Миля", 7467.6, 0, "1835: 7 versts"},
    {2, 107, "Сажень* ", 2.1336, 0, "1835: 7 English feet"},
    {2, 118, "Сажень*косая", 2.48, 0, "Great Soviet Encyclopedia"},
    {2, 102, "Пядевая система:*косая сажень (14 пядей)", 2.4892, 0, "14 spans of the 1835 пядь (7 in)"},
    {2, 120, "Сажень*маховая", 1.76, 0, "Great Soviet Encyclopedia"},
    {2, 126, "Сажень*прямая (малая)", 1.52, 0, "Great Soviet Encyclopedia, 3rd ed.: straight sazhen 152 or 176 cm"},

    // British and American
    {2, 146, "Дюйм*международный", 0.0254, 0, "international yard and pound agreement 1959"},
    {2, 157, "Фут*геодезический [US]", 0.3048006096, 1e-9, "NIST HB 44: 1200/3937 m"},
    {2, 170, "Цепь*Гюнтера", 20.1168, 0, "NIST HB 44: 66 ft"},
    {2, 175, "Миля*статутная", 1609.344, 0, "NIST HB 44"},
    {2, 176, nullptr, 1609.347218694, 1e-11, "NIST HB 44: US survey mile"},

    // national systems
    {2, 194, nullptr, 0.324839385, 1e-9, "French law of 1799: 1 m = 443.296 lignes"},
    {2, 215, nullptr, 0.835905, 0, "Spanish legal equivalent of the vara of Burgos"},
    {2, 242, "Чи* ", 1.0 / 3, 0, "Chinese market system: 1 chi = 1/3 m"},
    {2, 250, nullptr, 0.371475, 0, "Hong Kong Weights and Measures Ordinance"},
    {2, 255, "Ва", 2.0, 0, "Thai wa = 2 m"},
    {2, 262, "Сяку* ", 10.0 / 33, 0, "Japanese Weights and Measures Act 1891"},
    {2, 269, nullptr, 3927.2727272727, 1e-12, "Japanese ri = 12960 shaku"},

    // ancient
    {2, 304, "Пес*(римский фут)", 0.296, 0, "GNU units romanfoot"},
    {2, 336, "Локоть*царский (28 пальцев)", 0.5237, 1e-3, "Petrie: 20.62 in"},
};
