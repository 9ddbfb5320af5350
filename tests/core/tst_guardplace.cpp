// Where the instance guard may live: only in a folder of the user's own.
#include "core/files/guardplace.h"

#include <QTest>

using namespace kovr;

// Checks the lock's placement rules: when a folder counts as private, which folders are chosen or
// tried and in what order, how the lock file is named, and which words describe an unusable
// folder.
class TestGuardPlace : public QObject {
    Q_OBJECT
private slots:
    void privateFolders_data();
    void privateFolders();
    void folderChoice_data();
    void folderChoice();
    void fileName();
    void placesTriedInOrder();
    void problemsInWords_data();
    void problemsInWords();
};

void TestGuardPlace::privateFolders_data()
{
    // Each row gives the folder's facts in the order IsPrivateFolder takes them, and the current
    // user is always id 1000.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<unsigned>("owner");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<bool>("isPrivate");
    // A folder is private only if it exists, belongs to user 1000 and gives nothing to group or
    // others. 0500 passes because the owner lacking write is no bar. 0710 fails on a single group
    // bit, and 01777 fails despite its sticky bit.
    QTest::newRow("the user's, 0700") << true << true << 1000u << 0700u << true;
    QTest::newRow("the user's, 0500") << true << true << 1000u << 0500u << true;
    QTest::newRow("another user's") << true << true << 1001u << 0700u << false;
    QTest::newRow("group may enter") << true << true << 1000u << 0710u << false;
    QTest::newRow("anyone may write") << true << true << 1000u << 0777u << false;
    QTest::newRow("sticky shared folder") << true << true << 1000u << 01777u << false;
    QTest::newRow("a link or a file") << true << false << 1000u << 0700u << false;
    // A missing entry is refused whatever its other fields hold.
    QTest::newRow("missing") << false << false << 0u << 0u << false;
}

void TestGuardPlace::privateFolders()
{
    QFETCH(bool, exists);
    QFETCH(bool, isFolder);
    QFETCH(unsigned, owner);
    QFETCH(unsigned, mode);
    QFETCH(bool, isPrivate);
    // The braces build the facts as exists, is-folder, owner and mode, and 1000 is the user
    // asking.
    QCOMPARE(IsPrivateFolder({exists, isFolder, owner, mode}, 1000), isPrivate);
}

void TestGuardPlace::folderChoice_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<bool>("runtimePrivate");
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    // A private runtime folder is used as it is, without a program subfolder, and its trailing
    // slash is dropped.
    QTest::newRow("private runtime folder")
        << u"/run/user/1000/"_qs << true << u"/c"_qs << u"/home/u"_qs << u"/run/user/1000"_qs;
    // A runtime folder that is not private falls through to the cache home with "kovrantel"
    // appended.
    QTest::newRow("runtime folder not private")
        << u"/tmp"_qs << false << u"/c"_qs << u"/home/u"_qs << u"/c/kovrantel"_qs;
    // With neither a runtime folder nor a cache home, the home's ".cache/kovrantel" is chosen.
    QTest::newRow("runtime folder unset")
        << QString() << false << QString() << u"/home/u"_qs << u"/home/u/.cache/kovrantel"_qs;
    // A relative path is passed over even when it is marked private, so "run" here and "cache"
    // below both lead to the home's cache.
    QTest::newRow("relative runtime folder")
        << u"run"_qs << true << QString() << u"/home/u"_qs << u"/home/u/.cache/kovrantel"_qs;
    QTest::newRow("relative cache home") << QString() << false << u"cache"_qs << u"/home/u"_qs
                                         << u"/home/u/.cache/kovrantel"_qs;
    // With nothing set at all, the result is an empty string rather than some default folder.
    QTest::newRow("nowhere") << QString() << false << QString() << QString() << QString();
}

