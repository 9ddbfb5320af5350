/*
 * Opens, reports and hides the main window's two tool windows through one template that makes each
 * window on demand, then shows it and hands activation back.
 */
#include "ui/mainwindow/toolwindows.h"

#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"

namespace kovr {

namespace {

template <typename T> void Open(QPointer<T> &window, QWidget *mainWindow)
{
    // A destroyed window nulls its QPointer, so the next opening makes it again.
    if (!window)
        window = new T(mainWindow);
    window->PlaceAndShow(mainWindow);
    if (mainWindow)
        mainWindow->activateWindow();
}

} // namespace

void ToolWindows::OpenDivModCalc()
{
    Open(calc, mainWindow);
}

void ToolWindows::OpenAngle()
{
    Open(angle, mainWindow);
}

TfrmCalc *ToolWindows::DivModCalc() const
{
    return calc;
}

TfrmAngle *ToolWindows::Angle() const
{
    return angle;
}

void ToolWindows::Hide()
{
    if (calc)
        calc->hide();
    if (angle)
        angle->hide();
}

} // namespace kovr
