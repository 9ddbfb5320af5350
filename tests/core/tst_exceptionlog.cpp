// The error report's log line, its file and the user's message.
#include "core/diagnostics/exceptionlog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kovr;

namespace {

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
    void userMessage();
};

void TestExceptionLog::standardText()
{
    QCOMPARE(ExceptionStandardText(u"EOverflow"_qs, u"kovrantel"_qs, 0x1a2b, u"Floating point overflow"_qs),
             u"Exception EOverflow in module kovrantel at 00001A2B.\nFloating point overflow."_qs);
    QCOMPARE(ExceptionStandardText(u"E"_qs, u"m"_qs, 0, u"Done."_qs),
             u"Exception E in module m at 00000000.\nDone."_qs);
}

void TestExceptionLog::logLine_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("logged");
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
    QCOMPARE(ExceptionLogLine(u"kovrantel"_qs, u"12.06.2015 14:05:09"_qs, 0xdeadbeef, standard),
             u"kovrantel\t12.06.2015 14:05:09\tDEADBEEF\t"_qs + logged + u'\r');
}

void TestExceptionLog::appendsAcrossRuns()
{
    QTemporaryDir dir;
    const QString path = LogPathFor(dir.filePath(u"kovrantel"_qs));
    QCOMPARE(path, dir.filePath(u"kovrantel.log"_qs));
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
    QVERIFY(AppendExceptionLog(path, u"x\r"_qs));
    QCOMPARE(QFile(path).size(), 2);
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
    QVERIFY(!AppendExceptionLog(dir.filePath(u"state/kovrantel/kovrantel.log"_qs), u"x\r"_qs));
    QCOMPARE(blocker.size(), 0);
}

void TestExceptionLog::userMessage()
{
    QCOMPARE(ExceptionUserMessage(u"EZeroDivide"_qs, u"8 800 555 35 35"_qs),
             u"Exception condition: EZeroDivide\r\n\r\nPlease call me up: 8-800-555-35-35"_qs);
    QCOMPARE(ExceptionUserMessage(u"EZeroDivide"_qs, {}), u"Exception condition: EZeroDivide"_qs);
}

QTEST_GUILESS_MAIN(TestExceptionLog)
#include "tst_exceptionlog.moc"
