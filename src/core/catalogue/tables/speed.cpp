// Speed: metric units, cosmic speeds, speed of sound, Mach, knots and imperial units; base unit the metre per second.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
constexpr Exact kMile = 1609.344_x; // international mile, 1959
constexpr Exact kFoot = 0.3048_x;
constexpr Exact kYard = 0.9144_x;

// Sound in pure water at normal pressure, Marczak (1997) fit, 0-95 °C.
consteval Exact freshWater(int t)
{
    return 1402.385_x + 5.038813_x * t - 5.799136e-2_x * t * t + 3.287156e-4_x * t * t * t -
           1.398845e-6_x * t * t * t * t + 2.787860e-9_x * t * t * t * t * t;
}
// Sound in sea water of salinity 35 ‰ at the surface, Mackenzie (1981).
consteval Exact seaWater(int t)
{
    return 1448.96_x + 4.591_x * t - 5.304e-2_x * t * t + 2.374e-4_x * t * t * t;
}
} // namespace

constexpr SourceRow SpeedRows[] = {
    // rows 0-11: one column per length unit
    StartBand(RowBand::Compound),
    {"Миллиметр в*час [мм/ч]", 0.001_x / 3600},
    {"Миллиметр в*минуту [мм/мин]", 0.001_x / 60},
    StartBand(RowBand::WidthReference),
    {"Миллиметр в*секунду [мм/с]", 0.001},
    EndBand(RowBand::WidthReference),
    {"Сантиметр в*час [см/ч]", 0.01_x / 3600},
    {"Сантиметр в*минуту [см/мин]", 0.01_x / 60},
    {"Сантиметр в*секунду [см/с]", 0.01},
    {"Метр в*час [м/ч]", 1.0_x / 3600},
    {"Метр в*минуту [м/мин]", 1.0_x / 60},
    {"Метр в*секунду [м/с]", 1.0},
    {"Километр в*час [км/ч]", 1000.0_x / 3600},
    {"Километр в*минуту [км/мин]", 1000.0_x / 60},
    {"Километр в*секунду [км/с]", 1000.0},
    EndBand(RowBand::Compound),

    // astronomical
    StartGroup(NotationGroup::Astronomy),
    {"Скорость света в вакууме", 299792458.0},
    // first = sqrt(GM/R), second = sqrt(2GM/R), GM = 3.986004418e14 m^3/s^2, R = 6371 km
    {"Космическая скорость*первая", 7909.8},
    {"Космическая скорость*вторая", 11186.1},
    {"Космическая скорость*третья", 16650.0},     // escape from the Sun, launched from Earth
    {"Космическая скорость*четвёртая", 550000.0}, // escape from the Galaxy, approximate
    {"Скорость Земли*по орбите", 29780.0},        // mean orbital speed
    {"Скорость Земли*на экваторе", 465.1},        // 40075.017 km per sidereal day

    // scientific, speed of sound
    // dry air: 331.3 * sqrt(1 + t / 273.15)
    StartGroup(NotationGroup::Science),
    {"Звук в воздухе*при -20 °C", 318.94},
    {"Звук в воздухе*при -10 °C", 325.18},
    {"Звук в воздухе*при 0 °C", 331.3},
    {"Звук в воздухе*при 10 °C", 337.31},
    {"Звук в воздухе*при 20 °C", 343.21},
    {"Звук в воздухе*при 30 °C", 349.02},
    {"Звук в пресной воде*при 0 °C", freshWater(0)},
    {"Звук в пресной воде*при 10 °C", freshWater(10)},
    {"Звук в пресной воде*при 20 °C", freshWater(20)},
    {"Звук в пресной воде*при 30 °C", freshWater(30)},
    {"Звук в пресной воде*при 40 °C", freshWater(40)},
    {"Звук в пресной воде*при 50 °C", freshWater(50)},
    {"Звук в морской воде*при 0 °C", seaWater(0)},
    {"Звук в морской воде*при 5 °C", seaWater(5)},
    {"Звук в морской воде*при 10 °C", seaWater(10)},
    {"Звук в морской воде*при 15 °C", seaWater(15)},
    {"Звук в морской воде*при 20 °C", seaWater(20)},
    {"Звук в морской воде*при 25 °C", seaWater(25)},

    // technical; Mach 1 = speed of sound, ISA figures for the standard atmosphere
    StartGroup(NotationGroup::Engineering),
    StartBand(RowBand::Unbracketed),
    {"Мах*(у земли, 15 °C)", 340.294},
    {"Мах*(при 0 °C)", 331.3},
    {"Мах*(на высоте 11 км)", 295.07},
    EndBand(RowBand::Unbracketed),

    // marine; one nautical mile per hour
    StartGroup(NotationGroup::Marine),
    {"Узел*международный [уз]", 1852.0_x / 3600},
    {"Узел*британский (адмиралтейский)", 1853.184_x / 3600}, // 6080 ft
    {"Узел*США (до 1954 г.)", 1853.248_x / 3600},

    // British and American
    StartGroup(NotationGroup::BA),
    {"Миля в*час [mph]", kMile / 3600},
    {"Миля в*минуту", kMile / 60},
    {"Миля в*секунду", kMile},
    {"Фут в*час", kFoot / 3600},
    {"Фут в*минуту", kFoot / 60},
    {"Фут в*секунду [fps]", kFoot},
    {"Ярд в*час", kYard / 3600},
    {"Ярд в*минуту", kYard / 60},
    {"Ярд в*секунду", kYard},
};
const Table Speed = Compiled<SpeedRows>::Value;
} // namespace kovr::tables
