// Where the instance guard may live: only in a folder of the user's own.
#include "core/files/guardplace.h"

#include <QTest>

using namespace kovr;

class TestGuardPlace : public QObject {
    Q_OBJECT
private slots:
    void privateFolders_data();
    void privateFolders();
    void folderChoice_data();
    void folderChoice();
    void fileName();
};

void TestGuardPlace::privateFolders_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<unsigned>("owner");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<bool>("isPrivate");
    QTest::newRow("the user's, 0700") << true << true << 1000u << 0700u << true;
    QTest::newRow("the user's, 0500") << true << true << 1000u << 0500u << true;
    QTest::newRow("another user's") << true << true << 1001u << 0700u << false;
    QTest::newRow("group may enter") << true << true << 1000u << 0710u << false;
    QTest::newRow("anyone may write") << true << true << 1000u << 0777u << false;
    QTest::newRow("sticky shared folder") << true << true << 1000u << 01777u << false;
    QTest::newRow("a link or a file") << true << false << 1000u << 0700u << false;
    QTest::newRow("missing") << false << false << 0u << 0u << false;
}

void TestGuardPlace::privateFolders()
{
    QFETCH(bool, exists);
    QFETCH(bool, isFolder);
    QFETCH(unsigned, owner);
    QFETCH(unsigned, mode);
    QFETCH(bool, isPrivate);
    QCOMPARE(IsPrivateFolder({exists, isFolder, owner, mode}, 1000), isPrivate);
}

void TestGuardPlace::folderChoice_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<bool>("runtimePrivate");
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("private runtime folder")
        << u"/run/user/1000/"_qs << true << u"/c"_qs << u"/home/u"_qs << u"/run/user/1000"_qs;
    QTest::newRow("runtime folder not private")
        << u"/tmp"_qs << false << u"/c"_qs << u"/home/u"_qs << u"/c/kovrantel"_qs;
    QTest::newRow("runtime folder unset")
        << QString() << false << QString() << u"/home/u"_qs << u"/home/u/.cache/kovrantel"_qs;
    QTest::newRow("relative runtime folder")
        << u"run"_qs << true << QString() << u"/home/u"_qs << u"/home/u/.cache/kovrantel"_qs;
    QTest::newRow("relative cache home") << QString() << false << u"cache"_qs << u"/home/u"_qs
                                         << u"/home/u/.cache/kovrantel"_qs;
    QTest::newRow("nowhere") << QString() << false << QString() << QString() << QString();
}

void TestGuardPlace::folderChoice()
{
    QFETCH(QString, runtime);
    QFETCH(bool, runtimePrivate);
    QFETCH(QString, cacheHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QCOMPARE(GuardFolder(runtime, runtimePrivate, cacheHome, home), folder);
}

void TestGuardPlace::fileName()
{
    QCOMPARE(GuardFileName(u"One_Instalation_Program_Kovrantel_12_June_2015"_qs),
             u"One_Instalation_Program_Kovrantel_12_June_2015.lock"_qs);
    QCOMPARE(GuardFileName(u"../x/.y"_qs), u"___x__y.lock"_qs);
    QCOMPARE(GuardFileName(u"имя"_qs), u"___.lock"_qs);
}

QTEST_GUILESS_MAIN(TestGuardPlace)
#include "tst_guardplace.moc"
