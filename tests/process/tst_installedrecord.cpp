// The real program keeps its record where it can: beside itself in a folder
// that takes files, in XDG_CONFIG_HOME when its folder refuses them, which is
// how a program installed in a system folder stands.
#include "core/settings/settings.h"
#include "x11windows.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kovr;

namespace {

const WorkArea XScreenArea{0, 0, 1280, 800};

enum class Folder { Writable, ReadOnly, NameTooLong };

// Makes a folder read-only for this process and the programs it starts:
// by its mode for a user, by a read-only bind mount for root, whom no mode
// stops. Says whether it took.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &dir) : path(QFile::encodeName(dir))
    {
        if (::geteuid() != 0) {
            changedMode = ::chmod(path.constData(), 0555) == 0;
        } else if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0) {
            mounted = true;
            ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        }
        QFile probe(dir + u"/probe"_qs);
        took = !probe.open(QIODevice::WriteOnly);
        if (!took)
            probe.remove();
    }
    ~ReadOnlyFolder()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
        if (changedMode)
            ::chmod(path.constData(), 0700);
    }
    bool Took() const { return took; }

private:
    QByteArray path;
    bool mounted = false, changedMode = false, took = false;
};

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

tSettings Parsed(const QByteArray &bytes)
{
    tSettings::Bytes raw{};
    std::memcpy(raw.data(), bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), SettingsSize)));
    return tSettings::FromBytes(raw);
}

} // namespace

class TestInstalledRecord : public QObject {
    Q_OBJECT
private slots:
    void recordGoesWhereItCanBeSaved_data();
    void recordGoesWhereItCanBeSaved();
};

void TestInstalledRecord::recordGoesWhereItCanBeSaved_data()
{
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<bool>("recordBeside");
    QTest::newRow("writable folder, record beside it") << Folder::Writable << true;
    QTest::newRow("writable folder, first start") << Folder::Writable << false;
    QTest::newRow("read-only folder, record beside it") << Folder::ReadOnly << true;
    QTest::newRow("read-only folder, first start") << Folder::ReadOnly << false;
    // Refuses the save's temporary file to anyone, root included.
    QTest::newRow("name too long for the save's temporary file") << Folder::NameTooLong << true;
}

void TestInstalledRecord::recordGoesWhereItCanBeSaved()
{
    QFETCH(Folder, folder);
    QFETCH(bool, recordBeside);
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");

    QTemporaryDir programs, config;
    const QString program = programs.filePath(folder == Folder::NameTooLong ? QString(248, u'k') : u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(KOVRANTEL), program));
    const QString beside = SettingsPathFor(program);
    const QString own = config.filePath(u"kovrantel/kovrantel.ini"_qs);

    tSettings stored = DefaultSettings(XScreenArea);
    stored.Options &= ~OneInstanceBit;
    stored.Category = 14;
    stored.Pages[14].LastValue = 2.5;
    if (recordBeside) { // by hand: the program itself could not save it beside a too long name
        QFile file(beside);
        const auto bytes = stored.ToBytes();
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(reinterpret_cast<const char *>(bytes.data()), SettingsSize), SettingsSize);
    }
    const QByteArray besideBefore = Read(beside);

    std::optional<ReadOnlyFolder> readOnly;
    if (folder == Folder::ReadOnly) {
        readOnly.emplace(programs.path());
        if (!readOnly->Took())
            QSKIP("this system lets the folder be neither made read-only nor mounted read-only; "
                  "the name-too-long row stands in for it");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    x11::Stop(run); // the session's end: the record is saved, then the program quits
    QVERIFY2(shown, run.readAllStandardError().constData());
    QCOMPARE(run.exitCode(), 0);

    const bool installed = folder != Folder::Writable;
    const QByteArray saved = Read(installed ? own : beside);
    QCOMPARE(saved.size(), SettingsSize);
    // A record beside the program was read: its page survives in the saved one.
    QCOMPARE(Parsed(saved).Category, recordBeside ? 14 : 0);
    QCOMPARE(Parsed(saved).Pages[14].LastValue, recordBeside ? 2.5 : 1.0);
    if (installed) {
        QCOMPARE(Read(beside), besideBefore);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(config.filePath(u"kovrantel"_qs)).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    } else {
        QVERIFY(!QFile::exists(own));
    }
    const QStringList left = QDir(programs.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1 + int(recordBeside || !installed)); // no temporary file stays
}

QTEST_GUILESS_MAIN(TestInstalledRecord)
#include "tst_installedrecord.moc"
