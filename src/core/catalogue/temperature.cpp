#include "core/catalogue/temperature.h"

namespace kovr {

namespace {
constexpr long double KelvinOffset = 273.15L;
// Kelvins per Planck temperature unit, and the reciprocal to 19 digits.
constexpr long double PlanckKelvins = 1.4167911e32L;
constexpr long double PlanckPerKelvin = 7.058203570025249312e-33L;
} // namespace

const TemperatureScale TemperatureScales[TemperatureScaleCount] = {
    {"Градус Цельсия", [](long double v) { return v; }, [](long double t) { return t; }},
    {"Градус Фаренгейта", [](long double v) { return (v - 32) * (5.0L / 9.0L); },
     [](long double t) { return t * 1.8L + 32; }},
    {"Кельвин", [](long double v) { return v - KelvinOffset; }, [](long double t) { return t + KelvinOffset; }},
    {"Градус Реомюра", [](long double v) { return v * 1.25L; }, [](long double t) { return t * 0.8L; }},
    {"Градус Рёмера", [](long double v) { return (v - 7.5L) * (40.0L / 21.0L); },
     [](long double t) { return t * 0.525L + 7.5L; }},
    {"Градус Ранкина", [](long double v) { return (v - 491.67L) * (5.0L / 9.0L); },
     [](long double t) { return (t + KelvinOffset) * 1.8L; }},
    {"Градус Делиля", [](long double v) { return 100 - v * (2.0L / 3.0L); },
     [](long double t) { return (100 - t) * 1.5L; }},
    {"Градус Гука", [](long double v) { return v * 2.4L; }, [](long double t) { return t * (5.0L / 12.0L); }},
    {"Градус Ньютона", [](long double v) { return v * (100.0L / 33.0L); }, [](long double t) { return t * 0.33L; }},
    {"Лейденский градус", [](long double v) { return v - 253; }, [](long double t) { return t + 253; }},
    {"Планковская температура", [](long double v) { return v * PlanckKelvins - KelvinOffset; },
     [](long double t) { return (t + KelvinOffset) * PlanckPerKelvin; }},
};

} // namespace kovr
