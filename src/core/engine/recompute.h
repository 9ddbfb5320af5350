#pragma once
// The conversion engine. A linear page converts the input to its base unit
// (one product rounded to double) and from there to every row through the
// reciprocal of the row's factor, both in 80-bit extended precision. The
// temperature page converts through degrees Celsius by formulas.

#include "core/catalogue/catalogue.h"
#include "core/catalogue/temperature.h"
#include "core/engine/errors.h"
#include "core/engine/format.h"

#include <vector>

namespace kovr {

// Throws EOverflow, before any cell changes, when the input in the base unit
// leaves the double range. A source outside the table changes nothing and
// returns false.
bool RecomputePage(std::span<const _tConvert_NamesValue> table, int source, double input,
                   const FormatSettings &settings, std::vector<ResultCell> &cells);

// The value of one row, for a given value in the base unit.
inline long double RowValue(const _tConvert_NamesValue &row, double base)
{
    return (1.0L / static_cast<long double>(row.Value)) * base;
}

// The input expressed in the base unit; throws EOverflow past the double range.
double ToBaseUnit(double factor, double input);

// Celsius survives between recomputes: a recompute without a valid source
// shows the previous temperature again.
struct TemperatureState {
    long double Celsius = 0;
};

void RecomputeTemperature(TemperatureState &state, int source, double input, const FormatSettings &settings,
                          std::vector<ResultCell> &cells);

// Dispatches on the category; false when nothing was computed.
bool RecomputeCategory(Category category, int source, double input, const FormatSettings &settings,
                       TemperatureState &temperature, std::vector<ResultCell> &cells);

} // namespace kovr
