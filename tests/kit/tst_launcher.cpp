// Programs, documents, links, mail and the calculator through a recording
// launcher: nothing here starts a program or opens a browser.
#include "core/text/librarytexts.h"
#include "kit/launcher.h"
#include "kit/seams.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace kovr;

namespace {

// Stands in for the launcher seam. Each open or start is appended to calls as text, so a test
// compares the whole call list and nothing actually runs. The installed and broken lists decide
// what Exists and StartDetached answer.
struct RecordingLauncher : Launcher {
    QStringList installed; // found on the search path
    // Exists reports these programs as present, but StartDetached returns false for them.
    QStringList broken;    // found, but starting them fails
    // What OpenUrl returns; false models a link or document that nothing can open.
    bool openWorks = true;
    QStringList calls; // "open <url>", "start <program>|<arg>|..."
    QStringList asked; // programs looked up

    bool OpenUrl(const QUrl &url) override
    {
        // FullyEncoded records the link exactly as handed over, with percent-encoding visible;
        // mailLink relies on this to see that no space or line break survives.
        calls << QStringLiteral("open ") + url.toString(QUrl::FullyEncoded);
        return openWorks;
    }
    bool StartDetached(const QString &program, const QStringList &arguments) override
    {
        // Joins the program and its arguments with '|'. For example, tool with -a and "b c"
        // records "start tool|-a|b c", keeping the space inside the argument.
        calls << QStringLiteral("start ") + QStringList(QStringList{program} + arguments).join(u'|');
        return !broken.contains(program);
    }
    bool Exists(const QString &program) override
    {
        // Records every lookup in order, so startCalculator can check both the order and where the
        // lookups stopped.
        asked << program;
        return installed.contains(program) || broken.contains(program);
    }
    // Always online, so the recorded calls never depend on the machine's network.
    bool IsOnline() override { return true; }
};

// Collects message requests instead of showing a window; Show returns false, as though the answer
// were no.
struct RecordingMessages : MessagePresenter {
    QList<MessageRequest> shown;
    bool Show(const MessageRequest &request) override
    {
        shown << request;
        return false;
    }
};

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void mailLink_data();
    void mailLink();
    void runProgram_data();
    void runProgram();
    void documentsAndLinksOpen();
    void startCalculator_data();
    void startCalculator();
    void onlineTest_data();
    void onlineTest();
    void interfacesAsTheNetworkLibrarySeesThem();
    void realLauncherLooksUpPrograms();

private:
    // Holds doc.txt, the executable tool.sh and the empty folder sub for the whole run;
    // initTestCase makes it the current folder.
    QTemporaryDir dir;
    QString previousFolder;
    // The same recorders serve every test; each test clears them with "= {}" and installs them
    // itself.
    RecordingLauncher launcher;
    RecordingMessages messages;
};

void TestLauncher::initTestCase()
{
    QVERIFY(dir.isValid());
    QFile doc(dir.filePath(QStringLiteral("doc.txt")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("text\n");
    doc.close();
    QFile tool(dir.filePath(QStringLiteral("tool.sh")));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    // The execute bits make tool.sh go through StartDetached in runProgram, while doc.txt goes
    // through OpenUrl.
    QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner | QFile::ExeUser));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Bare names are tried in the current folder; make it one we control.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
}

void TestLauncher::cleanupTestCase()
{
    // Returns to the folder saved in initTestCase.
    QDir::setCurrent(previousFolder);
}

// Runs after every test function, so a recorder installed by one test never answers in the next.
void TestLauncher::cleanup()
{
    SetLauncher(nullptr);
    SetMessages(nullptr);
}

// The first rows are ordinary addresses and program names. The rest carry '?', '&', line breaks
// (raw or percent-encoded), commas or '#', each of which would add a header, recipient or fragment
// if copied into the link unencoded.
void TestLauncher::mailLink_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "Kovrantel"
                           << "maker@example.org";
    QTest::newRow("plus and dots") << "Kovrantel"
                                   << "first.last+units@mail.example.org";
    QTest::newRow("name with blanks and Cyrillic") << "Ковр Antel & Co+1"
                                                   << "maker@example.org";
    QTest::newRow("empty name") << ""
                                << "maker@example.org";
    QTest::newRow("second header") << "Kovrantel"
                                   << "a@example.org?cc=evil@example.net";
    QTest::newRow("replaced subject") << "Kovrantel"
                                      << "a@example.org?subject=Pay now";
    QTest::newRow("ampersand header") << "Kovrantel"
                                      << "a@example.org&bcc=evil@example.net";
    QTest::newRow("line break header") << "Kovrantel"
                                       << "a@example.org\r\nBcc: evil@example.net";
    QTest::newRow("encoded line break") << "Kovrantel"
                                        << "a@example.org%0D%0ABcc:evil@example.net";
    QTest::newRow("extra recipient") << "Kovrantel"
                                     << "a@example.org,evil@example.net";
    QTest::newRow("fragment") << "Kovrantel"
                              << "a@example.org#x";
}

