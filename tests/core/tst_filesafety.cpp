// The record and the log on a full disk and with links in their place: a
// failure is reported and costs nothing that was there before.
#include "core/diagnostics/exceptionlog.h"
#include "core/files/safefile.h"
#include "core/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kovr;

namespace {

// The work area passed to DefaultSettings and LoadSettings for every record in these tests.
const WorkArea Area{0, 0, 1280, 760};

// Differs from the defaults in category and in the last value of page 9, so loading it back shows
// whether the earlier file survived a failed save.
tSettings Old()
{
    tSettings s = DefaultSettings(Area);
    s.Category = 9;
    s.Pages[9].LastValue = 42.5;
    return s;
}

// Gives a marker text instead of empty bytes when the file cannot be opened, so a comparison with
// a missing file fails with readable output.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY here returns only from this helper; the failure is still recorded against the
// running test.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A small tmpfs, filled to the last block. Mounting needs root and a system
// that allows it; otherwise the test says why it cannot run.
class FullDisk {
public:
    // Mounts a 64k tmpfs over dir; when mounting fails, Mounted stays false and the destructor
    // does nothing.
    explicit FullDisk(const QString &dir) : path(dir)
    {
        if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            return;
        mounted = true;
    }
    ~FullDisk()
    {
        // MNT_DETACH unmounts even while a file on the device is still open.
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted; }
    // Writes filler until the device refuses; true when it did.
    bool Fill() const
    {
        QFile filler(path + u"/filler"_qs);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // At most 1000 blocks, about 4 MB, are tried, far beyond 64k, so false after the loop
        // means the device never refused.
        for (int i = 0; i < 1000; ++i)
            if (filler.write(block) != block.size())
                return true;
        return false;
    }

private:
    QString path;
    bool mounted = false;
};

// Lets this process write files only up to `bytes` long, as a disk that
// fills up in the middle of a write would; undone when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG
        // Only the soft limit is lowered; the hard limit stays as saved, so the destructor can
        // raise the soft one back.
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the saved limit back first and the old signal handler after it.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace

class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void recordSurvivesFullTmpfs();
    void recordSurvivesWriteCutShort();
    void failedSaveSaysWhy();
    void leftoversOfAKilledSaveGo();
    void logAppendOnFullTmpfs();
    void logAppendCutShort();
    void recordReplacesALink();
    void logRefusesLinksAndOddFiles();
    void freshFileTakesTheNextName_data();
    void freshFileTakesTheNextName();
    void freshFilesInOneMillisecondDiffer();
};

// A save that runs out of space must keep the old record, and no temporary may remain beside it:
// only the filler and the record are listed.
void TestFileSafety::recordSurvivesFullTmpfs()
{
    QTemporaryDir dir;
    FullDisk disk(dir.path());
    if (!disk.Mounted())
        QSKIP("cannot mount a tmpfs here (needs root outside a locked-down container); "
              "recordSurvivesWriteCutShort covers the same path");
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    QVERIFY(SaveSettings(path, Old()));
    QVERIFY(disk.Fill());
    tSettings changed = Old();
    changed.Pages[9].LastValue = 7;
    // The save fails, yet LoadSettings still yields Old, so the old file was not truncated before
    // the new text was complete.
    QVERIFY(!SaveSettings(path, changed));
    QCOMPARE(LoadSettings(path, Area).Record, Old());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"filler"_qs, u"kovrantel.ini"_qs}));
}

void TestFileSafety::recordSurvivesWriteCutShort()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    QVERIFY(SaveSettings(path, Old()));
    bool saved = true;
    {
        const FileSizeLimit limit(100); // 100 of the 306 bytes get written
        saved = SaveSettings(path, DefaultSettings(Area));
    }
    // The failed save leaves the old record whole and no hidden temporary in the folder.
    QVERIFY(!saved);
    QCOMPARE(LoadSettings(path, Area).Record, Old());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kovrantel.ini"_qs});
}

