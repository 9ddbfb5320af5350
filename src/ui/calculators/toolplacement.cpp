/*
 * Shows a tool window in front, placing it only on its first showing, through the given placement
 * function fed with the main window's frame and the system caption and border sizes.
 */
#include "ui/calculators/toolplacement.h"

#include "kit/metrics.h"

#include <QWidget>

namespace kovr {

void ShowToolWindow(QWidget *window, bool &firstShow, const QWidget *mainWindow, FirstPlace place)
{
    window->hide();
    if (firstShow && mainWindow) {
        firstShow = false;
        window->adjustSize();
        window->move(place(mainWindow->frameGeometry(), window->size(), SystemMetrics().CaptionHeight,
                           SystemMetrics().BorderWidth));
    }
    window->show();
    window->activateWindow();
}

} // namespace kovr
