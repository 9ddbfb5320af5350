#pragma once
#include <QFont>
#include <QStringList>
#include <functional>
#include <future>

namespace kovr {

// Starts reading the system's font configuration on a thread of its own, so
// that it is ready when the first font is asked for instead of delaying that
// moment; call before the application object is made, and wait for the
// result before the first font is used. Ready at once where the system has
// no fontconfig.
std::future<void> LoadFontConfigAhead();

// Registers the metric look-alikes of "MS Sans Serif" and "Tahoma" where the
// system has them outside fontconfig's reach; call once after the application
// object exists. "MS Sans Serif" is a bitmap font: Qt draws its strikes
// unscaled, so on a screen that scales (device pixel ratio other than 1, which
// QT_SCALE_FACTOR and QT_FONT_DPI both give) it is left out and the family
// is substituted by an outline sans of close advance widths. Returns the
// number of fonts added.
int RegisterLookAlikeFonts();

// The scale of the primary screen: its device pixel ratio.
qreal ScreenScale();

// Whether a bitmap strike may be drawn for text asked for at pixels on a
// screen of the given scale: only when it needs no scaling at all and the
// font offers that size, which offered is asked only then.
bool StrikeFits(int pixels, qreal scale, const std::function<bool(int)> &offered);

// The outline families that stand in for "MS Sans Serif", nearest first by
// advance widths against its 13-pixel strike.
QStringList SansSerifStandIns();

// "MS Sans Serif" at the given pixel size where its strike of that size is
// drawn unscaled, else its outline stand-in at that size.
QFont SansSerifFont(int pixels);

// A font of the family at the given pixel size; "MS Sans Serif" as
// SansSerifFont gives it.
QFont PixelFont(const QString &family, int pixels);

// The unit selectors' font: "MS Sans Serif", 13 pixels.
QFont SelectorFont();

} // namespace kovr
