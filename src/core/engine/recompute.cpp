#include "core/engine/recompute.h"

#include <cmath>

namespace kovr {

double ToBaseUnit(double factor, double input)
{
    const long double product = static_cast<long double>(factor) * input;
    // Tested on the rounded value: the compiler may move a rounding past an
    // exception-flag test, never past this comparison.
    const double base = static_cast<double>(product);
    if (std::isinf(base) && !std::isinf(product))
        throw EOverflow();
    return base;
}

bool RecomputePage(std::span<const _tConvert_NamesValue> table, int source, double input,
                   const FormatSettings &settings, std::vector<ResultCell> &cells)
{
    if (source < 0 || size_t(source) >= table.size())
        return false;
    const double base = ToBaseUnit(table[size_t(source)].Value, input);
    cells.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        cells[i] = FormatResult(RowValue(table[i], base), settings);
    return true;
}

void RecomputeTemperature(TemperatureState &state, int source, double input, const FormatSettings &settings,
                          std::vector<ResultCell> &cells)
{
    // No selection: the previous temperature is shown again.
    if (source >= 0 && source < TemperatureScaleCount)
        state.Celsius = TemperatureScales[source].ToCelsius(input);
    cells.resize(TemperatureScaleCount);
    for (int i = 0; i < TemperatureScaleCount; ++i)
        cells[size_t(i)] = FormatResult(TemperatureScales[i].FromCelsius(state.Celsius), settings);
}

bool RecomputeCategory(Category category, int source, double input, const FormatSettings &settings,
                       TemperatureState &temperature, std::vector<ResultCell> &cells)
{
    if (category == Category::Temp) {
        RecomputeTemperature(temperature, source, input, settings, cells);
        return true;
    }
    if (!IsCategory(category))
        return false;
    return RecomputePage(CategoryTable(category), source, input, settings, cells);
}

} // namespace kovr
