// The real program on an X server of its own: a damaged record opens the
// main window without a message, and the end of the session (SIGTERM,
// SIGHUP, SIGINT) leaves the run's record behind as closing the window
// would, written once, and ends the program whatever window is open.
#include "core/settings/settings.h"
#include "x11windows.h"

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
#include <functional>
#include <limits>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

using namespace kovr;

namespace {

// Matches the 1280x800 screen that initTestCase gives Xvfb. Default settings are built for it, and
// the record is loaded against it.
const WorkArea XScreenArea{0, 0, 1280, 800};
// The place and size written into the record. MainWindowShown accepts only a window with exactly
// this rectangle, so the program must keep the stored geometry even with the record's other fields
// damaged.
const QRect StoredWindow(10, 20, 700, 400);

// Windows come and go while the tree is read; an error about one that went
// is no failure.
int IgnoreXErrors(Display *, XErrorEvent *)
{
    // Returning 0 lets Xlib go on. Xlib's default handler would end the whole test process on a
    // BadWindow from a window that has just closed.
    return 0;
}

// A shown top-level window named like the program with the stored place and size.
bool MainWindowShown(Display *display)
{
    // XQueryTree lists only the root's direct children. No window manager is started here, so the
    // program's windows stay unreparented, and their x and y are screen positions. A failed query
    // gives false, and the caller polls again.
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char *name = nullptr;
        // Needs all three: the attributes could be read, the window is viewable, and it has a
        // name. A window that vanished mid-scan fails the first call, and its error goes to
        // IgnoreXErrors.
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name) {
            // The title must equal the program name exactly, not merely contain it, and the frame
            // must equal StoredWindow. The loop stops at the first match.
            found = QByteArray(name) == "Kovrantel" && QRect(a.x, a.y, a.width, a.height) == StoredWindow;
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// Counts the renames onto the record's name in its folder: each save is
// one (the record is written beside it and renamed over it).
class RecordWrites {
public:
    // The name is kept in the file system's encoding, because inotify reports names as raw bytes.
    RecordWrites(const QString &folder, const QString &name) : name(QFile::encodeName(name))
    {
        // IN_NONBLOCK makes Count's read return -1 once the queue is empty instead of waiting,
        // which ends its loop.
        fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0)
            ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~RecordWrites()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool Watching() const { return fd >= 0; }
    // The count adds up across calls. Each call drains only the events queued since the last one.
    int Count()
    {
        // The alignment lets the buffer's start be read as an inotify_event.
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Only events for a file inside the watched folder carry a name (len > 0). The
                // name is NUL-padded, so QByteArray stops at the first NUL.
                if (event->len > 0 && QByteArray(event->name) == name)
                    ++count;
                // Each record is the fixed header followed by len bytes of padded name, so this
                // steps to the next event.
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    QByteArray name;
    int fd = -1;
    int count = 0;
};

struct ShownWindow {
    QString Name;
    QRect Frame;
};

// The visible windows of a process, with their titles.
QList<ShownWindow> ShownWindows(qint64 pid)
{
    QList<ShownWindow> windows;
    // Output has one window id per line. Skipping empty parts makes an empty answer give no
    // windows.
    const QStringList ids = x11::Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(pid)})
                                .split(u'\n', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        ShownWindow w{x11::Run({u"getwindowname"_qs, id}).trimmed(), {}};
        // "X=367", "Y=238", "WIDTH=545", "HEIGHT=323"
        int x = 0, y = 0, width = 0, height = 0;
        // Each --shell line is KEY=value, and section takes the text after the first '='. For
        // example, "WIDTH=545" gives 545, while the lines for other keys are read but match no
        // branch.
        for (const QString &line : x11::Run({u"getwindowgeometry"_qs, u"--shell"_qs, id}).split(u'\n')) {
            const int value = line.section(u'=', 1).toInt();
            if (line.startsWith(u"X="))
                x = value;
            else if (line.startsWith(u"Y="))
                y = value;
            else if (line.startsWith(u"WIDTH="))
                width = value;
            else if (line.startsWith(u"HEIGHT="))
                height = value;
        }
        // A key missing from the output leaves its field at 0.
        w.Frame = QRect(x, y, width, height);
        windows << w;
    }
    return windows;
}

// One step of opening windows in the running program:
//   key:<keys>             keys typed (xdotool names)
//   type:<text>            text typed
//   menu:tools|help:<n>    the menu at the right of the menu bar opened, its n-th command chosen
//   click:<title>:<x>:<y>  a click at a point of the window whose title holds <title>
//   wait:<title>           until a window whose title holds <title> is shown
//   count:<n>              until the program shows n windows
bool Step(const QProcess &run, const QString &step)
{
    // Split on ':', "click:Найти:42:96" gives four parts. value() yields an empty string past the
    // end, so a title must hold no colon.
    const QStringList part = step.split(u':');
    const QString what = part.value(0);
    // Asks for the program's windows anew on each call and returns the first whose title contains
    // the text.
    const auto windowWith = [&run](const QString &title) -> std::optional<ShownWindow> {
        for (const ShownWindow &w : ShownWindows(run.processId()))
            if (w.Name.contains(title))
                return w;
        return std::nullopt;
    };
    // Polls every 100 ms for up to 15 seconds. It gives false early if the program exits, so a
    // crash does not wait out the deadline.
    const auto until = [&run](const std::function<bool()> &done) {
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && run.state() == QProcess::Running) {
            if (done())
                return true;
            QThread::msleep(100);
        }
        return false;
    };
    if (what == u"key") {
        // Keys go to the focused window: one of the program's, once it has taken the focus.
        until([&run] {
            const QString focused = x11::Run({u"getwindowfocus"_qs}).trimmed();
            return x11::Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(run.processId())})
                .split(u'\n', Qt::SkipEmptyParts)
                .contains(focused);
        });
        // 100 ms between keys, then 300 ms for the program to react before the next step.
        x11::Run({u"key"_qs, u"--delay"_qs, u"100"_qs, part.value(1)});
        QThread::msleep(300);
        return true;
    }
    if (what == u"type") {
        x11::Run({u"type"_qs, u"--delay"_qs, u"60"_qs, part.value(1)});
        return true;
    }
    if (what == u"menu" || what == u"click") {
        // A menu step always targets the window whose title holds the program name. A click step
        // targets the window named in its second part.
        const auto target = what == u"menu" ? windowWith(u"Kovrantel"_qs) : windowWith(part.value(1));
        if (!target)
            return false;
        // The two menus stand at the right end of the menu bar.
        const QRect f = target->Frame;
        // Click points are offsets from the frame's top-left: 42,96 on a frame at 367,238 lands at
        // 409,334. Menu points sit 36 px below the top, and 115 px (tools) or 32 px (help) left of
        // right(). right() is left + width − 1.
        const QPoint at = what == u"click" ? f.topLeft() + QPoint(part.value(2).toInt(), part.value(3).toInt())
                          : part.value(1) == u"tools" ? QPoint(f.right() - 115, f.top() + 36)
                                                      : QPoint(f.right() - 32, f.top() + 36);
        x11::Run({u"mousemove"_qs, QString::number(at.x()), QString::number(at.y()), u"click"_qs, u"1"_qs});
        // Gives the menu 500 ms to open before the keys.
        QThread::msleep(500);
        if (what == u"menu") {
            QStringList keys{u"key"_qs, u"--delay"_qs, u"100"_qs};
            // n Down presses, then Return: "menu:help:3" sends Down, Down, Down, Return.
            for (int i = 0; i < part.value(2).toInt(); ++i)
                keys << u"Down"_qs;
            x11::Run(keys << u"Return"_qs);
        }
        return true;
    }
    if (what == u"wait")
        return until([&] { return windowWith(part.value(1)).has_value(); });
    if (what == u"count")
        return until([&] { return ShownWindows(run.processId()).size() >= part.value(1).toInt(); });
    // An unknown kind of step fails the row.
    return false;
}

} // namespace

