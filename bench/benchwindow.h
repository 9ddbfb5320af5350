#pragma once
// What the window benchmarks share: offscreen unless a platform is given,
// the look-alike fonts, no sound, and the median of the timings.
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/seams.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

inline double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Before the application object: the offscreen platform unless one is set.
inline void DefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

struct Silent : kovr::SoundSink {
    Silent() { kovr::SetSounds(this); }
    ~Silent() override { kovr::SetSounds(nullptr); }
    void Beep(kovr::BeepKind) override {}
    bool PlayResource(const QString &) override { return true; }
};

// After the application object: what the program's start does before its windows.
inline void PrepareAsTheProgram()
{
    kovr::RegisterLookAlikeFonts();
    kovr::SystemMetrics(); // read once, as the program does at start
}

} // namespace bench
