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

SessionEndHandlers &Handlers()
{
    static SessionEndHandlers handlers;
    return handlers;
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

void Arm(int signal)
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}
#endif

} // namespace

void InstallSessionEnd(SessionEndHandlers handlers)
{
    Handlers() = std::move(handlers);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager &) {
            if (Handlers().CommitData)
                Handlers().CommitData();
        });
#ifdef Q_OS_UNIX
    if (wakeUp[0] >= 0 || ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        // One save for the end, however many signals announce it (a log-out
        // sends SIGTERM and SIGHUP one after the other).
        static bool ended = false;
        if (!ended) {
            ended = true;
            if (Handlers().End)
                Handlers().End();
        }
        // Every loop ends, a modal window's and the main one; quit() would
        // ask the windows first, and one that is busy could refuse.
        QCoreApplication::exit(0);
    });
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        Arm(signal);
#endif
}

} // namespace kovr
