#include "core/look/contrast.h"

#include <algorithm>
#include <cmath>

namespace kovr {

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A little above the limit, so that the 8-bit rounding of a drawn gradient
// cannot take a colour below it.
constexpr double Target = ReadableContrast + 0.05;

bool LightText(Rgb text)
{
    return ContrastRatio(text, {0, 0, 0}) >= ContrastRatio(text, {255, 255, 255});
}

// The nearest colour on the way from c to pole that text can be read on.
Rgb TowardsReadable(Rgb c, Rgb pole, Rgb text)
{
    for (int step = 0; step <= 100; ++step) {
        const Rgb candidate = Blend(c, pole, step / 100.0);
        if (ContrastRatio(candidate, text) >= Target)
            return candidate;
    }
    return pole;
}

} // namespace

double RelativeLuminance(Rgb c)
{
    return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Blend(Rgb a, Rgb b, double t)
{
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B)};
}

double LowestContrastOnGradient(Rgb start, Rgb end, Rgb text)
{
    double lowest = ContrastRatio(start, text);
    for (int i = 1; i <= 255; ++i)
        lowest = std::min(lowest, ContrastRatio(Blend(start, end, i / 255.0), text));
    return lowest;
}

Rgb ReadableAgainst(Rgb c, Rgb other)
{
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const bool darker = RelativeLuminance(c) <= RelativeLuminance(other);
    // The other way only when no colour of the first way can be read.
    for (const Rgb pole : {darker ? black : white, darker ? white : black})
        for (int step = 0; step <= 255; ++step) {
            const Rgb candidate = Blend(c, pole, step / 255.0);
            if (ContrastRatio(candidate, other) >= ReadableContrast)
                return candidate;
        }
    return ContrastRatio(black, other) >= ContrastRatio(white, other) ? black : white;
}

CaptionColors ReadableCaption(Rgb start, Rgb text, Rgb lightFace)
{
    const bool light = LightText(text);
    const Rgb pole = light ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    const Rgb shownStart = TowardsReadable(start, pole, text);
    Rgb end = light ? Blend(shownStart, pole, 0.5) : lightFace;
    // A light face that a dark text cannot be read on goes towards white;
    // the whole way between the two ends is checked, not only the ends.
    for (int step = 0; step < 100 && LowestContrastOnGradient(shownStart, end, text) < Target; ++step)
        end = Blend(end, pole, 0.1);
    return {shownStart, end, text};
}

} // namespace kovr
