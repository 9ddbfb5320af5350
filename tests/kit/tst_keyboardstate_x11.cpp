// Caps Lock's toggle state as the X server holds it, on a server of its own.
#include "kit/keyboardstate.h"

#include <QGuiApplication>
#include <QTest>

#include <X11/XKBlib.h>

class TestKeyboardState : public QObject {
    Q_OBJECT
private slots:
    void capsLockFollowsTheServer();
};

void TestKeyboardState::capsLockFollowsTheServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY2(x11 && x11->display(), "runs on an X server");
    Display *display = x11->display();
    for (bool on : {true, false, true}) {
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(display, False);
        QCOMPARE(kovr::CapsLockOn(), on);
    }
    // A replaced reader answers instead of the server, until it is taken back.
    {
        const kovr::ScopedCapsLock reader([] { return false; });
        QVERIFY(!kovr::CapsLockOn());
    }
    QVERIFY(kovr::CapsLockOn());
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
    XSync(display, False);
}

QTEST_MAIN(TestKeyboardState)
#include "tst_keyboardstate_x11.moc"
