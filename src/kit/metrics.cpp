/*
 * Answers layout questions about borders, screens and text width from the application's style and
 * Qt's screens. The style values are read once into a static tSystemMetrics; the screen functions
 * ask Qt afresh on every call.
 */
#include "kit/metrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kovr {

int BorderCorrectionFor(int borderWidth)
{
    // A width of 3 gives 4, 1 gives 0, and 0 or less is clamped to 0.
    const int correction = 2 * (borderWidth - 1);
    return correction < 0 ? 0 : correction;
}

const tSystemMetrics &SystemMetrics()
{
    static const tSystemMetrics metrics = [] {
        tSystemMetrics m;
        if (const QStyle *style = QApplication::style()) {
            // Only BorderWidth and ScrollBarWidth come from the style, the border at least 1;
            // ThinBorder and CaptionHeight keep their defaults, and without a style all four do.
            m.BorderWidth = std::max(1, style->pixelMetric(QStyle::PM_DefaultFrameWidth));
            m.ScrollBarWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
        return m;
    }();
    return metrics;
}

int BorderCorrection()
{
    return BorderCorrectionFor(SystemMetrics().BorderWidth);
}

WorkArea CurrentWorkArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the area is 1024 by 768 at the origin.
    if (!screen)
        return {0, 0, 1024, 768};
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

WorkArea WorkAreaOf(const QWidget *window)
{
    // A null window, or a frame whose middle is on no screen, falls back to the window's own
    // screen and then to the primary work area.
    const QScreen *screen = window ? QGuiApplication::screenAt(window->frameGeometry().center()) : nullptr;
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        return CurrentWorkArea();
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

int CurrentScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : CurrentWorkArea().Width;
}

int TextWidthPx(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace kovr
