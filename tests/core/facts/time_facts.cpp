#include "facts/facts.h"

namespace {
constexpr double kDay = 86400.0;
constexpr double kJulianYear = 365.25 * kDay;
} // namespace

const std::vector<UnitFact> TimeFacts = {
    // {category, row, name or nullptr, factor or 0, relative tolerance (0 = exact), source}
    // rows named for the page
    {0, 0, "Терция", 0.016666666666666666, 0, "1/60 second"},
    {0, 1, "Аттосекунда*[ас]", 1e-18, 0, "SI prefix atto; symbol ас (ГОСТ 8.417)"},
    {0, 6, "Миллисекунда*[мс]", 0.001, 0, "SI prefix milli"},
    {0, 10, "Терасекунда*[Тс]", 1000000000000.0, 0, "SI prefix tera"},
    {0, 13, "Секунда*[с]", 1.0, 0, "base unit"},
    {0, 32, "Год* ", 31536000.0, 0, "common year of 365 days"},
    {0, 38, "Олимпиада*(четыре года)", 4 * kJulianYear, 0, "four Julian years, 1461 days"},
    {0, 43, "Крон*(единица эволюционного времени)", 1e6 * 3.15576e7, 1e-3, "one million years"},
    {0, 44, "Эон*(единица геологического времени)", 1e9 * 3.15576e7, 1e-3, "one thousand million years"},
    {0, 61, "Планковское время", 5.3910632e-44, 0, "Planck time, fixed figure of the catalogue"},

    // calendar
    {0, 14, "Секунда*десятичная", 0.864, 0, "French decimal time 1793: day = 100000 s"},
    {0, 15, "Минута*[мин]", 60.0, 0, "SI Brochure, table 8"},
    {0, 17, "Час*[ч]", 3600.0, 0, "SI Brochure, table 8"},
    {0, 19, "Сутки,  день", 86400.0, 0, "SI Brochure, table 8"},
    {0, 20, "Неделя", 604800.0, 0, "GNU units: week = 7 day"},
    {0, 25, nullptr, 2629746.0, 0, "Gregorian year / 12"},
    {0, 33, "Год*високосный", 31622400.0, 0, "GNU units: leapyear = 366 day"},
    {0, 34, "Год*григорианский", 31556952.0, 0, "GNU units: gregorianyear = 365.2425 day"},
    {0, 35, "Год*юлианский", 31557600.0, 0, "IAU: Julian year = 365.25 d"},
    {0, 41, nullptr, 3155760000.0, 0, "Julian century = 36525 d"},
    {0, 69, nullptr, 1209600.0, 0, "GNU units: fortnight = 14 day"},

    // astronomy
    {0, 45, "Звёздная*секунда", 86164.09054 / 86400, 1e-12, "GNU units: siderealsecond"},
    {0, 48, "Звёздные*сутки", 86164.09054, 1e-12, "GNU units: siderealday = 86164.09054 s"},
    {0, 49, nullptr, 27.55454977 * kDay, 1e-7, "GNU units: anomalisticmonth"},
    {0, 50, nullptr, 27.2122199 * kDay, 1e-7, "GNU units: nodicalmonth"},
    {0, 52, nullptr, (29 * 24 * 3600) + (12 * 3600) + (44 * 60) + 2.8, 1e-7,
     "GNU units: lunarmonth = 29 d 12 h 44 min 2.8 s"},
    {0, 55, nullptr, 346.62 * kDay, 1e-6, "GNU units: eclipseyear = 346.62 days"},
    {0, 56, nullptr, 365.256360417 * kDay, 1e-7, "GNU units: siderealyear"},
    {0, 58, nullptr, 365.242198781 * kDay, 1e-7, "GNU units: tropicalyear"},
    {0, 59, "Сарос", 223 * 29.530588853 * kDay, 1e-9, "223 synodic months"},
    {0, 60, nullptr, 27759 * kDay, 0, "Callippic cycle = 27759 days"},

    // science and technology
    {0, 62, nullptr, 2.4188843265857e-17, 1e-12, "CODATA 2018 atomic unit of time"},
    {0, 63, "Шейк", 1e-8, 0, "GNU units: shake = 1e-8 sec"},
    {0, 64, nullptr, 1.0 / 60, 1e-12, "one cycle of 60 Hz mains"},

    // historical
    {0, 71, "Хелек", 10.0 / 3, 1e-12, "Hebrew calendar: 1080 halakim to the hour"},
    {0, 70, "Рега", 5.0 / 114, 1e-12, "Hebrew calendar: 76 regaim to the helek"},
    {0, 78, nullptr, 6940 * kDay, 0, "Metonic cycle of Meton, 6940 days"},
};