// The X server, its display name and the Xlib connection are set up once in initTestCase and
// shared by every row of both tests.
class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void damagedRecordOpensQuietlyAndSessionEndSaves_data();
    void damagedRecordOpensQuietlyAndSessionEndSaves();
    void sessionEndsWhateverIsOpen_data();
    void sessionEndsWhateverIsOpen();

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
    // -displayfd 1 makes Xvfb pick a free display and write its number to stdout once it accepts
    // connections, so no fixed number can clash. -nolisten tcp keeps it to local connections.
    xserver.start(xvfb,
                  {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1280x800x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    QVERIFY(xserver.waitForReadyRead(20000));
    // Xvfb prints a bare number such as "99", which becomes ":99".
    displayName = u':' + QString::fromLatin1(xserver.readLine()).trimmed();
    display = XOpenDisplay(displayName.toLatin1().constData());
    QVERIFY(display);
    // xdotool runs as a child of this process, so it inherits this variable and reaches the same
    // server.
    qputenv("DISPLAY", displayName.toLatin1()); // for xdotool
    XSetErrorHandler(IgnoreXErrors);
}

void TestSessionEnd::cleanupTestCase()
{
    if (display)
        XCloseDisplay(display);
    // terminate sends SIGTERM, and the server is given 5 seconds to end.
    if (xserver.state() != QProcess::NotRunning) {
        xserver.terminate();
        xserver.waitForFinished(5000);
    }
}

void TestSessionEnd::damagedRecordOpensQuietlyAndSessionEndSaves_data()
{
    // Signals sent in order, back to back, without waiting between them.
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    QTest::newRow("SIGINT (Ctrl+C)") << QList<int>{SIGINT};
    // A log-out sends both, one after the other: still one save.
    QTest::newRow("SIGTERM then SIGHUP") << QList<int>{SIGTERM, SIGHUP};
}

void TestSessionEnd::damagedRecordOpensQuietlyAndSessionEndSaves()
{
    QFETCH(QList<int>, sent);
    QTemporaryDir dir;
    // A private copy of the program. The record's path is taken from the copy, so every write
    // lands inside the temporary folder.
    const QString program = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    const QString record = SettingsPathFor(program);

    tSettings hostile = DefaultSettings(XScreenArea);
    // OneInstanceBit is cleared in Options before the record is written.
    hostile.Options &= ~OneInstanceBit;
    hostile.WindowLeft = StoredWindow.left();
    hostile.WindowTop = StoredWindow.top();
    hostile.WindowWidth = StoredWindow.width();
    hostile.WindowHeight = StoredWindow.height();
    hostile.Category = 14;
    // The saved record checked below turns these into 1.0, 1.0 and 0.0, and turns the column width
    // 60000 into 161. Pages[14] holds an ordinary value as a control that must survive unchanged.
    hostile.Pages[0].LastValue = std::numeric_limits<double>::quiet_NaN();
    hostile.Pages[3].LastValue = std::numeric_limits<double>::infinity();
    hostile.Pages[17].LastValue = -std::numeric_limits<double>::infinity();
    hostile.Pages[1].ResultColumnWidth = 60000;
    hostile.Pages[14].LastValue = 2.5;
    // Written before the watcher exists, so this save is not counted.
    QVERIFY(SaveSettings(record, hostile));
    // What a save killed between its write and its rename leaves behind.
    const QString leftover = dir.filePath(u".kovrantel.ini.k1LLed"_qs);
    QFile half(leftover);
    // write must report all 4 bytes, so a short write fails here rather than later.
    QVERIFY(half.open(QIODevice::WriteOnly) && half.write("half") == 4);
    half.close();
    // From here on, every write onto the record's name is counted.
    RecordWrites writes(dir.path(), QFileInfo(record).fileName());
    QVERIFY(writes.Watching());

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, displayName);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, dir.path()); // private: QTemporaryDir makes it 0700
    run.setProcessEnvironment(env);
    // The program's stderr goes straight to the test's own stderr.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program, {});
    QVERIFY(run.waitForStarted());

    // A message over the splash would hold the main window back.
    QDeadlineTimer deadline(30000);
    bool shown = false;
    // Polls every 50 ms for up to 30 seconds, and stops early if the program exits.
    while (!shown && !deadline.hasExpired() && run.state() == QProcess::Running) {
        shown = MainWindowShown(display);
        if (!shown)
            QThread::msleep(50);
    }
    if (!shown)
        run.kill();
    QVERIFY2(shown, "the main window did not appear");
    // Read through LoadSettings, and still the test's own file.
    QCOMPARE(LoadSettings(record, XScreenArea).Record.Pages[14].LastValue, 2.5); // nothing saved yet
    // The program must remove the leftover by the time its main window is up.
    QVERIFY(!QFileInfo::exists(leftover));

    // In the "SIGTERM then SIGHUP" row, the second signal arrives while the first is being
    // handled. It must neither add a save nor spoil the exit.
    for (int signal : sent)
        ::kill(pid_t(run.processId()), signal);
    QVERIFY(run.waitForFinished(10000));
    // The program must end by its own exit with code 0, not be killed by the signal.
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    // Exactly one write in total, whichever signals arrived.
    QCOMPARE(writes.Count(), 1);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size check comes before memcpy, so a short file fails here instead of being read past
    // its end.
    QCOMPARE(bytes.size(), SettingsSize);
    tSettings::Bytes raw;
    std::memcpy(raw.data(), bytes.constData(), SettingsSize);
    // Values checked here are what the program wrote, not what loading would correct.
    const tSettings saved = tSettings::FromBytes(raw); // as written, before any load rule
    QCOMPARE(saved.Category, 14);
    QCOMPARE(saved.Pages[0].LastValue, 1.0);
    QCOMPARE(saved.Pages[3].LastValue, 1.0);
    QCOMPARE(saved.Pages[17].LastValue, 0.0);
    QCOMPARE(saved.Pages[1].ResultColumnWidth, 161);
    QCOMPARE(saved.Pages[14].LastValue, 2.5);
    QCOMPARE(saved.WindowWidth, StoredWindow.width());
}

