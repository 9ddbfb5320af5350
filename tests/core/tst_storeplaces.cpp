// Where the record and the log go: an installed program keeps them in the
// user's XDG folders, whoever runs it; any other copy beside itself when its
// folder takes files, in the user's folders when it does not.
#include "core/settings/settings.h"
#include "core/settings/storeplaces.h"

#include "buildsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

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
    void installedProgramIsKnownByItsCanonicalFolder();
    void installedTreeIsKnownUnderAnyPrefix();
    void firstSaveMakesPrivateFolders();
    void logFallsBackToTheUsersFoldersThenTheTemporaryOne();
};

void TestStorePlaces::choice_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("xdg"); // XDG_CONFIG_HOME, XDG_STATE_HOME, HOME
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QStringList>("places"); // read, write, log

    const QStringList home{{}, {}, u"/home/ivan"_qs};
    const QString cfg = u"/home/ivan/.config/kovrantel/kovrantel.ini"_qs;
    const QString log = u"/home/ivan/.local/state/kovrantel/kovrantel.log"_qs;
    const QString root = u"/root/.config/kovrantel/kovrantel.ini"_qs;
    const QString rootLog = u"/root/.local/state/kovrantel/kovrantel.log"_qs;
    const QStringList rootHome{{}, {}, u"/root"_qs};
    // The installed program: its folder is never written, writable or not.
    QTest::newRow("installed, run by root (the folder takes files)")
        << u"/usr/bin/kovrantel"_qs << rootHome << true << true << false << false << QStringList{root, root, rootLog};
    QTest::newRow("installed, run by a user")
        << u"/usr/bin/kovrantel"_qs << home << true << false << false << false << QStringList{cfg, cfg, log};
    QTest::newRow("installed in the home (~/.local/bin takes files)")
        << u"/home/ivan/.local/bin/kovrantel"_qs << home << true << true << false << false
        << QStringList{cfg, cfg, log};
    QTest::newRow("installed, a record an older version left beside: read until the user has one")
        << u"/usr/bin/kovrantel"_qs << rootHome << true << true << true << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, root, rootLog};
    QTest::newRow("installed without any user folder: nothing saved, nothing logged")
        << u"/usr/bin/kovrantel"_qs << QStringList{{}, {}, {}} << true << true << false << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, {}, {}};
    // Any other copy: beside itself while its folder takes files.
    QTest::newRow("writable folder: beside, own record or not")
        << u"/opt/kov/kovrantel"_qs << home << false << true << false << true
        << QStringList{u"/opt/kov/kovrantel.ini"_qs, u"/opt/kov/kovrantel.ini"_qs, u"/opt/kov/kovrantel.log"_qs};
    QTest::newRow("a copy in a read-only folder: the user's, under HOME")
        << u"/usr/bin/kovrantel"_qs << home << false << false << false << false << QStringList{cfg, cfg, log};
    QTest::newRow("a renamed program keeps the program's names")
        << u"/usr/bin/kovrantel-1.20"_qs << home << false << false << false << false << QStringList{cfg, cfg, log};
    QTest::newRow("record beside and none of the user's: read beside, saved to the user's")
        << u"/usr/bin/kovrantel"_qs << home << false << false << true << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, cfg, log};
    QTest::newRow("the user's own record comes before the one beside")
        << u"/usr/bin/kovrantel"_qs << home << false << false << true << true << QStringList{cfg, cfg, log};
    QTest::newRow("XDG variables come before HOME")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"/cfg"_qs, u"/var/st/"_qs, u"/home/ivan"_qs} << false << false
        << false << false
        << QStringList{u"/cfg/kovrantel/kovrantel.ini"_qs, u"/cfg/kovrantel/kovrantel.ini"_qs,
                       u"/var/st/kovrantel/kovrantel.log"_qs};
    QTest::newRow("relative XDG variables are ignored")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"cfg"_qs, u"./st"_qs, u"/home/ivan"_qs} << false << false << false
        << false << QStringList{cfg, cfg, log};
    QTest::newRow("no usable home: each file where its variable allows, else beside")
        << u"/usr/bin/kovrantel"_qs << QStringList{u"/cfg"_qs, {}, u"ivan"_qs} << false << false << true << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, u"/cfg/kovrantel/kovrantel.ini"_qs, u"/usr/bin/kovrantel.log"_qs};
    QTest::newRow("nothing at all: beside, as before")
        << u"/usr/bin/kovrantel"_qs << QStringList{{}, {}, {}} << false << false << false << false
        << QStringList{u"/usr/bin/kovrantel.ini"_qs, u"/usr/bin/kovrantel.ini"_qs, u"/usr/bin/kovrantel.log"_qs};
}

void TestStorePlaces::choice()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, xdg);
    QFETCH(bool, installed);
    QFETCH(bool, writable);
    QFETCH(bool, beside);
    QFETCH(bool, own);
    QFETCH(QStringList, places);
    const StorePlaces got = ChooseStorePlaces(executable, {xdg[0], xdg[1], xdg[2]}, installed, writable, beside, own);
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

