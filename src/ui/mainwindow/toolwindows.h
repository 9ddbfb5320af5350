#pragma once
// The main window's long-lived tool windows: the integer-division calculator
// and the angle window. Each is made on its first opening, as a child of the
// main window, and afterwards only shown and hidden.

class QWidget;

namespace kovr {

class TfrmAngle;
class TfrmCalc;

// Shows the window (placing it on its first showing), then gives the
// keyboard focus back to the main window.
void OpenDivModCalc(QWidget *mainWindow);
void OpenAngle(QWidget *mainWindow);
// The windows if they have been made, else null.
TfrmCalc *DivModCalcOf(const QWidget *mainWindow);
TfrmAngle *AngleWindowOf(const QWidget *mainWindow);
// Hides both, as the main window does when it closes.
void HideToolWindows(const QWidget *mainWindow);

} // namespace kovr
