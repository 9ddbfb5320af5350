#include "kit/sessionend.h"

#include <QEvent>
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

// The end, once, however many times it is announced; then every loop ends,
// a modal window's and the main one. quit() would ask the windows first, and
// one that is busy could refuse.
void EndProgram()
{
    static bool ended = false;
    if (!ended) {
        ended = true;
        if (Handlers().End)
            Handlers().End();
    }
    QCoreApplication::exit(0);
}

// The session manager's end of the session (and any quit) arrives as the
// application's Quit event, which would close the windows one by one.
class QuitFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            EndProgram();
            return true;
        }
        return false;
    }
};

} // namespace

void InstallSessionEnd(SessionEndHandlers handlers)
{
    Handlers() = std::move(handlers);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager &) {
            if (Handlers().CommitData)
                Handlers().CommitData();
        });
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new QuitFilter(app));
#ifdef Q_OS_UNIX
    if (wakeUp[0] >= 0 || ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        // A log-out sends SIGTERM and SIGHUP one after the other: one save.
        EndProgram();
    });
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        Arm(signal);
#endif
}

} // namespace kovr
