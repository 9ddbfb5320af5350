// Apothecaries', troy and old local weights, alphabetical; base unit the kilogram.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
// Apothecaries' pounds (12 ounces) of the places in the grain, drachm,
// scruple, ounce and pound columns, in kg. Where the pound is 5760 grains the
// chain is pound = 12 oz = 96 dr = 288 scr = 5760 gr.
// Troy and avoirdupois parts are exact decimals and are written out.
constexpr Exact kTroyPound = 0.3732417216_x;            // 5760 gr of 64.79891 mg (1959 agreement)
constexpr Exact kAvoirdupoisPound = 0.45359237_x;       // 1959 international pound
constexpr Exact kAustrianPound = 0.420009_x;            // Vienna Medizinalpfund, 12 oz of 35 g
constexpr Exact kBavarianPound = 0.36_x;                // Bavarian reform of 1811
constexpr Exact kDutchPound = 0.375_x;                  // Netherlands 1820, also Switzerland
constexpr Exact kNurembergPound = 0.357845_x;           // Nuremberg Medizinalpfund
constexpr Exact kPolishPound = 0.373242_x;              // same figure as the pound list page
constexpr Exact kPrussianPound = 0.467711_x * 3 / 4;    // 3/4 of the Prussian pound of 1816
constexpr Exact kRussianPound = 0.40951241_x * 84 / 96; // 84 of the 96 zolotniks (1835)
constexpr Exact kSwedishPound = 0.3564_x;               // same figure as the pound list page
constexpr Exact kSwissPound = 0.375_x;
// Spain and Portugal count the pound as 1.5 marks and the scruple as 24 grains:
// mark = 8 oz = 64 dr = 192 scr = 4608 gr.
constexpr Exact kCastilianMark = 0.2300465_x; // half the Castilian libra of 460.093 g
constexpr Exact kPortugueseMark = 0.2295_x;   // half the arratel of 459 g
// France: 1 kg = 18827.15 grains (law of 1799); livre = 9216 grains, the
// apothecaries' livre 12 onces = 6912, once 576, gros 72, scrupule 24.
constexpr Exact kFrenchGrain = 1.0_x / 18827.15_x;
// Italian pounds of 12 once, once = 8 dramme = 24 scrupoli = 576 grani.
constexpr Exact kVenetianPound = 0.30123_x;     // libbra sottile
constexpr Exact kRomanPound = 0.339072_x;       // papal libbra
constexpr Exact kTuscanPound = 0.339542_x;      // Florentine libbra
constexpr Exact kAncientRomanPound = 0.32745_x; // libra, 12 unciae
// Russian trade pound of 1835 and its subdivisions.
constexpr Exact kRussianTradePound = 0.40951241_x;
// Greek weights in troy grains (B. V. Head): Attic drachma 67.5, Aeginetan 96.
constexpr Exact kGrain = 0.00006479891_x;
} // namespace

