#pragma once
// The temperature page has no factors: each of its eleven scales, in row
// order, is a name with its conversions to and from degrees Celsius, in
// 80-bit extended precision.

namespace kovr {

struct TemperatureScale {
    const char *Name;
    long double (*ToCelsius)(long double value);
    long double (*FromCelsius)(long double celsius);
};

constexpr int TemperatureScaleCount = 11;
extern const TemperatureScale TemperatureScales[TemperatureScaleCount];

} // namespace kovr
