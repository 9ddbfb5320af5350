// The program file's digest: intact as built, and noticed when any byte changes.
#include "core/diagnostics/integrity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kovr;

class TestIntegrity : public QObject {
    Q_OBJECT
private slots:
    void builtProgramIsIntact();
    void changedCopyIsNoticed_data();
    void changedCopyIsNoticed();
    void stampIsRenewedNotStacked();
};

void TestIntegrity::builtProgramIsIntact()
{
    QCOMPARE(CheckDigest(QStringLiteral(STAMPED_PROGRAM)), IntegrityResult::Intact);
    QCOMPARE(CheckDigest(u"/no/such/file"_qs), IntegrityResult::Unreadable);
}

void TestIntegrity::changedCopyIsNoticed_data()
{
    QTest::addColumn<double>("where"); // fraction of the file
    QTest::newRow("first byte") << 0.0;
    QTest::newRow("middle") << 0.5;
    QTest::newRow("inside the stored digest") << 1.0;
}

void TestIntegrity::changedCopyIsNoticed()
{
    QFETCH(double, where);
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(STAMPED_PROGRAM), copy));
    QFile f(copy);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype at = where >= 1.0 ? bytes.size() - 20 : qsizetype(double(bytes.size()) * where);
    bytes[at] = char(bytes[at] ^ 0x5A);
    QVERIFY(f.seek(0));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    QCOMPARE(CheckDigest(copy), IntegrityResult::Altered);
}

void TestIntegrity::stampIsRenewedNotStacked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file"_qs);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("some program bytes");
    f.close();
    QCOMPARE(CheckDigest(path), IntegrityResult::Unstamped);
    QVERIFY(StampDigest(path));
    const qint64 once = QFileInfo(path).size();
    QVERIFY(StampDigest(path));
    QCOMPARE(QFileInfo(path).size(), once);
    QCOMPARE(CheckDigest(path), IntegrityResult::Intact);
}

QTEST_GUILESS_MAIN(TestIntegrity)
#include "tst_integrity.moc"
