// Time: SI, calendar, astronomical and historical units; base unit the second.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
constexpr Exact kDay = 86400.0_x;
// Multi-year spans count Julian years (365.25 days), the astronomers' annum.
constexpr Exact kJulianYear = 365.25_x * kDay;
// Mean sidereal day, Explanatory Supplement to the Astronomical Almanac (1992).
constexpr Exact kSiderealDay = 86164.09054_x;
// Mean lunar month values for epoch J2000 (Chapront-Touzé & Chapront).
constexpr Exact kSynodicMonth = 29.530588853_x * kDay;
// Hebrew calendar: an hour has 1080 halakim, a helek 76 regaim.
constexpr Exact kHelek = 3600.0_x / 1080;
} // namespace

constexpr SourceRow TimeRows[] = {
    {"Терция", 1.0_x / 60}, // sixtieth of a second

    // rows 1-10: prefixed seconds, Cyrillic symbols
    StartBand(RowBand::Aligned),
    {"Аттосекунда*[ас]", 1e-18},
    {"Фемтосекунда*[фс]", 1e-15},
    {"Пикосекунда*[пс]", 1e-12},
    {"Наносекунда*[нс]", 1e-9},
    {"Микросекунда*[мкс]", 1e-6},
    StartBand(RowBand::WidthReference),
    {"Миллисекунда*[мс]", 0.001},
    EndBand(RowBand::WidthReference),
    {"Килосекунда*[кс]", 1e3},
    {"Мегасекунда*[Мс]", 1e6},
    {"Гигасекунда*[Гс]", 1e9},
    {"Терасекунда*[Тс]", 1e12},
    EndBand(RowBand::Aligned),

    // rows 11-44: everyday and calendar units
    {"Доля секунды*сотая", 0.01},
    {"Доля секунды*десятая", 0.1},
    {"Секунда*[с]", 1.0},
    // French revolutionary decimal time: day = 10 h = 1000 min = 100000 s
    {"Секунда*десятичная", kDay / 100000},
    {"Минута*[мин]", 60.0},
    {"Минута*десятичная", kDay / 1000},
    {"Час*[ч]", 3600.0},
    {"Час*десятичный", kDay / 10},
    {"Сутки,  день", kDay},
    {"Неделя", 7 * kDay},
    {"Декада", 10 * kDay},
    {"Месяц*28 дней", 28 * kDay},
    {"Месяц*29 дней", 29 * kDay},
    {"Месяц*30 дней", 30 * kDay},
    {"Месяц*средний (1/12 года)", 365.2425_x * kDay / 12}, // of the Gregorian year
    {"Месяц*31 день", 31 * kDay},
    // quarters of a common (365-day) year
    {"Квартал*I (90 дней)", 90 * kDay},
    {"Квартал*II (91 день)", 91 * kDay},
    {"Квартал*III (92 дня)", 92 * kDay},
    {"Квартал*IV (92 дня)", 92 * kDay},
    {"Полугодие", 182.5_x * kDay}, // half of a common year
    {"Год* ", 365 * kDay},
    {"Год*високосный", 366 * kDay},
    {"Год*григорианский", 365.2425_x * kDay},
    {"Год*юлианский", kJulianYear},
    StartBand(RowBand::Aligned),
    {"Биеннале*(два года)", 2 * kJulianYear},
    {"Триеннале*(три года)", 3 * kJulianYear},
    StartBand(RowBand::WidthReference),
    {"Олимпиада*(четыре года)", 4 * kJulianYear}, // 1461 days
    EndBand(RowBand::WidthReference),
    EndBand(RowBand::Aligned),
    {"Пятилетие", 5 * kJulianYear},
    {"Десятилетие", 10 * kJulianYear},
    {"Век,  столетие", 100 * kJulianYear},
    {"Тысячелетие", 1000 * kJulianYear},
    StartBand(RowBand::Aligned),
    StartBand(RowBand::WidthReference),
    {"Крон*(единица эволюционного времени)", 1e6_x * kJulianYear},
    EndBand(RowBand::WidthReference),
    {"Эон*(единица геологического времени)", 1e9_x * kJulianYear},
    EndBand(RowBand::Aligned),

    // astronomical
    StartGroup(NotationGroup::Astronomy),
    StartBand(RowBand::HeadAligned),
    {"Звёздная*секунда", kSiderealDay / 86400},
    {"Звёздная*минута", kSiderealDay / 1440},
    {"Звёздный*час", kSiderealDay / 24},
    {"Звёздные*сутки", kSiderealDay},
    EndBand(RowBand::HeadAligned),
    {"Месяц*аномалистический", 27.554549886_x * kDay},
    {"Месяц*драконический", 27.212220815_x * kDay},
    {"Месяц*сидерический", 27.321661554_x * kDay},
    {"Месяц*синодический", kSynodicMonth},
    {"Месяц*тропический", 27.321582241_x * kDay},
    // mean years for epoch J2000
    {"Год*аномалистический", 365.259636_x * kDay},
    {"Год*драконический", 346.620075883_x * kDay}, // eclipse year
    {"Год*сидерический", 365.256363004_x * kDay},
    {"Год*синодический (лунный)", 12 * kSynodicMonth},
    {"Год*тропический", 365.24219_x * kDay},
    {"Сарос", 223 * kSynodicMonth},
    {"Каллиппов цикл", 27759 * kDay}, // 76 years = 940 months

    // scientific
    StartGroup(NotationGroup::Science),
    {"Планковское время", 5.3910632e-44},
    {"Атомная единица времени", 2.4188843265857e-17}, // hbar / E_h, CODATA 2018
    {"Шейк", 1e-8},

    // technical; one period of the mains voltage
    StartGroup(NotationGroup::Engineering),
    {"Джиффи*(сеть 60 Гц)", 1.0_x / 60},
    {"Джиффи*(сеть 50 Гц)", 1.0_x / 50},

    // marine; a bell sounded every half hour of the watch
    StartGroup(NotationGroup::Marine),
    {"Склянка", 1800.0},

    // old Russian; hour = 6 "дробных часовцев" = 60 "часцов" (1515 manuscript)
    StartGroup(NotationGroup::RU),
    {"Часец", 60.0},
    {"Дробный часовец", 600.0},

    // British
    StartGroup(NotationGroup::UK),
    {"Фортнайт  (две недели)", 14 * kDay},

    // ancient Hebrew
    StartGroup(NotationGroup::IL),
    {"Рега", kHelek / 76},
    {"Хелек", kHelek},
    {"Стража  (ашмура)", 4 * 3600.0_x}, // a third of the night

    // antique Greek and Roman periods
    StartGroup(NotationGroup::Antiquity),
    {"Вигилия  (ночная стража)", 3 * 3600.0_x}, // a quarter of a 12-hour night
    {"Нундины", 8 * kDay},                      // Roman market cycle
    {"Люстр", 5 * kJulianYear},
    {"Октаэтерида", 2922 * kDay}, // 8 years = 99 months
    {"Индикт", 15 * kJulianYear},
    {"Метонов цикл", 6940 * kDay},                 // 19 years = 235 months
    {"Генея  (поколение)", 100 * kJulianYear / 3}, // three generations to a century (Herodotus)
    {"Сэкулюм", 100 * kJulianYear},
};
const Table Time = Compiled<TimeRows>::Value;
} // namespace kovr::tables
