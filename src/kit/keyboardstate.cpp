/*
 * Asks the X server through the application's X11 interface whether Caps Lock is locked on the
 * core keyboard; without an application, X11 or an answer, reports off.
 */
#include "kit/keyboardstate.h"

#include <QGuiApplication>

#ifdef KOVR_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace kovr {

bool ServerCapsLock()
{
#ifdef KOVR_HAVE_X11
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display *display = x11->display()) {
            XkbStateRec state{};
            // locked_mods holds the toggle state, so merely holding Caps Lock down does not count.
            if (XkbGetState(display, XkbUseCoreKbd, &state) == Success)
                return (state.locked_mods & LockMask) != 0;
        }
    }
#endif
    return false; // no X server to ask: off
}

} // namespace kovr
