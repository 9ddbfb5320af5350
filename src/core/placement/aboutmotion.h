#pragma once
// How the About window arrives and leaves, planned without a window: the
// entrance's kind, where it starts, and the geometry of every stage of the
// entrance and of the exit. Qt Core only, so the plans are tested alone.
//
// Kinds 1-8 slide in from an edge or a corner of the work area, kind 0 grows
// downwards from one pixel, kind 9 grows from the smallest window. Kind 0
// leaves by shrinking back to one pixel, the others by dropping below the
// screen.

#include "core/placement/placement.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QSize>

namespace kovr {

// Pixels a slide or an exit moves per stage, and kind 9 grows downwards.
constexpr int SlideStep = 50;
constexpr int GrowStep = 5;

// The entrance's kind for a moment: its second modulo 10.
int AnimationKindAt(const QDateTime &moment);
// Sideways step of the diagonal slides: X0 / Y0 x the vertical step, rounded;
// the vertical step itself when Y0 is 0.
int HorizontalStepFor(Point target, int verticalStep);
// Where a sliding kind (1-8) starts.
Point SlideStart(int kind, Point target, int width, int height, const WorkArea &area);
// The positions a sliding kind passes through after the start, up to and
// with the target. A zero sideways step puts the window on the target's
// column at once, so every slide ends.
QList<Point> SlidePath(int kind, Point start, Point target, int verticalStep, int horizontalStep);
// The sizes of kind 9 after the start, ending with the full size.
QList<QSize> GrowPath(QSize start, QSize full, int verticalStep, int horizontalStep);

// The steps of a kind's entrance: kind 9 grows by 5 downwards and by as much
// sideways as keeps the window's proportions; the slides move by 50
// downwards and by HorizontalStepFor sideways.
struct Steps {
    int Vertical = SlideStep, Horizontal = 0;
};
Steps EntranceSteps(int kind, const QRect &target);

// Where the window stands before its entrance: kind 0 one pixel high at the
// target, kind 9 at the target with the smallest size, the slides in full
// just off the work area.
QRect EntranceStart(int kind, const QRect &target, QSize smallest, const WorkArea &area);

// The stages of a motion, one geometry each, in order.
struct Motion {
    QList<QRect> Frames;
    // Whether each stage waits before the next; kind 0's do not.
    bool Waits = true;
};
// From the start to the target, ending with the window in full at the target.
Motion EntranceMotion(int kind, const QRect &start, const QRect &target, Steps steps);
// From where the window stands: kind 0 shrinks to one pixel high, the others
// drop by SlideStep until their top reaches the screen's bottom.
Motion ExitMotion(int kind, const QRect &from, int screenBottom);

} // namespace kovr
