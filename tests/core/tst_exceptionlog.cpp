// The error report's log line, its file and the user's message.
#include "core/diagnostics/exceptionlog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kovr;

namespace {

// Returns the permission bits of path, including setuid, setgid and sticky (mask 07777), as stat
// reports them after following links, or -1 when stat fails.
int ModeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

class TestExceptionLog : public QObject {
    Q_OBJECT
private slots:
    void standardText();
    void logLine_data();
    void logLine();
    void appendsAcrossRuns();
    void missingFoldersAreMadePrivate();
    void unwritableFolderIsSkipped();
    void lineGoesToTheFirstPlaceThatTakesIt_data();
    void lineGoesToTheFirstPlaceThatTakesIt();
    void fullDiskLeavesNoEmptyLog();
    void someoneElsesFolderInTheTemporaryFolderIsPassedOver();
    void userMessage();
};

void TestExceptionLog::standardText()
{
    // The address is shown as eight upper-case hex digits, so 0x1a2b becomes 00001A2B; a full stop
    // is added after a message that lacks one, and "Done." keeps its single full stop.
    QCOMPARE(ExceptionStandardText(u"EOverflow"_qs, u"kovrantel"_qs, 0x1a2b, u"Floating point overflow"_qs),
             u"Exception EOverflow in module kovrantel at 00001A2B.\nFloating point overflow."_qs);
    QCOMPARE(ExceptionStandardText(u"E"_qs, u"m"_qs, 0, u"Done."_qs),
             u"Exception E in module m at 00000000.\nDone."_qs);
}

void TestExceptionLog::logLine_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("logged");
    // Each row pairs a standard text with what the log keeps: everything after the first line
    // feed, with its inner line feeds kept, a leading carriage return dropped, and the kept part
    // cut to 260 characters, so 300 x's become 260.
    QTest::newRow("first line never logged")
        << u"Exception E in module m at 0.\nDivision by zero."_qs << u"Division by zero."_qs;
    QTest::newRow("line breaks of the message stay") << u"head\nline one\nline two."_qs << u"line one\nline two."_qs;
    QTest::newRow("leading carriage return dropped") << u"\rno line feed"_qs << u"no line feed"_qs;
    QTest::newRow("cut to 260") << u"head\n"_qs + QString(300, u'x') << QString(260, u'x');
}

void TestExceptionLog::logLine()
{
    QFETCH(QString, standard);
    QFETCH(QString, logged);
    // The log line is module, time text and address as eight upper-case hex digits, joined by
    // tabs, then the kept message and one closing carriage return.
    QCOMPARE(ExceptionLogLine(u"kovrantel"_qs, u"12.06.2015 14:05:09"_qs, 0xdeadbeef, standard),
             u"kovrantel\t12.06.2015 14:05:09\tDEADBEEF\t"_qs + logged + u'\r');
}

void TestExceptionLog::appendsAcrossRuns()
{
    QTemporaryDir dir;
    // LogPathFor adds ".log" to the given base path, as the comparison shows.
    const QString path = LogPathFor(dir.filePath(u"kovrantel"_qs));
    QCOMPARE(path, dir.filePath(u"kovrantel.log"_qs));
    // Two appends to one path must leave both lines in order and nothing else, so the file is
    // appended to and never truncated between runs.
    QVERIFY(AppendExceptionLog(path, u"one\r"_qs));
    QVERIFY(AppendExceptionLog(path, u"two\r"_qs));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("one\rtwo\r"));
}

void TestExceptionLog::missingFoldersAreMadePrivate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"state/kovrantel/kovrantel.log"_qs);
    // Both missing folders above the log are made on the way, and the file then holds exactly the
    // two bytes written.
    QVERIFY(AppendExceptionLog(path, u"x\r"_qs));
    QCOMPARE(QFile(path).size(), 2);
    // Each folder made for the log must be open to its owner alone.
    for (const QString &folder : {u"state"_qs, u"state/kovrantel"_qs})
        QCOMPARE(ModeOf(dir.filePath(folder)), 0700);
}

void TestExceptionLog::unwritableFolderIsSkipped()
{
    // A file where the folder belongs: no folder can be made there.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"state"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The append fails because the folder cannot be made, and the blocking file stays empty, so
    // nothing was written into the file in the folder's place.
    QVERIFY(!AppendExceptionLog(dir.filePath(u"state/kovrantel/kovrantel.log"_qs), u"x\r"_qs));
    QCOMPARE(blocker.size(), 0);
}

void TestExceptionLog::lineGoesToTheFirstPlaceThatTakesIt_data()
{
    // Places by letter: "b" blocked (a file where its folder belongs), "o" open, "-" unnamed.
    QTest::addColumn<QString>("places");
    QTest::addColumn<int>("written"); // index of the place that holds the line, -1 none
    // Each letter of places stands for one place in order; written gives the index of the one
    // expected to hold the line.
    QTest::newRow("its own place") << u"oo"_qs << 0;
    QTest::newRow("the next") << u"bo"_qs << 1;
    QTest::newRow("past two refusals") << u"bbo"_qs << 2;
    QTest::newRow("an unnamed place passed over") << u"-o"_qs << 1;
    QTest::newRow("none takes it") << u"bb"_qs << -1;
}

