/*
 * Plans the About window's entrance and exit as lists of rectangles, worked out from numbers
 * alone. EntranceMotion takes a start and steps like those EntranceStart and EntranceSteps give,
 * and turns them into frames through SlidePath or GrowPath, or pixel by pixel for kind 0. It
 * always ends the entrance with the target itself. Slides learn their heading from DirectionOf and
 * stop through Passes before they overshoot. ExitMotion needs only the window's current geometry
 * and the screen's bottom.
 */
#include "core/placement/aboutmotion.h"

#include <cmath>
#include <cstdlib>

namespace kovr {

namespace {

// True when next lies beyond target in the direction of travel. A zero direction never passes, so
// an axis that does not move never stops a slide.
bool Passes(int next, int target, int direction)
{
    return (direction > 0 && next > target) || (direction < 0 && next < target);
}

// One unit step per axis, each -1, 0 or 1; Y grows downwards.
struct Direction {
    int Dx, Dy;
};

// Which way each sliding kind travels.
Direction DirectionOf(int kind)
{
    // Each heading points from the edge where SlideStart puts that kind towards the work area:
    // kind 1 starts above and moves down, kind 2 starts at the top right and moves left and down,
    // and so on. Kinds 0, 9 and any others do not slide.
    switch (kind) {
    case 1:
        return {0, 1};
    case 2:
        return {-1, 1};
    case 3:
        return {-1, 0};
    case 4:
        return {-1, -1};
    case 5:
        return {0, -1};
    case 6:
        return {1, -1};
    case 7:
        return {1, 0};
    case 8:
        return {1, 1};
    default:
        return {0, 0};
    }
}

} // namespace

int AnimationKindAt(const QDateTime &moment)
{
    // 0 to 9, so every kind, 0 and 9 included, can come up; a moment at 37 seconds gives kind 7.
    return moment.time().second() % 10;
}

int HorizontalStepFor(Point target, int verticalStep)
{
    // Guards the division below. Target (300, 200) with a step of 50 gives 300 / 200 x 50 = 75;
    // the sign is dropped because DirectionOf supplies it.
    if (target.Y == 0)
        return verticalStep;
    return std::abs(int(std::lround(double(target.X) / double(target.Y) * verticalStep)));
}

Point SlideStart(int kind, Point target, int width, int height, const WorkArea &area)
{
    // Each start lies just outside the work area on the side the kind travels from. The straight
    // kinds keep the target's row or column, so they move along one axis only.
    switch (kind) {
    case 1:
        return {target.X, -height};
    case 2:
        return {area.Width, -height};
    case 3:
        return {area.Width, target.Y};
    case 4:
        return {area.Width, area.Height};
    case 5:
        return {target.X, area.Height};
    case 6:
        return {-width, area.Height};
    case 7:
        return {-width, target.Y};
    case 8:
        return {-width, -height};
    default:
        return target;
    }
}

QList<Point> SlidePath(int kind, Point start, Point target, int verticalStep, int horizontalStep)
{
    Direction d = DirectionOf(kind);
    QList<Point> path;
    Point p = start;
    // An axis whose step is zero would never reach the target, so it is put there at once and
    // stopped. The vertical axis is treated the same way.
    if (d.Dx != 0 && horizontalStep == 0) {
        p.X = target.X;
        d.Dx = 0;
    }
    if (d.Dy != 0 && verticalStep == 0) {
        p.Y = target.Y;
        d.Dy = 0;
    }
    // With both axes stopped, the path is the target alone.
    if (d.Dx != 0 || d.Dy != 0) {
        for (;;) {
            // The first position that would overshoot on either axis ends the loop, and the target
            // is appended after it. Kind 1 from y = -300 to y = 100 by 50 yields -250 ... 50, then
            // 100, which equals the target and breaks, so the target appears once.
            const Point next{p.X + d.Dx * horizontalStep, p.Y + d.Dy * verticalStep};
            if (Passes(next.X, target.X, d.Dx) || Passes(next.Y, target.Y, d.Dy))
                break;
            p = next;
            if (p == target)
                break;
            path << p;
        }
    }
    path << target;
    return path;
}

QList<QSize> GrowPath(QSize start, QSize full, int verticalStep, int horizontalStep)
{
    QList<QSize> path;
    // Both steps zero would never get anywhere, so the path is just the full size.
    if (verticalStep > 0 || horizontalStep > 0) {
        QSize s = start;
        for (;;) {
            const QSize next(s.width() + horizontalStep, s.height() + verticalStep);
            // No size wider or taller than full is emitted, and full itself is appended only once,
            // after the loop.
            if (next.width() > full.width() || next.height() > full.height() || next == full)
                break;
            s = next;
            path << s;
        }
    }
    path << full;
    return path;
}

Steps EntranceSteps(int kind, const QRect &target)
{
    // The sideways growth keeps the proportions: 400 x 200 gives 400 / 200 x 5 = 10. A zero height
    // gives no sideways growth rather than a division by zero.
    if (kind == 9) {
        const int sideways =
            target.height() > 0 ? int(std::lround(double(target.width()) / double(target.height()) * GrowStep)) : 0;
        return {GrowStep, sideways};
    }
    return {SlideStep, HorizontalStepFor({target.x(), target.y()}, SlideStep)};
}

QRect EntranceStart(int kind, const QRect &target, QSize smallest, const WorkArea &area)
{
    switch (kind) {
    case 0:
        return {target.topLeft(), QSize(target.width(), 1)};
    case 9:
        return {target.topLeft(), smallest};
    default: {
        const Point p = SlideStart(kind, {target.x(), target.y()}, target.width(), target.height(), area);
        return {QPoint(p.X, p.Y), target.size()};
    }
    }
}

Motion EntranceMotion(int kind, const QRect &start, const QRect &target, Steps steps)
{
    Motion motion;
    switch (kind) {
    case 0:
        // One pixel a stage, at once on the screen.
        motion.Waits = false;
        // One frame per pixel of height after the start's, so a start 1 high growing to 300 gives
        // 299 frames at the start's corner.
        for (int h = start.height() + 1; h <= target.height(); ++h)
            motion.Frames << QRect(start.x(), start.y(), target.width(), h);
        break;
    case 9:
        for (const QSize &s : GrowPath(start.size(), target.size(), steps.Vertical, steps.Horizontal))
            motion.Frames << QRect(target.topLeft(), s);
        break;
    default:
        for (const Point &p :
             SlidePath(kind, {start.x(), start.y()}, {target.x(), target.y()}, steps.Vertical, steps.Horizontal))
            motion.Frames << QRect(QPoint(p.X, p.Y), target.size());
        break;
    }
    // Makes sure the last frame is the target even when a path ended elsewhere or produced none.
    if (motion.Frames.isEmpty() || motion.Frames.last() != target)
        motion.Frames << target;
    return motion;
}

Motion ExitMotion(int kind, const QRect &from, int screenBottom)
{
    Motion motion;
    if (kind == 0) {
        // Heights from one less than the current down to 1; a window already 1 pixel high gets no
        // frames.
        motion.Waits = false;
        for (int h = from.height() - 1; h >= 1; --h)
            motion.Frames << QRect(from.x(), from.y(), from.width(), h);
        return motion;
    }
    // Each frame is 50 lower; the last one is the first whose top is at or below screenBottom.
    // From y = 700 with a bottom of 800 this gives 750 and 800. A window already below gets no
    // frames.
    for (int y = from.y(); y < screenBottom;) {
        y += SlideStep;
        motion.Frames << QRect(QPoint(from.x(), y), from.size());
    }
    return motion;
}

} // namespace kovr
