#include "kit/sessionend.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kovr {

namespace {

std::function<void()> &Save()
{
    static std::function<void()> save;
    return save;
}

#ifdef Q_OS_UNIX
int wakeUp[2] = {-1, -1};

// Only what is safe in a handler: one write to the pipe.
void OnSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    (void)!::write(wakeUp[1], &byte, 1);
    errno = saved;
}
#endif

} // namespace

void InstallSessionEnd(std::function<void()> save)
{
    Save() = std::move(save);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager &) {
            if (Save())
                Save()();
        });
#ifdef Q_OS_UNIX
    if (wakeUp[0] >= 0 || ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char bytes[16];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false); // a second signal while quitting saves nothing more
        if (Save())
            Save()();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
#endif
}

} // namespace kovr