void TestSessionEnd::sessionEndsWhateverIsOpen_data()
{
    QTest::addColumn<QStringList>("steps");
    // Each row's steps open one or more windows. The last step waits until the window is shown, so
    // SIGTERM arrives with it open.
    QTest::newRow("About") << QStringList{u"key:F1"_qs, u"wait:Kovrantel”"_qs};
    QTest::newRow("exit question") << QStringList{u"key:Escape"_qs, u"count:2"_qs};
    QTest::newRow("options dialog") << QStringList{u"key:ctrl+space"_qs, u"count:2"_qs};
    QTest::newRow("search dialog") << QStringList{u"key:ctrl+f"_qs, u"wait:Найти"_qs};
    QTest::newRow("search keyboard") << QStringList{u"key:ctrl+f"_qs, u"wait:Найти"_qs, u"click:Найти:42:96"_qs,
                                                    u"wait:клавиатура"_qs};
    // ctrl+a selects the field's text, so typing replaces it before the click at 227,96.
    QTest::newRow("search results") << QStringList{u"key:ctrl+f"_qs,         u"wait:Найти"_qs,
                                                   u"key:ctrl+a"_qs,         u"type:28"_qs,
                                                   u"click:Найти:227:96"_qs, u"wait:Результат поиска"_qs};
    QTest::newRow("integer division") << QStringList{u"menu:tools:4"_qs, u"wait:Деление"_qs};
    QTest::newRow("angles") << QStringList{u"menu:tools:5"_qs, u"count:2"_qs};
    QTest::newRow("first aid message") << QStringList{u"menu:help:1"_qs, u"count:2"_qs};
    QTest::newRow("keyboard shortcuts") << QStringList{u"menu:help:2"_qs, u"count:2"_qs};
    QTest::newRow("information sources") << QStringList{u"menu:help:3"_qs, u"count:2"_qs};
    QTest::newRow("text viewer") << QStringList{u"menu:help:4"_qs, u"wait:Приставки"_qs};
    QTest::newRow("notation legend") << QStringList{u"menu:help:6"_qs, u"count:2"_qs};
    // Three windows at once: the two tool windows, then About over them.
    QTest::newRow("About over the tool windows") << QStringList{
        u"menu:tools:4"_qs, u"wait:Деление"_qs, u"menu:tools:5"_qs, u"count:3"_qs, u"key:F1"_qs, u"wait:Kovrantel”"_qs};
}

