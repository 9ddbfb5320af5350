#pragma once
// Contrast of text against its background by the WCAG 2 formula, and the
// colours of a gradient title bar chosen so that its text can be read.

#include <cstdint>

namespace kovr {

struct Rgb {
    int R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The smallest contrast body text may have (WCAG AA).
constexpr double ReadableContrast = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);
// The colour a fraction t (0..1) of the way from a to b, as a linear
// gradient draws it.
Rgb Blend(Rgb a, Rgb b, double t);
// The lowest contrast of text against a linear gradient from start to end,
// sampled as finely as a bar of 8-bit colours can differ.
double LowestContrastOnGradient(Rgb start, Rgb end, Rgb text);

// The colour nearest to c, keeping its hue, that text reads against other
// with: c moved towards black when it is the darker of the two, else towards
// white, by the least step of an 8-bit level that reaches ReadableContrast;
// the other way when that way cannot reach it.
// Serves for a text on its ground and for a ground under its text alike.
Rgb ReadableAgainst(Rgb c, Rgb other);

// The colours a title bar draws. The text colour stays as asked. The start
// colour stays as asked while the text can be read on it; otherwise it is
// moved towards black (light text) or white (dark text), keeping its hue, just
// far enough. The end colour is a darker shade of the start under light text
// and lightFace under dark text, moved further the same way where needed.
struct CaptionColors {
    Rgb Start, End, Text;
};
CaptionColors ReadableCaption(Rgb start, Rgb text, Rgb lightFace);

} // namespace kovr