// The mail link names exactly the address given, with one header: the
// subject, which is the program's name.
void TestLauncher::mailLink()
{
    QFETCH(QString, programName);
    QFETCH(QString, address);
    // SendMail takes the program name from this scoped replacement, so each row controls the
    // subject; the old name returns when name leaves scope.
    const ScopedProgramName name([&programName] { return programName; });
    SetLauncher(&launcher);
    // Clears the installed object in place, so the pointer passed to SetLauncher still refers to
    // it.
    launcher = {};
    QCOMPARE(SendMail(address), ShellSuccess);
    QCOMPARE(launcher.calls.size(), 1);
    const QString call = launcher.calls.first();
    QVERIFY(call.startsWith(QStringLiteral("open mailto:")));
    const QString link = call.mid(5);
    QCOMPARE(link, MailLink(address));
    // Only one '?' may appear, so any '?' inside the address must have been percent-encoded.
    QCOMPARE(link.count(u'?'), 1);
    QVERIFY(!link.contains(u'\r') && !link.contains(u'\n') && !link.contains(u' '));
    // Nothing in the address part that a mail program splits recipients or
    // headers on (",", ";", "&", "=") is left unencoded.
    static const QRegularExpression plainAddress(QStringLiteral("^mailto:[A-Za-z0-9@.~_+%-]*\\?"));
    QVERIFY2(plainAddress.match(link).hasMatch(), qPrintable(link));

    // Strict parsing accepts only well-formed encoding. Decoding the path must give back the
    // address unchanged, even for the rows with line breaks or '&'.
    const QUrl url(link, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(QUrl::FullyDecoded), address);
    QVERIFY(!url.hasFragment());
    // There must be exactly one decoded item, named subject, holding the program name, including
    // an empty name or one containing '&' and '+'.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().first, QStringLiteral("subject"));
    QCOMPARE(items.first().second, programName);
}

// Each row gives the file, arguments, verb, working folder, the names the fake finds on the search
// path, whether opening or starting works, the expected return value and the exact list of calls.
void TestLauncher::runProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("works");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("calls");

    const QString doc = dir.filePath(QStringLiteral("doc.txt"));
    // Documents are expected to open as file URLs in the same fully encoded form that
    // RecordingLauncher records.
    const QString docUrl = QUrl::fromLocalFile(doc).toString(QUrl::FullyEncoded);
    const QString sub = dir.filePath(QStringLiteral("sub"));
    const QString open = QStringLiteral("open");
    const QStringList none;

    // The "-x" argument is absent from the expected call: a document opens by its URL alone.
    QTest::newRow("document by path") << doc << QStringList{"-x"} << open << "" << none << true << ShellSuccess
                                      << QStringList{"open " + docUrl};
    QTest::newRow("document in folder") << "doc.txt" << none << open << dir.path() << none << true << ShellSuccess
                                        << QStringList{"open " + docUrl};
    // An empty verb acts like open here, and the bare name is found in the current folder that
    // initTestCase set to dir.
    QTest::newRow("document in current folder") << "doc.txt" << none << ""
                                                << "" << none << true << ShellSuccess << QStringList{"open " + docUrl};
    QTest::newRow("document nobody opens")
        << doc << none << open << "" << none << false << 31 << QStringList{"open " + docUrl};
    // The print verb returns 31 without any call.
    QTest::newRow("other verb") << doc << none << "print"
                                << "" << none << true << 31 << none;
    // explore on a folder opens the folder's own file URL.
    QTest::newRow("explore folder") << sub << none << "explore"
                                    << "" << none << true << ShellSuccess
                                    << QStringList{"open " + QUrl::fromLocalFile(sub).toString()};
#ifndef Q_OS_WIN
    // These rows are built only when not on Windows, where tool.sh starts because of its execute
    // bit.
    const QString tool = dir.filePath(QStringLiteral("tool.sh"));
    // The argument containing a space and the one containing $(x) reach StartDetached as separate,
    // untouched items.
    QTest::newRow("program by path") << tool << QStringList{"-a", "b c", "$(x)"} << open << "" << none << true
                                     << ShellSuccess << QStringList{"start " + tool + "|-a|b c|$(x)"};
    QTest::newRow("program in folder") << "tool.sh" << none << open << dir.path() << none << true << ShellSuccess
                                       << QStringList{"start " + tool};
    // With works false, the tool path is marked broken, so the start is attempted, recorded, and 5
    // is returned.
    QTest::newRow("program that cannot start")
        << tool << none << open << "" << none << false << 5 << QStringList{"start " + tool};
    // A bare name is never taken from the current folder.
    QTest::newRow("bare name in current folder") << "tool.sh" << none << open << "" << none << true << 2 << none;
    // A Windows-style drive path is neither taken as a link with scheme Z nor opened: it returns 2
    // with no call.
    QTest::newRow("drive letter is no link") << "Z:\\nothing\\x.txt" << none << open << "" << none << true << 2 << none;
