#pragma once
#include <QIcon>

namespace kovr {

// The program's icon, from the kit's resources. The windows draw it from
// here, not from the application's window icon, which is set only later.
QIcon ApplicationIcon();

// Makes the program's icon every window's icon (the one a desktop shows in
// its task bar) afterMs from now. On X11 that draws it at four sizes and
// sends them to the server with each window, so a start leaves it until its
// first frame is on the screen.
void SetWindowIconLater(int afterMs);

} // namespace kovr
