// The real program on an X server of its own: a damaged record opens the
// main window without a message, and the end of the session (SIGTERM or
// SIGHUP) leaves the run's record behind as closing the window would.
#include "core/settings/settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstring>
#include <limits>

using namespace kovr;

namespace {

const WorkArea XScreenArea{0, 0, 1280, 800};
const QRect StoredWindow(10, 20, 700, 400);

// Windows come and go while the tree is read; an error about one that went
// is no failure.
int IgnoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// A shown top-level window named like the program with the stored place and size.
bool MainWindowShown(Display *display)
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char *name = nullptr;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name) {
            found = QByteArray(name) == "Kovrantel" && QRect(a.x, a.y, a.width, a.height) == StoredWindow;
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void damagedRecordOpensQuietlyAndSessionEndSaves_data();
    void damagedRecordOpensQuietlyAndSessionEndSaves();

private:
    QProcess xserver;
    QString displayName;
    Display *display = nullptr;
};

void TestSessionEnd::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_qs);
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed (scripts/setup.sh installs it)");
    xserver.start(xvfb,
                  {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1280x800x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    QVERIFY(xserver.waitForReadyRead(20000));
    displayName = u':' + QString::fromLatin1(xserver.readLine()).trimmed();
    display = XOpenDisplay(displayName.toLatin1().constData());
    QVERIFY(display);
    XSetErrorHandler(IgnoreXErrors);
}

void TestSessionEnd::cleanupTestCase()
{
    if (display)
        XCloseDisplay(display);
    if (xserver.state() != QProcess::NotRunning) {
        xserver.terminate();
        xserver.waitForFinished(5000);
    }
}

void TestSessionEnd::damagedRecordOpensQuietlyAndSessionEndSaves_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSessionEnd::damagedRecordOpensQuietlyAndSessionEndSaves()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    const QString record = SettingsPathFor(program);

    tSettings hostile = DefaultSettings(XScreenArea);
    hostile.Options &= ~OneInstanceBit;
    hostile.WindowLeft = StoredWindow.left();
    hostile.WindowTop = StoredWindow.top();
    hostile.WindowWidth = StoredWindow.width();
    hostile.WindowHeight = StoredWindow.height();
    hostile.Category = 14;
    hostile.Pages[0].LastValue = std::numeric_limits<double>::quiet_NaN();
    hostile.Pages[3].LastValue = std::numeric_limits<double>::infinity();
    hostile.Pages[17].LastValue = -std::numeric_limits<double>::infinity();
    hostile.Pages[1].ResultColumnWidth = 60000;
    hostile.Pages[14].LastValue = 2.5;
    QVERIFY(SaveSettings(record, hostile));

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, displayName);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, dir.path()); // private: QTemporaryDir makes it 0700
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program, {});
    QVERIFY(run.waitForStarted());

    // A message over the splash would hold the main window back.
    QDeadlineTimer deadline(30000);
    bool shown = false;
    while (!shown && !deadline.hasExpired() && run.state() == QProcess::Running) {
        shown = MainWindowShown(display);
        if (!shown)
            QThread::msleep(50);
    }
    if (!shown)
        run.kill();
    QVERIFY2(shown, "the main window did not appear");
    QCOMPARE(LoadSettings(record, XScreenArea).Record.Pages[14].LastValue, 2.5); // nothing saved yet

    ::kill(pid_t(run.processId()), signal);
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), SettingsSize);
    tSettings::Bytes raw;
    std::memcpy(raw.data(), bytes.constData(), SettingsSize);
    const tSettings saved = tSettings::FromBytes(raw); // as written, before any load rule
    QCOMPARE(saved.Category, 14);
    QCOMPARE(saved.Pages[0].LastValue, 1.0);
    QCOMPARE(saved.Pages[3].LastValue, 1.0);
    QCOMPARE(saved.Pages[17].LastValue, 0.0);
    QCOMPARE(saved.Pages[1].ResultColumnWidth, 161);
    QCOMPARE(saved.Pages[14].LastValue, 2.5);
    QCOMPARE(saved.WindowWidth, StoredWindow.width());
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
