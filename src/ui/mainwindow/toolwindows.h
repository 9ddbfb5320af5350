#pragma once
// The main window's long-lived tool windows: the integer-division calculator
// and the angle window. The main window owns this holder; each window is
// made on its first opening, as a child of the main window, and afterwards
// only shown and hidden.

#include <QPointer>

class QWidget;

namespace kovr {

class TfrmAngle;
class TfrmCalc;

class ToolWindows {
public:
    explicit ToolWindows(QWidget *mainWindow) : mainWindow(mainWindow) {}

    // Shows the window (placing it on its first showing), then gives the
    // keyboard focus back to the main window.
    void OpenDivModCalc();
    void OpenAngle();
    // The windows if they have been made, else null.
    TfrmCalc *DivModCalc() const;
    TfrmAngle *Angle() const;
    // Hides both, as the main window does when it closes.
    void Hide();

private:
    QWidget *mainWindow;
    QPointer<TfrmCalc> calc;
    QPointer<TfrmAngle> angle;
};

} // namespace kovr