constexpr SourceRow Mass0Rows[] = {
    // rows 0-2: metric reference units
    StartBand(RowBand::SymbolAligned),
    StartBand(RowBand::WidthReference),
    {"Миллиграмм [мг]", 1e-06},
    EndBand(RowBand::WidthReference),
    StartBand(RowBand::Default),
    {"Грамм [г]", 0.001},
    EndBand(RowBand::Default),
    {"Килограмм [кг]", 1.0},
    EndBand(RowBand::SymbolAligned),

    // rows 3-116: alphabetical by base name
    {"Гамма   (микрограмм)", 1e-09},

    // grains: pound / 5760, or pound / 6912 where the scruple has 24 grains
    {"Гран*Австрийский", kAustrianPound / 5760},
    {"Гран*Американский", 6.479891e-05},
    {"Гран*Английский", 6.479891e-05},
    {"Гран*Баварский", kBavarianPound / 5760},
    {"Гран*Венецианский", kVenetianPound / 6912},
    {"Гран*Голландский", kDutchPound / 5760},
    {"Гран*Испанский", kCastilianMark / 4608},
    {"Гран*Метрический", 5e-05},
    {"Гран*Нюрнбергский", kNurembergPound / 5760},
    {"Гран*Польский", kPolishPound / 5760},
    {"Гран*Португальский", kPortugueseMark / 4608},
    {"Гран*Прусский", kPrussianPound / 5760},
    {"Гран*Римский", kRomanPound / 6912},
    {"Гран*Русский", kRussianPound / 5760},
    {"Гран*Тосканский", kTuscanPound / 6912},
    {"Гран*Тройский", 6.479891e-05},
    {"Гран*Французский", kFrenchGrain},
    {"Гран*Шведский", kSwedishPound / 5760},
    {"Гран*Швейцарский", kSwissPound / 5760},

    // 1/96 zolotnik
    {"Доля", kRussianTradePound / 9216},

    // drachms: 1/8 ounce; the avoirdupois dram is 1/16 ounce
    {"Драхма*Авердюпуа", 0.0017718451953125},
    {"Драхма*Австрийская", kAustrianPound / 96},
    {"Драхма*Американская", 0.0038879346},
    {"Драхма*Английская", 0.0038879346},
    {"Драхма*Аттическая", 67.5_x * kGrain},
    {"Драхма*Баварская", kBavarianPound / 96},
    {"Драхма*Голландская", kDutchPound / 96},
    {"Драхма*Испанская", kCastilianMark / 64},
    {"Драхма*Нюрнбергская", kNurembergPound / 96},
    {"Драхма*Польская", kPolishPound / 96},
    {"Драхма*Португальская", kPortugueseMark / 64},
    {"Драхма*Прусская", kPrussianPound / 96},
    {"Драхма*Римская", kRomanPound / 96},
    {"Драхма*Русская", kRussianPound / 96},
    {"Драхма*Тройская", 0.0038879346},
    {"Драхма*Французская", kFrenchGrain * 72},
    {"Драхма*Шведская", kSwedishPound / 96},
    {"Драхма*Швейцарская", kSwissPound / 96},
    {"Драхма*Эгинская", 96 * kGrain},

    {"Золотник", kRussianTradePound / 96},
    {"Карат   (метрический)", 0.0002}, // CGPM 1907

    // pounds named libra / libbra / libra castellana (trade pounds unless noted)
    {"Либра (Фунт)*Болонская", 0.361851},
    {"Либра (Фунт)*Венецианская", kVenetianPound},
    {"Либра (Фунт)*Генуэзская", 0.31675},
    {"Либра (Фунт)*Древнеримская", kAncientRomanPound},
    {"Либра (Фунт)*Испанская", 0.460093},
    {"Либра (Фунт)*Каролингская", 0.408},
    {"Либра (Фунт)*Миланская", 0.326793},
    {"Либра (Фунт)*Неаполитанская", 0.320759},
    {"Либра (Фунт)*Португальская", 0.459},
    {"Либра (Фунт)*Римская", kRomanPound},
    {"Либра (Фунт)*Тосканская", kTuscanPound},
    {"Либра (Фунт)*Туринская", 0.368845},

    {"Лот", kRussianTradePound / 32},
    {"Марка кёльнская", 0.2338555},           // Prussian standard of 1816
    {"Марка парижская", kFrenchGrain * 4608}, // half the livre poids de marc
    {"Мина аттическая", 6750 * kGrain},
    {"Обол аттический", 11.25_x * kGrain},
    {"Пеннивейт", 0.00155517384}, // 24 troy grains

    // scruples: 1/3 drachm
    {"Скрупул*Австрийский", kAustrianPound / 288},
    {"Скрупул*Американский", 0.0012959782},
    {"Скрупул*Английский", 0.0012959782},
    {"Скрупул*Баварский", kBavarianPound / 288},
    {"Скрупул*Венецианский", kVenetianPound / 288},
    {"Скрупул*Голландский", kDutchPound / 288},
    {"Скрупул*Древнеримский", kAncientRomanPound / 288}, // scripulum
    {"Скрупул*Испанский", kCastilianMark / 192},
    {"Скрупул*Нюрнбергский", kNurembergPound / 288},
    {"Скрупул*Польский", kPolishPound / 288},
    {"Скрупул*Португальский", kPortugueseMark / 192},
    {"Скрупул*Прусский", kPrussianPound / 288},
    {"Скрупул*Римский", kRomanPound / 288},
    {"Скрупул*Русский", kRussianPound / 288},
    {"Скрупул*Тосканский", kTuscanPound / 288},
    {"Скрупул*Французский", kFrenchGrain * 24},
    {"Скрупул*Шведский", kSwedishPound / 288},
    {"Скрупул*Швейцарский", kSwissPound / 288},

    {"Тола", 0.0116638038}, // 180 troy grains, British India 1833

    // ounces: 1/12 apothecaries' pound; the avoirdupois ounce is 1/16 pound
    {"Унция*Авердюпуа", 0.028349523125},
    {"Унция*Австрийская", kAustrianPound / 12},
    {"Унция*Американская", 0.0311034768},
    {"Унция*Английская", 0.0311034768},
    {"Унция*Баварская", kBavarianPound / 12},
    {"Унция*Голландская", kDutchPound / 12},
    {"Унция*Древнеримская", kAncientRomanPound / 12},
    {"Унция*Испанская", kCastilianMark / 8},
    {"Унция*Нюрнбергская", kNurembergPound / 12},
    {"Унция*Польская", kPolishPound / 12},
    {"Унция*Португальская", kPortugueseMark / 8},
    {"Унция*Прусская", kPrussianPound / 12},
    {"Унция*Римская", kRomanPound / 12},
    {"Унция*Русская", kRussianPound / 12},
    {"Унция*Тройская", 0.0311034768},
    {"Унция*Французская", kFrenchGrain * 576},
    {"Унция*Шведская", kSwedishPound / 12},
    {"Унция*Швейцарская", kSwissPound / 12},

    // pounds: the avoirdupois pound, then the apothecaries' pounds by place
    {"Фунт*Авердюпуа", kAvoirdupoisPound},
    {"Фунт*Австрийский", kAustrianPound},
    {"Фунт*Американский", kTroyPound},
    {"Фунт*Английский", kTroyPound},
    {"Фунт*Баварский", kBavarianPound},
    {"Фунт*Голландский", kDutchPound},
    {"Фунт*Испанский", kCastilianMark * 1.5_x},
    {"Фунт*Нюрнбергский", kNurembergPound},
    {"Фунт*Польский", kPolishPound},
    {"Фунт*Португальский", kPortugueseMark * 1.5_x},
    {"Фунт*Прусский", kPrussianPound},
    {"Фунт*Русский", kRussianPound},
    {"Фунт*Тройский", kTroyPound},
    {"Фунт*Французский", kFrenchGrain * 6912},
    {"Фунт*Шведский", kSwedishPound},
    {"Фунт*Швейцарский", kSwissPound},

    {"Шекель   (древнееврейский)", 0.0114},
};
const Table Mass0 = Compiled<Mass0Rows>::Value;
} // namespace kovr::tables
