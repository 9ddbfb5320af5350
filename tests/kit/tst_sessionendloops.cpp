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
    bool RunWithModal(const std::function<void()> &send);

    int ends = 0;
    int commits = 0;
};

void TestSessionEndLoops::initTestCase()
{
    InstallSessionEnd({[this] { ++ends; }, [this] { ++commits; }});
}

bool TestSessionEndLoops::RunWithModal(const std::function<void()> &send)
{
    bool deadline = false;
    bool dialogReturned = false;
    QTimer::singleShot(0, [&] {
        QDialog dialog;
        QTimer::singleShot(50, send);
        dialog.exec(); // the nested loop that must end too
        dialogReturned = true;
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        deadline = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCoreApplication::exec();
    return !deadline && dialogReturned;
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
    // And Ctrl+C still ends a loop: the handler stays armed.
    QVERIFY(RunWithModal([] { ::kill(::getpid(), SIGINT); }));
    QCOMPARE(ends, 1);
}

QTEST_MAIN(TestSessionEndLoops)
#include "tst_sessionendloops.moc"
