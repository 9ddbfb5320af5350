/*
 * Works out a window's top-left corner from the work area and sizes alone; no function touches a
 * window. KeepOnWorkArea pulls a window back once an edge comes within ScreenMargin of a side.
 * PlaceOnWorkArea centres or aligns to the right or bottom. CenterOverRect falls back to
 * PlaceOnWorkArea when the window is larger than the owner. PlaceBeside clamps against the area's
 * own left and top offsets.
 */
#include "core/placement/placement.h"

#include <algorithm>

namespace kovr {

namespace {
constexpr int ScreenMargin = 1;

// Truncates towards zero: a window 301 wide on a 100-wide area gives (100 - 301) / 2 = -100, which
// the check below resets to 0.
int HalfTowardsZero(int n)
{
    return n / 2;
}
} // namespace

Point KeepOnWorkArea(const WorkArea &area, int left, int top, int width, int height)
{
    Point p{left, top};
    if (left < area.Left + ScreenMargin)
        p.X = area.Left;
    if (top < area.Top + ScreenMargin)
        p.Y = area.Top;
    // The right and bottom checks run after the left and top ones, so a window larger than the
    // area is aligned to the right or bottom, which the clamps that follow then hold at 0.
    if (area.Width - ScreenMargin < left + width)
        p.X = area.Width - width;
    if (area.Height - ScreenMargin < top + height)
        p.Y = area.Height - height;
    if (p.X < 0)
        p.X = 0;
    if (p.Y < 0)
        p.Y = 0;
    return p;
}

Point PlaceOnWorkArea(const WorkArea &area, int width, int height, HorzPlace h, VertPlace v)
{
    Point p;
    p.X = h == HorzPlace::Right ? area.Width - width : HalfTowardsZero(area.Width - width);
    p.Y = v == VertPlace::Bottom ? area.Height - height : HalfTowardsZero(area.Height - height);
    if (p.X < 0 || p.X > area.Width)
        p.X = 0;
    if (p.Y < 0 || p.Y > area.Height)
        p.Y = 0;
    return p;
}

Point CenterOverRect(const WorkArea &area, int ownerLeft, int ownerTop, int ownerHeight, int ownerWidth, int width,
                     int height)
{
    if (ownerHeight < height || ownerWidth < width)
        return PlaceOnWorkArea(area, width, height);
    const Point p{HalfTowardsZero(ownerWidth - width) + ownerLeft, HalfTowardsZero(ownerHeight - height) + ownerTop};
    if (p.X == -1 || p.Y == -1)
        return PlaceOnWorkArea(area, width, height);
    return p;
}

Point PlaceBeside(const WorkArea &area, int ownerLeft, int ownerTop, int ownerWidth, int width, int height)
{
    const int right = area.Left + area.Width;
    const int bottom = area.Top + area.Height;
    Point p{ownerLeft + ownerWidth, ownerTop};
    // No room on the right: the left side is used when the window fits there, otherwise the window
    // sits at the area's right edge.
    if (p.X + width > right)
        p.X = ownerLeft - width >= area.Left ? ownerLeft - width : right - width;
    p.X = std::max(p.X, area.Left);
    p.Y = std::max(std::min(p.Y, bottom - height), area.Top);
    return p;
}

} // namespace kovr