void TestExceptionLog::lineGoesToTheFirstPlaceThatTakesIt()
{
    QFETCH(QString, places);
    QFETCH(int, written);
    QTemporaryDir dir;
    QStringList paths;
    // Place i gets its own numbered folder; a "b" place puts an empty file under that name, so
    // making "<i>/kovrantel" under it fails, and a "-" place adds an empty path.
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QString folder = dir.filePath(QString::number(i));
        if (places[i] == u'b') {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        paths << (places[i] == u'-' ? QString() : folder + u"/kovrantel/kovrantel.log"_qs);
    }
    // AppendExceptionLogFirst tries the paths in order and returns the one that took the line, or
    // an empty string when none did.
    const QString got = AppendExceptionLogFirst(paths, u"line\r"_qs);
    QCOMPARE(got, written < 0 ? QString() : paths[written]);
    // Only the returned place holds the five bytes of "line\r"; every other named place is empty
    // or absent, so no refused or later place got a copy.
    for (qsizetype i = 0; i < paths.size(); ++i)
        if (!paths[i].isEmpty())
            QCOMPARE(QFile(paths[i]).size(), i == written ? 5 : 0);
    // The message names the file, or says no folder took the line.
    QVERIFY(LoggedWhereText(got).contains(written < 0 ? u"не сделана"_qs : got));
}

void TestExceptionLog::fullDiskLeavesNoEmptyLog()
{
    QTemporaryDir dir;
    const QByteArray full = QFile::encodeName(dir.filePath(u"full"_qs));
    QVERIFY(QDir().mkpath(QString::fromUtf8(full)));
    // Mounting needs privilege; when it fails the test is skipped, not failed.
    if (::mount("tmpfs", full.constData(), "tmpfs", 0, "size=16k,mode=0700") != 0)
        QSKIP("cannot mount a tmpfs here (needs root)");
    // Detaches the tmpfs on every way out of the test, including an early return from a failed
    // check, so the temporary folder can be removed.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{full};
    QFile filler(QString::fromUtf8(full) + u"/filler"_qs);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    // Unbuffered 4096-byte writes go on until one falls short, leaving the 16k tmpfs with no free
    // block.
    while (filler.write(block) == block.size()) {
    }
    const QString onFull = QString::fromUtf8(full) + u"/kovrantel.log"_qs;
    const QString elsewhere = dir.filePath(u"state/kovrantel.log"_qs);
    // The first path is on the full device, so the line must move on to the second.
    QCOMPARE(AppendExceptionLogFirst({onFull, elsewhere}, u"line\r"_qs), elsewhere);
    QVERIFY(!QFile::exists(onFull)); // made, refused its line, removed
    // The second place holds exactly the five bytes of "line\r".
    QCOMPARE(QFile(elsewhere).size(), 5);
}

void TestExceptionLog::someoneElsesFolderInTheTemporaryFolderIsPassedOver()
{
    if (::geteuid() != 0)
        QSKIP("needs root to give a folder to another user");
    QTemporaryDir dir;
    const QString shared = dir.filePath(u"tmp"_qs);
    QVERIFY(QDir().mkpath(shared));
    // Mode 01777 makes the folder writable by all with the sticky bit set.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // Another user's folder of the name the log would use, open to all.
    const QString theirs = shared + u"/kovrantel-0"_qs;
    QVERIFY(QDir().mkpath(theirs));
    QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    // The folder is handed to uid and gid 65534 while staying writable by all.
    QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    const QString ours = dir.filePath(u"cache/kovrantel.log"_qs);
    // Though it is writable, the other user's folder is passed over: the line goes to the second
    // path and nothing is made inside theirs.
    QCOMPARE(AppendExceptionLogFirst({theirs + u"/kovrantel.log"_qs, ours}, u"line\r"_qs), ours);
    QVERIFY(QDir(theirs).isEmpty());
    // A folder of the user's own there is written into.
    const QString own = shared + u"/kovrantel-own/kovrantel.log"_qs;
    // A folder made here by this process is its own, so it is used, and it is made 0700.
    QCOMPARE(AppendExceptionLogFirst({own}, u"line\r"_qs), own);
    QCOMPARE(ModeOf(shared + u"/kovrantel-own"_qs), 0700);
}

void TestExceptionLog::userMessage()
{
    // The condition follows a fixed prefix, then a blank line and the call request, with the
    // spaces of the number turned into hyphens.
    QCOMPARE(ExceptionUserMessage(u"EZeroDivide"_qs, u"8 800 555 35 35"_qs),
             u"Exception condition: EZeroDivide\r\n\r\nPlease call me up: 8-800-555-35-35"_qs);
    // An empty number leaves out the blank line and the call request altogether.
    QCOMPARE(ExceptionUserMessage(u"EZeroDivide"_qs, {}), u"Exception condition: EZeroDivide"_qs);
}

QTEST_GUILESS_MAIN(TestExceptionLog)
#include "tst_exceptionlog.moc"