void TestGuardPlace::folderChoice()
{
    QFETCH(QString, runtime);
    QFETCH(bool, runtimePrivate);
    QFETCH(QString, cacheHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    // The arguments are the runtime folder, whether it was found private, the cache home and the
    // home folder.
    QCOMPARE(GuardFolder(runtime, runtimePrivate, cacheHome, home), folder);
}

void TestGuardPlace::fileName()
{
    QCOMPARE(GuardFileName(u"One_Instalation_Program_Kovrantel_12_June_2015"_qs),
             u"One_Instalation_Program_Kovrantel_12_June_2015.lock"_qs);
    // Each dot and slash becomes an underscore, so "../" gives three underscores, "/." gives two,
    // and the name cannot climb out of its folder.
    QCOMPARE(GuardFileName(u"../x/.y"_qs), u"___x__y.lock"_qs);
    // Each Cyrillic letter is replaced too, one underscore per character, so "имя" gives three.
    QCOMPARE(GuardFileName(u"имя"_qs), u"___.lock"_qs);
}

void TestGuardPlace::placesTriedInOrder()
{
    // The order is the private runtime folder, then for each cache folder a plain "kovrantel" and
    // a "kovrantel-<uid>" fallback, then the temporary folder with the uid. An empty cache home
    // adds nothing.
    QCOMPARE(GuardFolders(u"/run/user/1000"_qs, true, QString(), u"/home/u"_qs, u"/tmp"_qs, 1000),
             (QStringList{u"/run/user/1000"_qs, u"/home/u/.cache/kovrantel"_qs, u"/home/u/.cache/kovrantel-1000"_qs,
                          u"/tmp/kovrantel-1000"_qs}));
    // A cache elsewhere comes first, the home's after it; a runtime folder
    // that is not private is no place at all.
    QCOMPARE(GuardFolders(u"/tmp"_qs, false, u"/shared/cache"_qs, u"/home/u"_qs, u"/tmp"_qs, 7),
             (QStringList{u"/shared/cache/kovrantel"_qs, u"/shared/cache/kovrantel-7"_qs,
                          u"/home/u/.cache/kovrantel"_qs, u"/home/u/.cache/kovrantel-7"_qs, u"/tmp/kovrantel-7"_qs}));
    // The first place is the one GuardFolder names.
    QCOMPARE(GuardFolders(QString(), false, u"cache"_qs, u"/home/u"_qs, u"/tmp"_qs, 7).value(0),
             GuardFolder(QString(), false, u"cache"_qs, u"/home/u"_qs));
    // With no folder known at all, no place is offered, not even one in the temporary folder.
    QCOMPARE(GuardFolders(QString(), false, QString(), QString(), QString(), 7), QStringList());
}

void TestGuardPlace::problemsInWords_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<unsigned>("owner");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<QString>("words");
    // The expected texts are the user-facing Russian words, and an empty string means no problem.
    QTest::newRow("the user's own") << true << true << 1000u << 0700u << QString();
    // Owner 0 is reported as root whatever the mode.
    QTest::newRow("made by root") << true << true << 0u << 0755u << u"принадлежит администратору (root)"_qs;
    QTest::newRow("another user's") << true << true << 1001u << 0700u << u"принадлежит другому пользователю (bob)"_qs;
    QTest::newRow("open to others") << true << true << 1000u << 0777u << u"открыта другим пользователям"_qs;
    // A non-folder is reported as such even though its 0777 mode is also open to others, so the
    // kind of entry is judged before the mode.
    QTest::newRow("a link") << true << false << 1000u << 0777u << u"не папка, а файл или ссылка"_qs;
    QTest::newRow("cannot be made") << false << false << 0u << 0u << u"не удаётся создать"_qs;
}

void TestGuardPlace::problemsInWords()
{
    QFETCH(bool, exists);
    QFETCH(bool, isFolder);
    QFETCH(unsigned, owner);
    QFETCH(unsigned, mode);
    QFETCH(QString, words);
    // The third argument is the owner's name, given only for user 1001, which is how "bob" gets
    // into the text.
    QCOMPARE(GuardFolderProblem({exists, isFolder, owner, mode}, 1000, owner == 1001 ? u"bob"_qs : QString()), words);
    // A problem is named exactly when the folder cannot serve.
    QVERIFY(IsPrivateFolder({exists, isFolder, owner, mode}, 1000) == words.isEmpty());
}

QTEST_GUILESS_MAIN(TestGuardPlace)
#include "tst_guardplace.moc"