void TestFileSafety::failedSaveSaysWhy()
{
    // A write cut short by the file size limit.
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kovrantel.ini"_qs);
        // Filled with the reason for a failure; the successful save below sets it back to 0.
        int error = 0;
        bool saved = true;
        {
            const FileSizeLimit limit(100);
            saved = SaveSettings(path, Old(), &error);
        }
        QVERIFY(!saved);
        // EFBIG is what a write past RLIMIT_FSIZE returns once SIGXFSZ is ignored.
        QCOMPARE(error, EFBIG);
        QVERIFY(SaveSettings(path, Old(), &error));
        QCOMPARE(error, 0);
    }
    // A full disk and a read-only one.
    QTemporaryDir dir;
    FullDisk disk(dir.path());
    if (!disk.Mounted())
        QSKIP("cannot mount a tmpfs here (needs root outside a locked-down container)");
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    QVERIFY(SaveSettings(path, Old()));
    QVERIFY(disk.Fill());
    int error = 0;
    QVERIFY(!SaveSettings(path, DefaultSettings(Area), &error));
    QCOMPARE(error, ENOSPC);
    // The text built for ENOSPC must contain the phrase checked here; the one for EROFS below must
    // contain another phrase and the path.
    QVERIFY(SaveFailureText(path, error, true).contains(u"свободного места"_qs));
    // Remounting read-only makes both a save over the existing file and a save that must first
    // make a folder fail with EROFS.
    QCOMPARE(::mount(nullptr, QFile::encodeName(dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    QVERIFY(!SaveSettings(path, DefaultSettings(Area), &error));
    QCOMPARE(error, EROFS);
    QVERIFY(!SaveSettings(dir.filePath(u"sub/kovrantel.ini"_qs), DefaultSettings(Area), &error)); // folder to be made
    QCOMPARE(error, EROFS);
    const QString text = SaveFailureText(path, error, true);
    QVERIFY(text.contains(u"только для чтения"_qs));
    QVERIFY(text.contains(path));
    // None of the failures on the full or read-only device touched the first record.
    QCOMPARE(LoadSettings(path, Area).Record, Old());
}

void TestFileSafety::leftoversOfAKilledSaveGo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    QVERIFY(SaveSettings(path, Old()));
    // Writes a short file under the given name in the folder and returns its full path.
    const auto make = [&dir](const QString &name) {
        Write(dir.filePath(name), "half a record");
        return dir.filePath(name);
    };
    // Both names are a dot, the record's file name, a dot and six letters or digits; they count as
    // leftovers and must go.
    const QString leftover = make(u".kovrantel.ini.a1B2c3"_qs);
    const QString second = make(u".kovrantel.ini.ZZZZZZ"_qs);
    // Names of another pattern, or of another file, stay.
    const QStringList others{make(u".kovrantel.ini.a1B2c"_qs),  make(u".kovrantel.ini.a1B2c3d"_qs),
                             make(u".kovrantel.ini.a1-2c3"_qs), make(u"kovrantel.ini.a1B2c3"_qs),
                             make(u".kovrantel.log.a1B2c3"_qs), make(u".kovrantel.ini.a1B2c3.x"_qs)};
    // A link of the pattern: it goes nowhere near its target.
    const QString victim = make(u"victim"_qs);
    // A link whose name matches is left in place, and the file it points to keeps its text.
    const QString link = dir.filePath(u".kovrantel.ini.LiNk01"_qs);
    QVERIFY(QFile::link(victim, link));
    // A save running now holds its file locked.
    const QString live = make(u".kovrantel.ini.LiVe01"_qs);
    // An exclusive flock on a matching file marks it as the file of a save running now, which must
    // stay.
    const int held = ::open(QFile::encodeName(live).constData(), O_RDONLY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    // Another user's file of the pattern.
    const QString foreign = make(u".kovrantel.ini.NoBody"_qs);
    // Only root can hand the file to another uid; when that fails, the file stays this process's
    // own and is removed as a third leftover, which the expected count allows for.
    const bool chowned = ::geteuid() == 0 && ::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0;

    // The return value is the number of files removed.
    QCOMPARE(RemoveLeftoverTemporaries(path), 2 + (chowned ? 0 : 1));
    ::close(held);
    QVERIFY(!QFileInfo::exists(leftover) && !QFileInfo::exists(second));
    for (const QString &other : others)
        QVERIFY2(QFileInfo::exists(other), qPrintable(other));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Read(victim), QByteArray("half a record"));
    QVERIFY(QFileInfo::exists(live));
    if (chowned)
        QVERIFY(QFileInfo::exists(foreign));
    QCOMPARE(LoadSettings(path, Area).Record, Old());
}

void TestFileSafety::logAppendOnFullTmpfs()
{
    QTemporaryDir dir;
    FullDisk disk(dir.path());
    if (!disk.Mounted())
        QSKIP("cannot mount a tmpfs here (needs root outside a locked-down container); "
              "logAppendCutShort covers the same path");
    const QString log = dir.filePath(u"kovrantel.log"_qs);
    // The full device must refuse the 5001-character line, and the log keeps exactly its first
    // line, with no partial bytes after it.
    QVERIFY(AppendExceptionLog(log, u"first\r"_qs));
    QVERIFY(disk.Fill());
    QVERIFY(!AppendExceptionLog(log, QString(5000, u'x') + u'\r'));
    QCOMPARE(Read(log), QByteArray("first\r"));
}

void TestFileSafety::logAppendCutShort()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(u"kovrantel.log"_qs);
    QVERIFY(AppendExceptionLog(log, u"first\r"_qs));
    bool appended = true;
    {
        const FileSizeLimit limit(10); // room for four more bytes only
        appended = AppendExceptionLog(log, u"second line\r"_qs);
    }
    QVERIFY(!appended);
    QCOMPARE(Read(log), QByteArray("first\r")); // no half line either
}

