// Fuzz target: the settings loader over arbitrary bytes. Whatever it accepts
// must stay inside every page, format, value and screen bound, and load
// again unchanged from its own bytes.
#include "core/catalogue/catalogue.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace kovr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WorkArea area{0, 0, 1280, 760};
    const int screenWidth = 1366;
    bool maximized = false;
    bool restored = false;
    const auto record = ParseSettings(bytes, area, maximized, &restored, screenWidth);
    if (!record)
        return 0;
    if (record->Category >= CategoryCount || record->Digits > 9)
        std::abort();
    for (int k = 0; k < CategoryCount; ++k) {
        const tPageSettings &page = record->Pages[size_t(k)];
        if (page.SourceUnit >= RowCount(CategoryAt(k)) || page.SelectedRow >= RowCount(CategoryAt(k)))
            std::abort();
        if (!std::isfinite(page.LastValue) || page.ResultColumnWidth > screenWidth)
            std::abort();
    }
    // Whatever was stored, the window that opens lies on the work area.
    if (record->WindowLeft < 0 || record->WindowTop < 0 ||
        int64_t(record->WindowLeft) + record->WindowWidth > area.Width ||
        int64_t(record->WindowTop) + record->WindowHeight > area.Height)
        std::abort();
    if (maximized && restored)
        std::abort();
    // A loaded record written back loads as the same record.
    const auto b = record->ToBytes();
    bool again = false;
    const auto reloaded = ParseSettings(QByteArray(reinterpret_cast<const char *>(b.data()), SettingsSize), area, again,
                                        nullptr, screenWidth);
    if (!reloaded || !(*reloaded == *record))
        std::abort();
    return 0;
}
