#include "kit/metrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace kovr {

tSystemMetrics SystemMetrics;
int BorderCorrection = 0;

int BorderCorrectionFor(int borderWidth)
{
    const int correction = 2 * (borderWidth - 1);
    return correction < 0 ? 0 : correction;
}

void InitSystemInfo()
{
    if (const QStyle *style = QApplication::style()) {
        SystemMetrics.BorderWidth = std::max(1, style->pixelMetric(QStyle::PM_DefaultFrameWidth));
        SystemMetrics.ScrollBarWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    SystemMetrics.MenuFontHeight = QFontMetrics(QApplication::font("QMenu")).height();
    BorderCorrection = BorderCorrectionFor(SystemMetrics.BorderWidth);
}

WorkArea CurrentWorkArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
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
