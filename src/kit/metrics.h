#pragma once
// Facts about the system that window layout needs, gathered once.

#include "core/placement/placement.h"

#include <QFont>
#include <QString>

class QWidget;

namespace kovr {

struct tSystemMetrics {
    int BorderWidth = 1; // sizing border of a window frame
    int ThinBorder = 1;  // thin border of fixed windows
    int ScrollBarWidth = 16;
    int CaptionHeight = 22; // our title bar's height
};
// Read from the application's style at the first call, which
// comes after the application object exists; the same for the rest of the run.
const tSystemMetrics &SystemMetrics();

// 2 x (border width - 1), never negative.
int BorderCorrectionFor(int borderWidth);
// The correction for this system's border width.
int BorderCorrection();

// The primary screen's area not covered by panels.
WorkArea CurrentWorkArea();
// The work area of the screen a window stands on (the one that holds the
// middle of its frame), the primary one when it stands on none.
WorkArea WorkAreaOf(const QWidget *window);
// The primary screen's full width, the bound of a stored column width.
int CurrentScreenWidth();

// Width in pixels of a text drawn in a font.
int TextWidthPx(const QString &text, const QFont &font);

} // namespace kovr