#endif
    // A bare name found through Exists is started by that name, with its argument kept whole.
    QTest::newRow("program on search path") << "kcalc" << QStringList{"x y"} << open << "" << QStringList{"kcalc"}
                                            << true << ShellSuccess << QStringList{"start kcalc|x y"};
    QTest::newRow("program not found") << "kcalc" << none << open << "" << none << true << 2 << none;
    // Even though the empty string is listed as installed, an empty file name returns 2 and
    // nothing starts.
    QTest::newRow("empty") << "" << none << open << "" << QStringList{""} << true << 2 << none;
    QTest::newRow("missing file") << dir.filePath("missing.txt") << none << open << "" << none << true << 2 << none;
    // A missing parent folder returns 3, while a missing file in an existing folder returns 2.
    QTest::newRow("missing folder") << dir.filePath("nothing/missing.txt") << none << open << "" << none << true << 3
                                    << none;
    QTest::newRow("web page") << "https://example.org/a?b=c" << none << open << "" << none << true << ShellSuccess
                              << QStringList{"open https://example.org/a?b=c"};
    QTest::newRow("web page, no browser") << "http://example.org/" << none << open << "" << none << false << 31
                                          << QStringList{"open http://example.org/"};
    // javascript: and smb: links are not opened: each returns 31 with no call.
    QTest::newRow("other scheme") << "javascript:alert(1)" << none << open << "" << none << true << 31 << none;
    QTest::newRow("share scheme") << "smb://host/share" << none << open << "" << none << true << 31 << none;
}

void TestLauncher::runProgram()
{
    QFETCH(QString, file);
    QFETCH(QStringList, parameters);
    QFETCH(QString, verb);
    QFETCH(QString, folder);
    QFETCH(QStringList, installed);
    QFETCH(bool, works);
    QFETCH(int, code);
    QFETCH(QStringList, calls);
    launcher = {};
    launcher.installed = installed;
    launcher.openWorks = works;
    // For failing rows, the file is marked broken under its given name, under that name resolved
    // against dir, and as kcalc, so whichever form RunProgram passes to StartDetached fails.
    if (!works)
        launcher.broken = QStringList{file, QDir(dir.path()).absoluteFilePath(file), "kcalc"};
    SetLauncher(&launcher);
    QCOMPARE(RunProgram(file, parameters, verb, folder), code);
    QCOMPARE(launcher.calls, calls);
}

void TestLauncher::documentsAndLinksOpen()
{
    launcher = {};
    SetLauncher(&launcher);
    QCOMPARE(OpenLink(QStringLiteral("https://example.org/rose")), ShellSuccess);
    QCOMPARE(OpenDocument(dir.filePath(QStringLiteral("doc.txt"))), ShellSuccess);
    QCOMPARE(OpenDocument(QStringLiteral("no-such-document.rtf")), 2);
    QCOMPARE(launcher.calls, QStringList({"open https://example.org/rose",
                                          "open " + QUrl::fromLocalFile(dir.filePath("doc.txt")).toString()}));
}

void TestLauncher::startCalculator_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");

    // The expected calls are built from CalculatorPrograms, so the rows follow its order; the
    // texts below quote that list in full.
    const QStringList programs = CalculatorPrograms();
    const QString first = programs.first(), last = programs.last();
    const QStringList none;
    // Told by name: every program looked for, and the package to install.
    QTest::newRow("none installed, Russian")
        << int(Language::Russian) << none << none << none
        << QStringLiteral("Стандартный калькулятор не найден.\r\n"
                          "Искали программы gnome-calculator, kcalc, galculator, mate-calc, xcalc, qalculate-gtk.\r\n"
                          "Его даёт пакет Debian «gnome-calculator»: sudo apt install gnome-calculator");
    QTest::newRow("none installed, English")
        << int(Language::English) << none << none << none
        << QStringLiteral(
               "No standard calculator was found.\r\n"
               "Looked for the programs gnome-calculator, kcalc, galculator, mate-calc, xcalc, qalculate-gtk.\r\n"
               "The Debian package “gnome-calculator” gives one: sudo apt install gnome-calculator");
    QTest::newRow("first one") << int(Language::Russian) << programs << none << QStringList{"start " + first} << "";
    QTest::newRow("only the last one") << int(Language::Russian) << QStringList{last} << none
                                       << QStringList{"start " + last} << "";
    // Only with two or more programs can the first fail and a later one start.
    if (programs.size() > 1)
        QTest::newRow("first fails, next starts") << int(Language::Russian) << QStringList{last} << QStringList{first}
                                                  << QStringList{"start " + first, "start " + last} << "";
    // Here the only program found fails to start, so the message is the start failure text, not
    // the not-found text.
    QTest::newRow("the only one fails") << int(Language::Russian) << none << QStringList{first}
                                        << QStringList{"start " + first}
                                        << QStringLiteral(
                                               "Операционной системе отказано в доступе к указанному файлу.");
}

