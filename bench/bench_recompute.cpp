// Median time of one page recompute (compute and format every row) on the
// largest page, in the automatic and in a fixed format.
#include "core/catalogue/catalogue.h"
#include "core/engine/recompute.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kovr;

namespace {

// Calls RecomputePage on the Bulk table runs times, each run with a different input (input + i),
// passing the same cells vector every time, and returns the median run time in microseconds.
double MedianMicroseconds(const FormatSettings &settings, double input, int runs)
{
    const auto table = CategoryTable(Category::Bulk);
    std::vector<ResultCell> cells;
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        RecomputePage(table, 20, input + i, settings, cells);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // nth_element places only the middle element in sorted position; with 2001 runs that is index
    // 1000, the exact median of an odd count.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

} // namespace

int main()
{
    const int runs = 2001;
    // Default settings give the automatic format; the fixed one uses three decimals with thousands
    // grouping.
    FormatSettings automatic;
    FormatSettings fixed;
    fixed.Digits = 3;
    fixed.ThousandsGrouping = true;
    std::printf("recompute Bulk (%d rows), automatic format: median %.1f us\n", RowCount(Category::Bulk),
                MedianMicroseconds(automatic, 1234.5678, runs));
    std::printf("recompute Bulk (%d rows), 3 decimals, grouping: median %.1f us\n", RowCount(Category::Bulk),
                MedianMicroseconds(fixed, 1234.5678, runs));
    return 0;
}
