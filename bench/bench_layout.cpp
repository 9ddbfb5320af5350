// Median time of laying out all 2073 unit names of the twenty pages in the
// selectors' real font.
#include "core/catalogue/catalogue.h"
#include "core/layout/layout.h"
#include "kit/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kovr;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterLookAlikeFonts();
    const int runs = 51;
    std::vector<double> times;
    size_t rows = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // A fresh metrics object each run, as the window builds it once.
        const QFontMetrics metrics(SelectorFont());
        const TextWidth w = [&](const QString &s) { return metrics.horizontalAdvance(s); };
        rows = 0;
        for (const Category c : AllCategories)
            rows += LayoutPage(c, w).size();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double first = times.front();
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("layout of %zu names in \"%s\": first run %.2f ms, median %.2f ms\n", rows,
                qPrintable(QFontInfo(SelectorFont()).family()), first, times[size_t(runs / 2)]);
    return 0;
}