// Calculators are tried in turn, each started directly (no shell) with no
// arguments; when none is found the message says which were looked for,
// when one fails to start the shell's error text is shown as an error.
void TestLauncher::startCalculator()
{
    QFETCH(int, language);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, broken);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    // Library texts follow the row's language until inLanguage leaves scope.
    const ScopedLibraryLanguage inLanguage{Language(language)};
    launcher = {};
    launcher.installed = installed;
    launcher.broken = broken;
    messages = {};
    SetLauncher(&launcher);
    SetMessages(&messages);

    StartCalculator();

    QCOMPARE(launcher.calls, calls);
    // Looked up in the fixed order, stopping at the one that started.
    const QStringList programs = CalculatorPrograms();
    QCOMPARE(launcher.asked, programs.mid(0, launcher.asked.size()));
    if (message.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
    } else {
        // A shown message means the whole list was looked up, including after a failed start, and
        // exactly one error request was made.
        QCOMPARE(launcher.asked, programs);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().Text, message);
        QCOMPARE(messages.shown.first().Kind, MsgKind::Error);
    }
}

// From these rows: loopback alone, an interface with no addresses, one not up and one not running
// all give false, while a single connected cable among others gives true.
void TestLauncher::onlineTest_data()
{
    QTest::addColumn<QList<InterfaceState>>("interfaces");
    QTest::addColumn<bool>("online");
    const InterfaceState loopback{true, true, true, 2};
    const InterfaceState cable{true, true, false, 1};
    QTest::newRow("no interfaces") << QList<InterfaceState>{} << false;
    QTest::newRow("loopback only") << QList<InterfaceState>{loopback} << false;
    QTest::newRow("cable without address") << QList<InterfaceState>{loopback, {true, true, false, 0}} << false;
    QTest::newRow("cable down") << QList<InterfaceState>{{false, false, false, 1}} << false;
    QTest::newRow("cable up, not running") << QList<InterfaceState>{{true, false, false, 1}} << false;
    QTest::newRow("cable connected") << QList<InterfaceState>{loopback, cable} << true;
    QTest::newRow("second of several") << QList<InterfaceState>{{true, false, false, 1}, cable} << true;
}

void TestLauncher::onlineTest()
{
    QFETCH(QList<InterfaceState>, interfaces);
    QFETCH(bool, online);
    QCOMPARE(AnyInterfaceOnline(interfaces), online);
}

// The interfaces read without the network library agree with what it reports.
void TestLauncher::interfacesAsTheNetworkLibrarySeesThem()
{
    // CurrentInterfaces is keyed by name. Every interface QNetworkInterface lists must appear
    // there with the same flags and address count.
    const QMap<QString, InterfaceState> ours = CurrentInterfaces();
    const QList<QNetworkInterface> theirs = QNetworkInterface::allInterfaces();
    QVERIFY(!theirs.isEmpty());
    QList<InterfaceState> listed;
    for (const QNetworkInterface &i : theirs) {
        QVERIFY2(ours.contains(i.name()), qPrintable(i.name()));
        const InterfaceState &state = ours[i.name()];
        const auto flags = i.flags();
        QCOMPARE(state.Up, flags.testFlag(QNetworkInterface::IsUp));
        QCOMPARE(state.Running, flags.testFlag(QNetworkInterface::IsRunning));
        QCOMPARE(state.Loopback, flags.testFlag(QNetworkInterface::IsLoopBack));
        QCOMPARE(state.Addresses, int(i.addressEntries().size()));
        listed.append(state);
    }
    // ours may hold interfaces the library does not list, yet the online answer over all of them
    // must match the answer over the listed ones.
    QCOMPARE(AnyInterfaceOnline(ours.values()), AnyInterfaceOnline(listed));
}

void TestLauncher::realLauncherLooksUpPrograms()
{
    SetLauncher(nullptr);
    // With no recorder set, Launch() looks programs up for real: this test binary's own path must
    // exist and an unlikely name must not.
    QVERIFY(Launch().Exists(QCoreApplication::applicationFilePath()));
    QVERIFY(!Launch().Exists(QStringLiteral("kovr-no-such-program-7f3a")));
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
