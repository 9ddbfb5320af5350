// The program file's digest: intact as built and after the steps a package
// build takes (strip, debug link, compressed debug data), and noticed when a
// byte of what the loader maps changes.
#include "core/diagnostics/integrity.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kovr;

namespace {

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Runs a tool of binutils; its output, or a null array when it failed.
QByteArray Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

struct Section {
    qint64 Offset = -1, Size = 0;
};

// A section's place in the file, as readelf reads the section table.
Section FindSection(const QString &file, const QString &name)
{
    const QString table = QString::fromLatin1(Tool(u"readelf"_qs, {u"-SW"_qs, file}));
    // "  [16] .text  PROGBITS  0000000000012340 012340 1a2b3c 00  AX  0   0 16"
    const QRegularExpression row(u"\\]\\s+"_qs + QRegularExpression::escape(name) +
                                 u"\\s+\\S+\\s+[0-9a-f]+\\s+([0-9a-f]+)\\s+([0-9a-f]+)"_qs);
    const QRegularExpressionMatch m = row.match(table);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toLongLong(nullptr, 16), m.captured(2).toLongLong(nullptr, 16)};
}

} // namespace

class TestIntegrity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void builtProgramIsIntact();
    void packagingStepsKeepItIntact_data();
    void packagingStepsKeepItIntact();
    void changedByteIsNoticedWhereTheLoaderMapsIt_data();
    void changedByteIsNoticedWhereTheLoaderMapsIt();
    void elfWithoutItsSectionCannotBeStamped();
    void otherFilesCarryATrailer();

private:
    QTemporaryDir dir;
    QString copy; // a copy of the built program, made afresh by each test
    QString MakeCopy()
    {
        QFile::remove(copy);
        return QFile::copy(QStringLiteral(STAMPED_PROGRAM), copy) ? copy : QString();
    }
};

void TestIntegrity::initTestCase()
{
    QVERIFY(dir.isValid());
    copy = dir.filePath(u"kovrantel"_qs);
}

void TestIntegrity::builtProgramIsIntact()
{
    QCOMPARE(CheckDigest(QStringLiteral(STAMPED_PROGRAM)), IntegrityResult::Intact);
    QCOMPARE(CheckDigest(u"/no/such/file"_qs), IntegrityResult::Unreadable);
    // The digest does not cover itself: stamping again changes nothing.
    QVERIFY(!MakeCopy().isEmpty());
    QVERIFY(StampDigest(copy));
    QCOMPARE(Read(copy), Read(QStringLiteral(STAMPED_PROGRAM)));
}

void TestIntegrity::packagingStepsKeepItIntact_data()
{
    QTest::addColumn<QList<QStringList>>("steps"); // program and arguments; "FILE" is the copy
    const QString file = u"FILE"_qs;
    QTest::newRow("strip --strip-unneeded") << QList<QStringList>{{u"strip"_qs, u"--strip-unneeded"_qs, file}};
    // What dh_strip does: debug data kept apart, the program stripped and linked to it.
    QTest::newRow("dh_strip's steps") << QList<QStringList>{
        {u"objcopy"_qs, u"--only-keep-debug"_qs, u"--compress-debug-sections"_qs, file, u"FILE.debug"_qs},
        {u"strip"_qs, u"--remove-section=.comment"_qs, u"--remove-section=.note"_qs, u"--strip-unneeded"_qs, file},
        {u"objcopy"_qs, u"--add-gnu-debuglink"_qs, u"FILE.debug"_qs, file}};
    QTest::newRow("strip everything") << QList<QStringList>{{u"strip"_qs, u"--strip-all"_qs, file}};
}

void TestIntegrity::packagingStepsKeepItIntact()
{
    QFETCH(QList<QStringList>, steps);
    QVERIFY(!MakeCopy().isEmpty());
    const QByteArray before = Read(copy);
    for (QStringList step : steps) {
        step.replaceInStrings(u"FILE"_qs, copy);
        const QString program = step.takeFirst();
        QVERIFY2(!Tool(program, step).isNull(), qPrintable(program + u' ' + step.join(u' ')));
    }
    QVERIFY2(Read(copy) != before, "the steps changed nothing");
    QCOMPARE(CheckDigest(copy), IntegrityResult::Intact);
}

void TestIntegrity::changedByteIsNoticedWhereTheLoaderMapsIt_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<IntegrityResult>("result");
    QTest::newRow("code") << u".text"_qs << IntegrityResult::Altered;
    QTest::newRow("read-only data") << u".rodata"_qs << IntegrityResult::Altered;
    QTest::newRow("data") << u".data"_qs << IntegrityResult::Altered;
    QTest::newRow("the dynamic symbols") << u".dynsym"_qs << IntegrityResult::Altered;
    QTest::newRow("the stored digest") << u".kovr_digest"_qs << IntegrityResult::Altered;
    // What strip takes away is not the program the loader runs.
    QTest::newRow("the compiler's note, never loaded") << u".comment"_qs << IntegrityResult::Intact;
}

void TestIntegrity::changedByteIsNoticedWhereTheLoaderMapsIt()
{
    QFETCH(QString, section);
    QFETCH(IntegrityResult, result);
    QVERIFY(!MakeCopy().isEmpty());
    const Section s = FindSection(copy, section);
    QVERIFY2(s.Offset > 0 && s.Size > 0, qPrintable(section));
    QByteArray bytes = Read(copy);
    const qint64 at = s.Offset + s.Size / 2;
    bytes[at] = char(bytes[at] ^ 0x5A);
    QVERIFY(Write(copy, bytes));
    QCOMPARE(CheckDigest(copy), result);
}

void TestIntegrity::elfWithoutItsSectionCannotBeStamped()
{
    const QString other = dir.filePath(u"other"_qs);
    QVERIFY(QFile::copy(u"/bin/true"_qs, other));
    QCOMPARE(CheckDigest(other), IntegrityResult::Unstamped);
    QVERIFY(!StampDigest(other));
    // The section taken away (or the section table with it) leaves nothing to check.
    QVERIFY(!MakeCopy().isEmpty());
    QVERIFY(!Tool(u"objcopy"_qs, {u"--remove-section=.kovr_digest"_qs, copy}).isNull());
    QCOMPARE(CheckDigest(copy), IntegrityResult::Unstamped);
}

void TestIntegrity::otherFilesCarryATrailer()
{
    const QString path = dir.filePath(u"file"_qs);
    QVERIFY(Write(path, "some program bytes"));
    QCOMPARE(CheckDigest(path), IntegrityResult::Unstamped);
    QVERIFY(StampDigest(path));
    const qint64 once = QFileInfo(path).size();
    QVERIFY(StampDigest(path));
    QCOMPARE(QFileInfo(path).size(), once); // renewed, not stacked
    QCOMPARE(CheckDigest(path), IntegrityResult::Intact);
    QByteArray bytes = Read(path);
    bytes[2] = 'X';
    QVERIFY(Write(path, bytes));
    QCOMPARE(CheckDigest(path), IntegrityResult::Altered);
}

QTEST_GUILESS_MAIN(TestIntegrity)
#include "tst_integrity.moc"
