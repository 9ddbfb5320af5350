// The real program where its folders fail it, run as an ordinary user: a
// failed save is logged in the next place that takes the line (the user's
// state folder, the cache folder, the temporary folder), and a full disk
// keeps no empty log; with no temporary folder at all, a reference document
// is shown from memory and no file lands in the working folder.
#include "core/settings/settings.h"
#include "x11windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kovr;

namespace {

const WorkArea XScreenArea{0, 0, 1280, 800};
constexpr uid_t Nobody = 65534;

// The program's place, and where the line is expected.
enum class Fault { FullBeside, ReadOnly, FullAndUserFoldersRefuse };
enum class Place { State, Cache, Temporary };

bool MakeFolder(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return QDir().mkpath(path) && ::chown(name.constData(), owner, owner) == 0 && ::chmod(name.constData(), mode) == 0;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file named "kovrantel.log" under the folder.
QStringList Logs(const QString &folder)
{
    QStringList found;
    QProcess find;
    find.start(u"find"_qs, {folder, u"-name"_qs, u"kovrantel.log"_qs});
    find.waitForFinished(10000);
    for (const QByteArray &line : find.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            found << QString::fromLocal8Bit(line);
    return found;
}

// Writes until the disk refuses another byte.
void Fill(const QString &folder)
{
    QFile filler(folder + u"/filler"_qs);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

// Opens the help menu at the right end of the menu bar and chooses its n-th command.
void ChooseHelpCommand(qint64 pid, int n)
{
    const QString id = x11::Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(pid), u"--name"_qs,
                                 u"^Kovrantel$"_qs})
                           .section(u'\n', 0, 0);
    int right = 0, top = 0;
    for (const QString &line : x11::Run({u"getwindowgeometry"_qs, u"--shell"_qs, id}).split(u'\n')) {
        if (line.startsWith(u"X="))
            right += line.section(u'=', 1).toInt();
        else if (line.startsWith(u"WIDTH="))
            right += line.section(u'=', 1).toInt();
        else if (line.startsWith(u"Y="))
            top = line.section(u'=', 1).toInt();
    }
    x11::Run({u"mousemove"_qs, QString::number(right - 32), QString::number(top + 36), u"click"_qs, u"1"_qs});
    QThread::msleep(500);
    QStringList keys{u"key"_qs, u"--delay"_qs, u"100"_qs};
    for (int i = 0; i < n; ++i)
        keys << u"Down"_qs;
    x11::Run(keys << u"Return"_qs);
}

bool WaitForWindowNamed(qint64 pid, const QString &name)
{
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (!x11::Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(pid), u"--name"_qs, name})
                 .trimmed()
                 .isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

class TestFaultPlaces : public QObject {
    Q_OBJECT
private slots:
    void failedSaveIsLoggedInTheNextPlace_data();
    void failedSaveIsLoggedInTheNextPlace();
    void documentsStayInMemoryWithoutATemporaryFolder();
};

void TestFaultPlaces::failedSaveIsLoggedInTheNextPlace_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Place>("place");
    QTest::newRow("full disk beside the program: the state folder") << Fault::FullBeside << Place::State;
    QTest::newRow("read-only folder and state folder: the cache folder") << Fault::ReadOnly << Place::Cache;
    QTest::newRow("full disk, the user's folders refuse: the temporary folder")
        << Fault::FullAndUserFoldersRefuse << Place::Temporary;
}

void TestFaultPlaces::failedSaveIsLoggedInTheNextPlace()
{
    QFETCH(Fault, fault);
    QFETCH(Place, place);
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    if (::geteuid() != 0)
        QSKIP("needs root to mount a small disk and to run the program as another user");

    // Folders the program's user may write into are its own; the others are root's, 0755.
    QTemporaryDir base;
    QVERIFY(MakeFolder(base.path(), 0, 0755));
    const QString programs = base.filePath(u"programs"_qs), config = base.filePath(u"config"_qs),
                  state = base.filePath(u"state"_qs), cache = base.filePath(u"cache"_qs),
                  temp = base.filePath(u"tmp"_qs), runtime = base.filePath(u"run"_qs);
    const bool full = fault != Fault::ReadOnly;
    QVERIFY(MakeFolder(programs, full ? Nobody : 0, 0755));
    QVERIFY(MakeFolder(config, 0, 0755)); // the record's own folder refuses it too
    QVERIFY(MakeFolder(state, place == Place::State ? Nobody : 0, 0755));
    QVERIFY(MakeFolder(cache, place == Place::Cache ? Nobody : 0, 0755));
    QVERIFY(MakeFolder(temp, 0, 01777));
    QVERIFY(MakeFolder(runtime, Nobody, 0700));

    const QString program = programs + u"/kovrantel"_qs;
    struct Unmount {
        QByteArray at;
        ~Unmount()
        {
            if (!at.isEmpty())
                ::umount2(at.constData(), MNT_DETACH);
        }
    } unmount;
    if (full) {
        // A disk just large enough for the program and its record.
        const qint64 size = QFileInfo(QStringLiteral(KOVRANTEL)).size() + 256 * 1024;
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755,uid=" + QByteArray::number(Nobody);
        if (::mount("tmpfs", QFile::encodeName(programs).constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP("cannot mount a tmpfs here");
        unmount.at = QFile::encodeName(programs);
    }
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    QVERIFY(::chmod(QFile::encodeName(program).constData(), 0755) == 0);
    if (full) { // a record of the program's user beside it, with no instance guard
        tSettings stored = DefaultSettings(XScreenArea);
        stored.Options &= ~OneInstanceBit;
        QVERIFY(SaveSettings(SettingsPathFor(program), stored));
        QVERIFY(::chown(QFile::encodeName(SettingsPathFor(program)).constData(), Nobody, Nobody) == 0);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_qs, base.filePath(u"home"_qs));
    env.insert(u"XDG_CONFIG_HOME"_qs, config);
    env.insert(u"XDG_STATE_HOME"_qs, state);
    env.insert(u"XDG_CACHE_HOME"_qs, cache);
    env.insert(u"XDG_RUNTIME_DIR"_qs, runtime);
    env.insert(u"TMPDIR"_qs, temp);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(runtime);
    run.start(u"setpriv"_qs, {u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs, u"--"_qs, program});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    if (full)
        Fill(programs);
    x11::Stop(run); // the session's end: the save fails and is logged, no window shown
    QVERIFY2(shown, run.readAllStandardError().constData());
    QCOMPARE(run.exitCode(), 0);

    const QString expected = place == Place::State   ? state + u"/kovrantel/kovrantel.log"_qs
                             : place == Place::Cache ? cache + u"/kovrantel/kovrantel.log"_qs
                                                     : temp + u"/kovrantel-65534/kovrantel.log"_qs;
    // One line, there and nowhere else: no empty log beside the program.
    QCOMPARE(Logs(base.path()), QStringList{expected});
    const QString line = QString::fromUtf8(Read(expected));
    QCOMPARE(line.count(u'\r'), 1);
    QVERIFY2(line.contains(u"Настройки программы не сохранены"_qs), qPrintable(line));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(expected).constData(), &st), 0);
    QCOMPARE(st.st_uid, Nobody);
}

// TMPDIR names a folder that is not there: the document is shown all the
// same, and no file is left where the program was started.
void TestFaultPlaces::documentsStayInMemoryWithoutATemporaryFolder()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    if (QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
        QSKIP("xdotool is not installed (scripts/setup.sh installs it)");
    QTemporaryDir programs, working, config;
    const QString program = programs.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    tSettings stored = DefaultSettings(XScreenArea);
    stored.Options &= ~OneInstanceBit;
    QVERIFY(SaveSettings(SettingsPathFor(program), stored));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TMPDIR"_qs, working.filePath(u"missing"_qs));
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(working.path());
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    bool opened = false;
    if (shown) {
        ChooseHelpCommand(run.processId(), 4); // "Приставки СИ"
        opened = WaitForWindowNamed(run.processId(), u"Приставки СИ"_qs);
    }
    const QStringList left = QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    x11::Stop(run);
    QVERIFY2(shown, run.readAllStandardError().constData());
    QVERIFY(opened);
    QCOMPARE(left, QStringList());
    QVERIFY(!QFileInfo::exists(working.filePath(u"missing"_qs)));
}

QTEST_GUILESS_MAIN(TestFaultPlaces)
#include "tst_faultplaces.moc"
