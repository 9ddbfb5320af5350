// The real program keeps its record where it belongs: beside a copy whose
// folder takes files, in XDG_CONFIG_HOME when the folder refuses them or
// when the program runs from the folder it was built to be installed in
// (there even root, who could write into it, leaves the folder alone). A copy
// in a folder whose name is not UTF-8 starts and keeps its record beside
// itself, byte for byte. Installed under another prefix than the build was
// configured for, it knows the installed tree around it all the same.
#include "core/settings/settings.h"
#include "x11windows.h"

#include "buildsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace kovr;

namespace {

const WorkArea XScreenArea{0, 0, 1280, 800};

enum class Folder { Writable, ReadOnly, NameTooLong, Installed };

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

// Files named by bytes that no QString carries.
QByteArray ReadBytes(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char chunk[65536];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, n);
    ::close(fd);
    return bytes;
}

bool WriteBytes(const QByteArray &path, const QByteArray &bytes, mode_t mode)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

QByteArray RecordBytes(const tSettings &record)
{
    const auto bytes = record.ToBytes();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), SettingsSize);
}

// A shell word that printf turns back into the bytes: octal escapes for all but letters, digits and "/._-".
QByteArray PrintfEscaped(const QByteArray &bytes)
{
    QByteArray out;
    for (char c : bytes) {
        const uchar u = uchar(c);
        if (std::isalnum(u) && u < 0x80)
            out += c;
        else if (c == '/' || c == '.' || c == '_' || c == '-')
            out += c;
        else
            out += '\\' + QByteArray::number(u, 8).rightJustified(3, '0');
    }
    return out;
}