void TestStorePlaces::installedProgramIsKnownByItsCanonicalFolder()
{
    // A prefix whose bin folder takes files, as /usr/bin does for root.
    QTemporaryDir prefix, config;
    QVERIFY(QDir(prefix.path()).mkpath(u"usr/bin"_qs));
    QVERIFY(QDir(prefix.path()).mkpath(u"opt"_qs));
    QVERIFY(QFile::link(prefix.filePath(u"usr/bin"_qs), prefix.filePath(u"bin"_qs))); // a merged /usr
    const QString bin = prefix.filePath(u"usr/bin"_qs);
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    const StorePlaces own{config.filePath(u"kovrantel/kovrantel.ini"_qs),
                          config.filePath(u"kovrantel/kovrantel.ini"_qs),
                          config.filePath(u"state/kovrantel/kovrantel.log"_qs)};

    for (const QString &program : {bin + u"/kovrantel"_qs, prefix.filePath(u"bin/kovrantel"_qs),
                                   prefix.filePath(u"usr/bin/../bin/kovrantel"_qs)}) {
        QVERIFY2(RunsFromFolder(program, bin), qPrintable(program));
        QCOMPARE(FindStorePlaces(program, env, bin), own);
        QCOMPARE(FindStorePlaces(program, env, prefix.filePath(u"bin"_qs)), own);
    }
    QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A copy elsewhere in the same tree, or in a folder whose name only begins like it, is not installed.
    for (const QString &program : {prefix.filePath(u"opt/kovrantel"_qs), prefix.filePath(u"usr/kovrantel"_qs)}) {
        QVERIFY2(!RunsFromFolder(program, bin), qPrintable(program));
        QCOMPARE(FindStorePlaces(program, env, bin).RecordWrite, SettingsPathFor(program));
    }
    QVERIFY(!RunsFromFolder(bin + u"2/kovrantel"_qs, bin));
    // The build's own folder is absolute, and the build tree is not in it.
    QVERIFY(QDir::isAbsolutePath(InstalledProgramFolder()));
    QVERIFY(!RunsFromFolder(QCoreApplication::applicationFilePath(), InstalledProgramFolder()));
}

// Installed with another prefix than the build was configured for: the
// module folder beside the program's folder tells, not the folder's name.
void TestStorePlaces::installedTreeIsKnownUnderAnyPrefix()
{
    QTemporaryDir prefix, config;
    const QString bin = prefix.filePath(u"bin"_qs);
    const QString modules = bin + u"/" KOVR_MODULE_DIR ""_qs;
    QVERIFY(QDir().mkpath(modules));
    QVERIFY(QDir(prefix.path()).mkpath(u"opt/bin"_qs));
    const QString program = bin + u"/kovrantel"_qs;
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
    env.insert(u"XDG_STATE_HOME"_qs, config.filePath(u"state"_qs));
    const QString configured = prefix.filePath(u"configured/bin"_qs);

    // The folder alone, or a module of another name, is not the layout.
    QVERIFY(!HasInstalledLayout(program));
    QFile other(modules + u"/kovrantel-other" KOVR_MODULE_SUFFIX ""_qs);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(!HasInstalledLayout(program));
    QCOMPARE(FindStorePlaces(program, env, configured).RecordWrite, SettingsPathFor(program));

    QFile module(modules + u"/kovrantel-sound" KOVR_MODULE_SUFFIX ""_qs);
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.close();
    QVERIFY(HasInstalledLayout(program));
    QCOMPARE(
        FindStorePlaces(program, env, configured),
        (StorePlaces{config.filePath(u"kovrantel/kovrantel.ini"_qs), config.filePath(u"kovrantel/kovrantel.ini"_qs),
                     config.filePath(u"state/kovrantel/kovrantel.log"_qs)}));
    // Another folder of the same tree is not the program's folder.
    QVERIFY(!HasInstalledLayout(prefix.filePath(u"opt/bin/kovrantel"_qs)));
    QVERIFY(!HasInstalledLayout(QCoreApplication::applicationFilePath()));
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

// After the log's own place: the state folder, the cache folder, then a
// folder of the user's in the temporary folder, but only one that exists.
void TestStorePlaces::logFallsBackToTheUsersFoldersThenTheTemporaryOne()
{
    QTemporaryDir temp;
    const QString uid = QString::number(::getuid());
    QProcessEnvironment env;
    env.insert(u"HOME"_qs, u"/home/ivan"_qs);
    env.insert(u"TMPDIR"_qs, temp.path());
    QCOMPARE(LogFallbacks(env), (QStringList{u"/home/ivan/.local/state/kovrantel/kovrantel.log"_qs,
                                             u"/home/ivan/.cache/kovrantel/kovrantel.log"_qs,
                                             temp.path() + u"/kovrantel-"_qs + uid + u"/kovrantel.log"_qs}));
    env.insert(u"XDG_STATE_HOME"_qs, u"/st"_qs);
    env.insert(u"XDG_CACHE_HOME"_qs, u"/ca"_qs);
    env.insert(u"TMPDIR"_qs, temp.filePath(u"missing"_qs));
    QCOMPARE(LogFallbacks(env), (QStringList{u"/st/kovrantel/kovrantel.log"_qs, u"/ca/kovrantel/kovrantel.log"_qs}));
}

QTEST_GUILESS_MAIN(TestStorePlaces)
#include "tst_storeplaces.moc"