void TestSessionEnd::sessionEndsWhateverIsOpen()
{
    QFETCH(QStringList, steps);
    if (QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
        QSKIP("xdotool is not installed (scripts/setup.sh installs it)");
    QTemporaryDir dir;
    const QString program = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    const QString record = SettingsPathFor(program);
    tSettings stored = DefaultSettings(XScreenArea);
    // A value set apart from the defaults. It must read back unchanged after the signal's save.
    stored.Pages[0].LastValue = 2.5;
    QVERIFY(SaveSettings(record, stored));
    RecordWrites writes(dir.path(), QFileInfo(record).fileName());
    QVERIFY(writes.Watching());

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, displayName);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, dir.path());
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program, {});
    QVERIFY(run.waitForStarted());
    const bool shown = x11::WaitForMainWindow(run, 30000);
    if (!shown)
        run.kill();
    QVERIFY2(shown, "the main window did not appear");
    QThread::msleep(500); // the first activation's work done
    for (const QString &step : steps)
        if (!Step(run, step)) {
            // The program is killed and awaited before QFAIL leaves the test. It is then no longer
            // running when QTemporaryDir removes the folder.
            run.kill();
            run.waitForFinished();
            QFAIL(qPrintable(u"step failed: "_qs + step));
        }

    ::kill(pid_t(run.processId()), SIGTERM);
    // After 10 seconds the program is killed, so the failed check leaves no process behind.
    const bool ended = run.waitForFinished(10000);
    if (!ended) {
        run.kill();
        run.waitForFinished();
    }
    QVERIFY2(ended, "the program went on running");
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    // One save for the session's end, whatever window was open.
    QCOMPARE(writes.Count(), 1);
    QCOMPARE(LoadSettings(record, XScreenArea).Record.Pages[0].LastValue, 2.5);
}

// Runs with a QCoreApplication only. The test reaches X through Xlib and child processes, not
// through Qt's GUI.
QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