// Runs the command in a mount namespace of its own where the program's folder
// stands over the build's install folder: as root, the program runs from
// where it would be installed. Says whether that can be done here.
bool CanMountOverInstallFolder()
{
    if (::geteuid() != 0 || !QFileInfo(QStringLiteral(KOVR_INSTALL_BINDIR)).isDir())
        return false;
    QTemporaryDir probe;
    QProcess p;
    p.start(u"unshare"_qs,
            {u"--mount"_qs, u"mount"_qs, u"--bind"_qs, probe.path(), QStringLiteral(KOVR_INSTALL_BINDIR)});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The names in a folder as bytes (QDir leaves out what it cannot decode).
QList<QByteArray> Entries(const QString &folder)
{
    QList<QByteArray> names;
    if (DIR *d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    return names;
}

// Removes what it holds, bytes and all, before QTemporaryDir tries.
struct RemovedAtEnd {
    QString Folder;
    ~RemovedAtEnd() { QProcess::execute(u"rm"_qs, {u"-rf"_qs, u"--"_qs, Folder}); }
};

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
    void startsFromAFolderNamedInAnyEncoding_data();
    void startsFromAFolderNamedInAnyEncoding();
    void installedUnderAnotherPrefix();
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
    // Root could write there; the installed program does not.
    QTest::newRow("installed folder, run by root") << Folder::Installed << false;
    QTest::newRow("installed folder, a record an older version left there") << Folder::Installed << true;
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

    if (folder == Folder::Installed && !CanMountOverInstallFolder())
        QSKIP("needs root and a mount namespace of its own to run the program from " KOVR_INSTALL_BINDIR);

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
    if (folder == Folder::Installed) // unshare and the shell exec the program: its process is this one
        run.start(u"unshare"_qs,
                  {u"--mount"_qs, u"sh"_qs, u"-c"_qs, u"mount --bind \"$1\" \"$2\" && exec \"$2/kovrantel\""_qs,
                   u"sh"_qs, programs.path(), QStringLiteral(KOVR_INSTALL_BINDIR)});
    else
        run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    x11::Stop(run); // the session's end: the record is saved, then the program quits
    QVERIFY2(shown, run.readAllStandardError().constData());
    QCOMPARE(run.exitCode(), 0);

    const bool installed = folder != Folder::Writable; // the record goes to the user's folder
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

void TestInstalledRecord::startsFromAFolderNamedInAnyEncoding_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9");
    QTest::newRow("KOI8-R") << QByteArray("\xf0\xd2\xcf\xc7\xd2\xc1\xcd\xcd\xd9");
    QTest::newRow("CP1251") << QByteArray("\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xfb");
}

void TestInstalledRecord::startsFromAFolderNamedInAnyEncoding()
{
    QFETCH(QByteArray, name);
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    QVERIFY(QString::fromUtf8(name).contains(QChar::ReplacementCharacter)); // not UTF-8 at all

    QTemporaryDir parent, config;
    const RemovedAtEnd removed{parent.path()};
    const QByteArray folder = QFile::encodeName(parent.path()) + '/' + name;
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const QByteArray program = folder + "/kovrantel";
    QVERIFY(WriteBytes(program, ReadBytes(QFile::encodeName(QStringLiteral(KOVRANTEL))), 0755));
    QVERIFY(
        WriteBytes(folder + "/kovrantel-sound.so", ReadBytes(QFile::encodeName(QStringLiteral(SOUND_MODULE))), 0755));
    // A record of its own beside it, with the start sound on: the sound module beside it is looked up at start.
    tSettings stored = DefaultSettings(XScreenArea);
    stored.Options = (stored.Options & ~OneInstanceBit) | StartSoundBit;
    stored.Category = 14;
    const QByteArray record = folder + "/kovrantel.ini";
    QVERIFY(WriteBytes(record, RecordBytes(stored), 0600));
    const timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimes(record.constData(), old) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    QProcess run;
    run.setProcessEnvironment(env);
    // The shell turns the escapes back into the folder's bytes; the program is started by that name.
    run.start(u"sh"_qs,
              {u"-c"_qs, u"exec \"$(printf \"$1\")\""_qs, u"sh"_qs, QString::fromLatin1(PrintfEscaped(program))});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    QFile maps(u"/proc/%1/maps"_qs.arg(run.processId()));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    const bool refused = run.state() != QProcess::Running;
    x11::Stop(run);
    QVERIFY2(!refused && shown, run.readAllStandardError().constData());
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(mapped.contains(name + "/kovrantel-sound.so"), "the sound module beside it was not loaded");

    // Saved again where it was read: beside the program, under the folder's own bytes.
    struct stat st {};
    QCOMPARE(::stat(record.constData(), &st), 0);
    QVERIFY(st.st_mtime > old[1].tv_sec);
    QCOMPARE(Parsed(ReadBytes(record)).Category, 14);
    QVERIFY(!QFileInfo::exists(config.filePath(u"kovrantel"_qs)));
    QCOMPARE(Entries(parent.path()), QList<QByteArray>{name}); // nothing under a decoded name
}

// "cmake --install --prefix" into a folder of its own, which takes files as
// /usr/bin does for root: the program keeps its record in the user's folder,
// leaves bin as the install made it and loads the module installed with it.
void TestInstalledRecord::installedUnderAnotherPrefix()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    QTemporaryDir prefix, config;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(u"cmake"_qs, {u"--install"_qs, QStringLiteral(BUILD_DIR), u"--prefix"_qs, prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
    const QString bin = prefix.filePath(u"bin"_qs);
    const QStringList installed = QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(installed.contains(u"kovrantel"_qs));
    QVERIFY(QFileInfo(bin).canonicalFilePath() != QFileInfo(QStringLiteral(KOVR_INSTALL_BINDIR)).canonicalFilePath());

    // The user's record, with the start sound on: the module is looked up at start.
    tSettings stored = DefaultSettings(XScreenArea);
    stored.Options = (stored.Options & ~OneInstanceBit) | StartSoundBit;
    stored.Category = 14;
    stored.Pages[14].LastValue = 2.5;
    const QString own = config.filePath(u"kovrantel/kovrantel.ini"_qs);
    QVERIFY(QDir().mkpath(config.filePath(u"kovrantel"_qs)));
    QVERIFY(WriteBytes(QFile::encodeName(own), RecordBytes(stored), 0600));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(bin + u"/kovrantel"_qs, {});
    QVERIFY(run.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(run, 30000);
    QFile maps(u"/proc/%1/maps"_qs.arg(run.processId()));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    x11::Stop(run);
    QVERIFY2(shown, run.readAllStandardError().constData());
    QCOMPARE(run.exitCode(), 0);

    // bin holds what the install put there; the user's record was read and saved again.
    QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), installed);
    const QByteArray saved = Read(own);
    QCOMPARE(saved.size(), SettingsSize);
    QCOMPARE(Parsed(saved).Category, 14);
    QCOMPARE(Parsed(saved).Pages[14].LastValue, 2.5);
    const QString module = QDir::cleanPath(bin + u"/" KOVR_MODULE_DIR "/kovrantel-sound" KOVR_MODULE_SUFFIX ""_qs);
    QVERIFY2(mapped.contains(QFile::encodeName(module)), "the installed sound module was not loaded");
}

QTEST_GUILESS_MAIN(TestInstalledRecord)
#include "tst_installedrecord.moc"