void TestFileSafety::recordReplacesALink()
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(u"victim"_qs);
    Write(victim, "precious");
    QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    // The record path is a symbolic link; the save must put a regular file in the link's place
    // instead of writing through it.
    QVERIFY(QFile::link(victim, path));
    QVERIFY(SaveSettings(path, Old()));
    QCOMPARE(Read(victim), QByteArray("precious"));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(LoadSettings(path, Area).Record, Old());
    // A new record is the user's alone; a replaced one keeps its permissions.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // A record made anew is 0600 even though the file the link pointed to allowed others to read.
    QCOMPARE(st.st_mode & 0777, 0600u);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // After chmod to 0640, the next save keeps 0640, so a replaced record takes the mode of the
    // file it replaces.
    QVERIFY(SaveSettings(path, DefaultSettings(Area)));
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);
}

void TestFileSafety::logRefusesLinksAndOddFiles()
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(u"victim"_qs);
    Write(victim, "precious");
    const QString symlink = dir.filePath(u"a.log"_qs);
    // A symbolic link to an existing file is refused.
    QVERIFY(QFile::link(victim, symlink));
    QVERIFY(!AppendExceptionLog(symlink, u"x\r"_qs));
    const QString dangling = dir.filePath(u"b.log"_qs);
    // A link that points nowhere is refused, and its target is not created through it.
    QVERIFY(QFile::link(dir.filePath(u"created-through-link"_qs), dangling));
    QVERIFY(!AppendExceptionLog(dangling, u"x\r"_qs));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"created-through-link"_qs)));
    const QString hard = dir.filePath(u"c.log"_qs);
    // A second hard link to another file is refused, and that file keeps its text.
    QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hard).constData()), 0);
    QVERIFY(!AppendExceptionLog(hard, u"x\r"_qs));
    QCOMPARE(Read(victim), QByteArray("precious"));
    const QString fifo = dir.filePath(u"d.log"_qs);
    // A FIFO is refused; opening one for writing with no reader would otherwise wait.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!AppendExceptionLog(fifo, u"x\r"_qs)); // and returns at once
}

void TestFileSafety::freshFileTakesTheNextName_data()
{
    // Three kinds of occupant of the first name: a regular file, a link to an existing file, and a
    // link that points nowhere.
    QTest::addColumn<QString>("occupant");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("link to a file") << QStringLiteral("link");
    QTest::newRow("dangling link") << QStringLiteral("dangling");
}

void TestFileSafety::freshFileTakesTheNextName()
{
    QFETCH(QString, occupant);
    QTemporaryDir dir;
    const QDateTime now(QDate(2024, 5, 17), QTime(13, 45, 30, 250));
    const QString first = dir.filePath(QStringLiteral("Vesk7E85110D2D1E00FA.rtf"));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    Write(victim, "precious");
    if (occupant == u"file")
        Write(first, "someone else's");
    else
        QVERIFY(QFile::link(occupant == u"link" ? victim : dir.filePath(QStringLiteral("nowhere")), first));

    // The first name is taken, so the file must land under the next name, and no occupant may be
    // written through.
    const QString path = WriteFreshFile(dir.path(), QStringLiteral("Vesk"), QStringLiteral(".rtf"), now, "doc");
    // The expected name differs from the taken one only in its last hex digit, FA becoming FB.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Vesk7E85110D2D1E00FB.rtf"));
    QCOMPARE(Read(path), QByteArray("doc"));
    QCOMPARE(Read(victim), QByteArray("precious"));
    // Nothing is created through the dangling link.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
    if (occupant == u"file")
        QCOMPARE(Read(first), QByteArray("someone else's"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // A fresh file is open to its owner alone.
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
}

void TestFileSafety::freshFilesInOneMillisecondDiffer()
{
    QTemporaryDir dir;
    const QDateTime now(QDate(2024, 5, 17), QTime(13, 45, 30, 999));
    const QString a = WriteFreshFile(dir.path(), QStringLiteral("Vesk"), QStringLiteral(".html"), now, "a");
    // Two calls with the same time must still give two distinct files, each with its own content.
    const QString b = WriteFreshFile(dir.path(), QStringLiteral("Vesk"), QStringLiteral(".html"), now, "b");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && a != b);
    QCOMPARE(Read(a) + Read(b), QByteArray("ab"));
    // No folder to write in: no name, and nothing tried a thousand times over.
    QVERIFY(WriteFreshFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("Vesk"), QStringLiteral(".rtf"), now,
                           "x")
                .isEmpty());
    // An unnamed or relative folder (what a missing TMPDIR comes to) is never the working folder.
    const QString working = QDir::currentPath();
    // The working folder is moved into the temporary one, so a file written there would show up in
    // the count below; the guard restores it on any way out.
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    // An empty folder name, "." and the relative "sub" must each give an empty result and write
    // nothing.
    for (const QString &folder : {QString(), QStringLiteral("."), QStringLiteral("sub")})
        QVERIFY2(WriteFreshFile(folder, QStringLiteral("Vesk"), QStringLiteral(".rtf"), now, "x").isEmpty(),
                 qPrintable(folder));
    // Only the two files a and b carry the prefix, and "sub" stays empty.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("Vesk*")}, QDir::Files).size(), 2); // a and b alone
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
