// The end of the session inside the program: a signal or a quit reaches the
// end handler once and leaves every event loop, a modal window's included.
#include "kit/sessionend.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <unistd.h>

using namespace kovr;

class TestSessionEndLoops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalLeavesAModalLoop();
    void quitLeavesAModalLoopWithoutASecondEnd();

private:
    // Runs the application's loop with a modal dialog open inside it; what
    // ends it is sent once the dialog's loop runs. False when only the
    // deadline ended it.
    bool RunWithModal(const std::function<void()> &send, int depth = 1);

    int ends = 0;
    int commits = 0;
};

void TestSessionEndLoops::initTestCase()
{
    InstallSessionEnd({[this] { ++ends; }, [this] { ++commits; }});
}

bool TestSessionEndLoops::RunWithModal(const std::function<void()> &send, int depth)
{
    bool deadline = false;
    int dialogsReturned = 0;
    // Each dialog opens the next from its own loop (a QR window over About);
    // the innermost sends.
    std::function<void(int)> open = [&](int level) {
        QDialog dialog;
        QTimer::singleShot(50, [&, level] {
            if (level < depth)
                open(level + 1);
            else
                send();
        });
        dialog.exec(); // a nested loop that must end too
        ++dialogsReturned;
    };
    QTimer::singleShot(0, [&] { open(1); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        deadline = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCoreApplication::exec();
    return !deadline && dialogsReturned == depth;
}

void TestSessionEndLoops::signalLeavesAModalLoop()
{
    // A log-out's two signals, one after the other.
    QVERIFY(RunWithModal([] {
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGHUP);
    }));
    QCOMPARE(ends, 1);
    QCOMPARE(commits, 0);
}

void TestSessionEndLoops::quitLeavesAModalLoopWithoutASecondEnd()
{
    // The session manager's end arrives as a quit; the end was had already.
    QVERIFY(RunWithModal([] { QCoreApplication::quit(); }));
    QCOMPARE(ends, 1);
    // And Ctrl+C still ends the loops, a modal window's over another's: the
    // handler stays armed.
    QVERIFY(RunWithModal([] { ::kill(::getpid(), SIGINT); }, 2));
    QCOMPARE(ends, 1);
}

QTEST_MAIN(TestSessionEndLoops)
#include "tst_sessionendloops.moc"
