#pragma once
// Where the calculators' windows open.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kovr {

// A tool window's first place, from the main window's frame and its own size.
using FirstPlace = QPoint (*)(const QRect &mainFrame, const QSize &size, int captionHeight, int borderWidth);

// Shows the window in front. The first time it opens where place puts it
// beside the main window; later where the user left it.
void ShowToolWindow(QWidget *window, bool &firstShow, const QWidget *mainWindow, FirstPlace place);

} // namespace kovr
