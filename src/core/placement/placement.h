#pragma once
// Window placement on the screen's work area, as pure functions of it.

namespace kovr {

struct WorkArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct Point {
    int X = 0, Y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// Pulls a window back onto the work area after a move or resize.
Point KeepOnWorkArea(const WorkArea &area, int left, int top, int width, int height);

enum class HorzPlace { Centre = 0, Right = 3 };
enum class VertPlace { Centre = 0, Bottom = 4 };
Point PlaceOnWorkArea(const WorkArea &area, int width, int height, HorzPlace h = HorzPlace::Centre,
                      VertPlace v = VertPlace::Centre);

// Centred over the owner, or on the work area when it does not fit over it.
Point CenterOverRect(const WorkArea &area, int ownerLeft, int ownerTop, int ownerHeight, int ownerWidth, int width,
                     int height);

// Beside the owner's frame on its work area: to its right where the area
// has room, else to its left, else at the area's right edge over the owner;
// tops aligned, pulled up or down as far as needed to lie on the area.
Point PlaceBeside(const WorkArea &area, int ownerLeft, int ownerTop, int ownerWidth, int width, int height);

} // namespace kovr
