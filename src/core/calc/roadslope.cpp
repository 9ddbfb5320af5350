#include "core/calc/roadslope.h"

#include <cmath>
#include <numbers>

namespace kovr {

std::vector<SlopeRow> RoadSlopeRows()
{
    std::vector<SlopeRow> rows;
    for (int d = 0; d <= 45; ++d) {
        int first = -1, last = -1;
        for (int p = 0; p <= 100; ++p) {
            if (std::lround(std::atan(p / 100.0) * 180.0 / std::numbers::pi) != d)
                continue;
            if (first < 0)
                first = p;
            last = p;
        }
        if (first < 0)
            continue; // no whole percent rounds to this degree
        const QString percent =
            first == last ? QString::number(first) : QString::number(first) + QChar(0x2026) + QString::number(last);
        rows.push_back({percent, d});
    }
    return rows;
}

} // namespace kovr
