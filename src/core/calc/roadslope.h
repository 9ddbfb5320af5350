#pragma once
// The road-slope table: which whole percentages of a slope round to each
// whole degree of angle.

#include <QString>
#include <vector>

namespace kovr {

struct SlopeRow {
    QString Percent; // "7", or the first and last joined by "…" ("12…13")
    int Degrees = 0;
};

// One row per degree from 0 to 45; every whole percent from 0 to 100 in
// exactly one of them.
std::vector<SlopeRow> RoadSlopeRows();

} // namespace kovr
