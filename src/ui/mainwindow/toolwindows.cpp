#include "ui/mainwindow/toolwindows.h"

#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"

namespace kovr {

namespace {

template <typename T> T *Made(const QWidget *mainWindow)
{
    return mainWindow ? mainWindow->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

template <typename T> void Open(QWidget *mainWindow)
{
    T *window = Made<T>(mainWindow);
    if (!window)
        window = new T(mainWindow);
    window->PlaceAndShow(mainWindow);
    if (mainWindow)
        mainWindow->activateWindow();
}

} // namespace

void OpenDivModCalc(QWidget *mainWindow)
{
    Open<TfrmCalc>(mainWindow);
}

void OpenAngle(QWidget *mainWindow)
{
    Open<TfrmAngle>(mainWindow);
}

TfrmCalc *DivModCalcOf(const QWidget *mainWindow)
{
    return Made<TfrmCalc>(mainWindow);
}

TfrmAngle *AngleWindowOf(const QWidget *mainWindow)
{
    return Made<TfrmAngle>(mainWindow);
}

void HideToolWindows(const QWidget *mainWindow)
{
    if (TfrmCalc *calc = DivModCalcOf(mainWindow))
        calc->hide();
    if (TfrmAngle *angle = AngleWindowOf(mainWindow))
        angle->hide();
}

} // namespace kovr
