// Where the record and the log go: beside a program whose folder takes
// files, in the user's XDG folders when it does not.
#include "core/settings/settings.h"
#include "core/settings/storeplaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kovr;

namespace {

const WorkArea Area{0, 0, 1280, 760};

int ModeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Longest name whose record fits a file name while the hidden temporary
// file the save makes beside it ("." + name + ".ini.XXXXXX") does not: no
// one, root included, can save a record beside such a program.
QString NameTooLongForTheSave()
{
    return QString(248, u'k');
}

} // namespace

class TestStorePlaces : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void foldersFromTheEnvironment();
    void writableFolderIsFoundByTrying();
    void firstSaveMakesPrivateFolders();
};

void TestStorePlaces::choice_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("xdg"); // XDG_CONFIG_HOME, XDG_STATE_HOME, HOME
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QStringList>("places"); // read, write, log

    const QStringList home{{}, {}, u"/home/ivan"_qs};
    const QString cfg = u"/home/ivan/.config/kovrantel/kovrantel.ini"_qs;
    const QString log = u"/home/ivan/.local/state/kovrantel/kovrantel.log"_qs;
    QTest::newRow("writable folder: beside, own record or not")
        << u"/opt/kov/kovrantel"_qs << home << true << false << true
        << QStringList{u"/opt/kov/kovrantel.ini"_qs, u"/opt/kov/kovrantel.ini"_qs, u"/opt/kov/kovrantel.log"_qs};
    QTest::newRow("system folder: the user's, under HOME")
        << u"/usr/bin/kovrantel"_qs << home << false << false << false << QStringList{cfg, cfg, log};
    QTest::newRow("a renamed program keeps the program's names")
        << u"/usr/bin/kovrantel-1.20"_qs << home << false << false << false << QStringList{cfg, cfg, log};
    QTest::newRow("record beside and none of the user's: read beside, saved to the user's")
        << u"/usr/bin/kovrantel"_qs << home << false << true << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, cfg, log};
    QTest::newRow("the user's own record comes before the one beside")
        << u"/usr/bin/kovrantel"_qs << home << false << true << true << QStringList{cfg, cfg, log};
    QTest::newRow("XDG variables come before HOME")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"/cfg"_qs, u"/var/st/"_qs, u"/home/ivan"_qs} << false << false
        << false
        << QStringList{u"/cfg/kovrantel/kovrantel.ini"_qs, u"/cfg/kovrantel/kovrantel.ini"_qs,
                       u"/var/st/kovrantel/kovrantel.log"_qs};
    QTest::newRow("relative XDG variables are ignored")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"cfg"_qs, u"./st"_qs, u"/home/ivan"_qs} << false << false << false
        << QStringList{cfg, cfg, log};
    QTest::newRow("no usable home: each file where its variable allows, else beside")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"/cfg"_qs, {}, u"ivan"_qs} << false << true << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, u"/cfg/kovrantel/kovrantel.ini"_qs, u"/usr/bin/kovrantel.log"_qs};
    QTest::newRow("nothing at all: beside, as before")
        << u"/usr/bin/kovrantel"_qs << QStringList{{}, {}, {}} << false << false << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, u"/usr/bin/kovrantel.ini"_qs, u"/usr/bin/kovrantel.log"_qs};
}

void TestStorePlaces::choice()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, xdg);
    QFETCH(bool, writable);
    QFETCH(bool, beside);
    QFETCH(bool, own);
    QFETCH(QStringList, places);
    const StorePlaces got = ChooseStorePlaces(executable, {xdg[0], xdg[1], xdg[2]}, writable, beside, own);
    QCOMPARE((QStringList{got.RecordRead, got.RecordWrite, got.Log}), places);
}

void TestStorePlaces::foldersFromTheEnvironment()
{
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_qs, u"/c"_qs);
    env.insert(u"XDG_STATE_HOME"_qs, u"/s"_qs);
    env.insert(u"HOME"_qs, u"/h"_qs);
    const UserFolders set = UserFoldersFrom(env);
    QCOMPARE((QStringList{set.ConfigHome, set.StateHome, set.Home}), (QStringList{u"/c"_qs, u"/s"_qs, u"/h"_qs}));
    // Without HOME the password database names the home folder.
    QVERIFY(QDir::isAbsolutePath(UserFoldersFrom(QProcessEnvironment()).Home));
}

void TestStorePlaces::writableFolderIsFoundByTrying()
{
    QTemporaryDir programs, config;
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    const QString own = config.filePath(u"kovrantel/kovrantel.ini"_qs);

    const QString portable = programs.filePath(u"kovrantel"_qs);
    QCOMPARE(FindStorePlaces(portable, env).RecordWrite, SettingsPathFor(portable));

    // Permissions would let root through; the name really stops the save.
    const QString stuck = programs.filePath(NameTooLongForTheSave());
    QVERIFY(!SaveSettings(SettingsPathFor(stuck), DefaultSettings(Area)));
    const StorePlaces first = FindStorePlaces(stuck, env);
    QCOMPARE(first, (StorePlaces{own, own, config.filePath(u"state/kovrantel/kovrantel.log"_qs)}));
    QCOMPARE(QDir(programs.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A record beside it (put there by hand) is read until the user has one.
    QFile beside(SettingsPathFor(stuck));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.close();
    QCOMPARE(FindStorePlaces(stuck, env).RecordRead, SettingsPathFor(stuck));
    QVERIFY(SaveSettings(own, DefaultSettings(Area)));
    QCOMPARE(FindStorePlaces(stuck, env).RecordRead, own);
}

void TestStorePlaces::firstSaveMakesPrivateFolders()
{
    QTemporaryDir home;
    const QString record = home.filePath(u".config/kovrantel/kovrantel.ini"_qs);
    tSettings s = DefaultSettings(Area);
    s.Category = 7;
    QVERIFY(SaveSettings(record, s));
    QCOMPARE(QFile(record).size(), SettingsSize);
    QCOMPARE(LoadSettings(record, Area).Record, s);
    QCOMPARE(ModeOf(home.filePath(u".config"_qs)), 0700);
    QCOMPARE(ModeOf(home.filePath(u".config/kovrantel"_qs)), 0700);

    // A folder already there keeps its mode.
    QVERIFY(QFile::setPermissions(home.filePath(u".config"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                    QFile::ReadOther | QFile::ExeOther));
    QVERIFY(SaveSettings(home.filePath(u".config/other/kovrantel.ini"_qs), s));
    QCOMPARE(ModeOf(home.filePath(u".config"_qs)), 0705);
    QCOMPARE(ModeOf(home.filePath(u".config/other"_qs)), 0700);
}

QTEST_GUILESS_MAIN(TestStorePlaces)
#include "tst_storeplaces.moc"
