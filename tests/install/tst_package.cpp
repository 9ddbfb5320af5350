// The Debian package made from the build folder by the binary steps of
// debian/rules (the build itself is the suite's own; dpkg-buildpackage would
// compile everything again): its name, dependencies and files, lintian's
// verdict, and the program as dh_strip leaves it, which starts up to its
// main window on an X server of its own, and which refuses to start once a
// byte of its code is changed.
#include "x11windows.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int Exit = -1;
    QString Out;
};

Run Command(const QString &program, const QStringList &args, const QString &dir = QString(),
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int ms = 300000)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = QString::fromLocal8Bit(p.readAll());
    return r;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where a function's first byte lies in the program file, from the symbol
// and section tables of the unstripped build; -1 when it is not there.
qint64 FunctionOffset(const QString &program, const QString &function)
{
    const QString symbols = Command(u"nm"_qs, {u"-C"_qs, u"--defined-only"_qs, program}).Out;
    const QRegularExpressionMatch symbol =
        QRegularExpression(u"^([0-9a-f]+) T "_qs + QRegularExpression::escape(function),
                           QRegularExpression::MultilineOption)
            .match(symbols);
    const QString sections = Command(u"readelf"_qs, {u"-SW"_qs, program}).Out;
    const QRegularExpressionMatch text =
        QRegularExpression(u"\\]\\s+\\.text\\s+\\S+\\s+([0-9a-f]+)\\s+([0-9a-f]+)"_qs).match(sections);
    if (!symbol.hasMatch() || !text.hasMatch())
        return -1;
    return symbol.captured(1).toLongLong(nullptr, 16) - text.captured(1).toLongLong(nullptr, 16) +
           text.captured(2).toLongLong(nullptr, 16);
}

QProcessEnvironment OnX()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    return env;
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buildDependenciesAreInstalledBySetup();
    void namesItsVersionAndDependencies();
    void holdsTheInstalledFilesUnderUsrOnly();
    void lintianFindsNoError();
    void programIsStrippedWithItsDebugDataApart();
    void unpackedProgramShowsItsMainWindow();
    void changedCodeIsRefused();

private:
    QTemporaryDir work;
    QString deb;
    QString root;
};

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    // A tree of debian/ alone: the binary steps need no sources, only what
    // the build installs, put where dh_auto_install puts it.
    const QString tree = work.filePath(u"kovrantel"_qs);
    QVERIFY(QDir().mkpath(tree));
    const Run copy = Command(u"cp"_qs, {u"-r"_qs, QStringLiteral(SOURCE_DIR "/debian"), tree});
    QVERIFY2(copy.Exit == 0, qPrintable(copy.Out));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DESTDIR"_qs, tree + u"/debian/kovrantel"_qs);
    const Run install =
        Command(u"cmake"_qs, {u"--install"_qs, QStringLiteral(BUILD_DIR), u"--prefix"_qs, u"/usr"_qs}, QString(), env);
    QVERIFY2(install.Exit == 0, qPrintable(install.Out));

    // The steps dh takes after installing, as debian/rules orders them.
    env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DEB_BUILD_OPTIONS"_qs);
    env.remove(u"DESTDIR"_qs);
    const Run sequence = Command(u"dh"_qs, {u"binary"_qs, u"--buildsystem=cmake"_qs, u"--no-act"_qs}, tree, env);
    QVERIFY2(sequence.Exit == 0, qPrintable(sequence.Out));
    QStringList steps = sequence.Out.split(u'\n', Qt::SkipEmptyParts);
    const qsizetype installed = steps.indexOf(QRegularExpression(u"^\\s*dh_auto_install\\b.*"_qs));
    QVERIFY2(installed >= 0, qPrintable(sequence.Out));
    steps = steps.mid(installed + 1);
    QVERIFY2(steps.filter(u"dh_strip"_qs).size() > 0 && steps.filter(u"dh_builddeb"_qs).size() > 0,
             qPrintable(steps.join(u'\n')));
    for (const QString &step : steps) {
        const Run r = Command(u"sh"_qs, {u"-c"_qs, step.trimmed()}, tree, env);
        QVERIFY2(r.Exit == 0, qPrintable(step + u'\n' + r.Out));
    }

    const QStringList debs = QDir(work.path()).entryList({u"kovrantel_*.deb"_qs}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    deb = work.filePath(debs.front());
    root = work.filePath(u"root"_qs);
    const Run unpack = Command(u"dpkg-deb"_qs, {u"-x"_qs, deb, root});
    QVERIFY2(unpack.Exit == 0, qPrintable(unpack.Out));
}

void TestPackage::buildDependenciesAreInstalledBySetup()
{
    // CI installs what scripts/setup.sh lists: that must be enough for dpkg-buildpackage.
    const Run check = Command(u"dpkg-checkbuilddeps"_qs, {}, QStringLiteral(SOURCE_DIR));
    QVERIFY2(check.Exit == 0, qPrintable(check.Out));
}

void TestPackage::namesItsVersionAndDependencies()
{
    // The version of debian/changelog is the project's.
    const Run arch = Command(u"dpkg"_qs, {u"--print-architecture"_qs});
    QCOMPARE(QFileInfo(deb).fileName(),
             u"kovrantel_%1_%2.deb"_qs.arg(QStringLiteral(KOVR_VERSION), arch.Out.trimmed()));
    const Run depends = Command(u"dpkg-deb"_qs, {u"-f"_qs, deb, u"Depends"_qs});
    // Found from the libraries the programs link, with their minimum versions, and named in the control file.
    for (const char *library : {"libqt6core6 (>=", "libqt6widgets6 (>=", "libqt6svg6 (>=", "libc6 (>=",
                                "qt6-qpa-plugins", "qt6-translations-l10n"})
        QVERIFY2(depends.Out.contains(QLatin1String(library)), qPrintable(depends.Out));
}

void TestPackage::holdsTheInstalledFilesUnderUsrOnly()
{
    const QString id = u"org.kovrantel.Kovrantel"_qs;
    const QString multiarch = Command(u"dpkg-architecture"_qs, {u"-qDEB_HOST_MULTIARCH"_qs}).Out.trimmed();
    for (const QString &file :
         {u"usr/bin/kovrantel"_qs, u"usr/bin/kovrantel-convert"_qs,
          u"usr/lib/%1/kovrantel/kovrantel-sound.so"_qs.arg(multiarch), u"usr/share/applications/%1.desktop"_qs.arg(id),
          u"usr/share/metainfo/%1.metainfo.xml"_qs.arg(id), u"usr/share/icons/hicolor/scalable/apps/%1.svg"_qs.arg(id),
          u"usr/share/icons/hicolor/48x48/apps/%1.png"_qs.arg(id), u"usr/share/man/man1/kovrantel.1.gz"_qs,
          u"usr/share/man/man1/kovrantel-convert.1.gz"_qs, u"usr/share/doc/kovrantel/copyright"_qs,
          u"usr/share/doc/kovrantel/changelog.gz"_qs})
        QVERIFY2(QFileInfo::exists(root + u'/' + file), qPrintable(file));
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"usr"_qs});
}

void TestPackage::lintianFindsNoError()
{
    // The build folder is not built with Debian's flags, so lintian's
    // hardening warnings are expected here; errors are not.
    const Run lintian = Command(u"lintian"_qs, {u"--fail-on"_qs, u"error"_qs, deb});
    QVERIFY2(lintian.Exit == 0, qPrintable(lintian.Out));
    QVERIFY2(!lintian.Out.contains(u"\nE: "_qs) && !lintian.Out.startsWith(u"E: "_qs), qPrintable(lintian.Out));
}

void TestPackage::programIsStrippedWithItsDebugDataApart()
{
    const QString sections = Command(u"readelf"_qs, {u"-SW"_qs, root + u"/usr/bin/kovrantel"_qs}).Out;
    QVERIFY2(!sections.contains(u".symtab"_qs), qPrintable(sections));
    QVERIFY2(sections.contains(u".gnu_debuglink"_qs) || sections.contains(u".note.gnu.build-id"_qs),
             qPrintable(sections));
    QVERIFY(Read(root + u"/usr/bin/kovrantel"_qs).size() < Read(QStringLiteral(PROGRAM)).size());
}

void TestPackage::unpackedProgramShowsItsMainWindow()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    QProcess p;
    p.setProcessEnvironment(OnX());
    p.start(root + u"/usr/bin/kovrantel"_qs, {});
    QVERIFY(p.waitForStarted(10000));
    const bool shown = x11::WaitForMainWindow(p, 30000);
    const bool refused = p.state() != QProcess::Running;
    x11::Stop(p);
    QVERIFY2(!refused, "the unpacked program ended on its own: its integrity check failed?");
    QVERIFY2(shown, qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));

    // The converter unpacked beside it runs, too.
    const Run convert = Command(root + u"/usr/bin/kovrantel-convert"_qs, {u"3"_qs, u"аршин"_qs, u"метр"_qs});
    QCOMPARE(convert.Exit, 0);
}

void TestPackage::changedCodeIsRefused()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    // A function the start never runs: a crash cannot stand in for the refusal.
    const qint64 at = FunctionOffset(QStringLiteral(PROGRAM), u"kovr::ShowAboutQR("_qs);
    QVERIFY(at > 0);
    QByteArray bytes = Read(root + u"/usr/bin/kovrantel"_qs);
    // Stripping moved no code: the byte is where the unstripped build has it.
    QCOMPARE(bytes.mid(at, 16), Read(QStringLiteral(PROGRAM)).mid(at, 16));
    bytes[at] = char(bytes[at] ^ 0x01);
    QTemporaryDir dir;
    const QString changed = dir.filePath(u"kovrantel"_qs);
    QFile out(changed);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    QVERIFY(out.setPermissions(out.permissions() | QFile::ExeOwner));

    QProcess p;
    p.setProcessEnvironment(OnX());
    p.start(changed, {});
    QVERIFY(p.waitForStarted(10000));
    // The message shows and waits; the main window never comes.
    QElapsedTimer timer;
    timer.start();
    QList<QSize> windows;
    while (windows.isEmpty() && timer.elapsed() < 30000 && p.state() == QProcess::Running) {
        windows = x11::VisibleWindows(p.processId());
        QThread::msleep(50);
    }
    const bool mainWindow = x11::WaitForMainWindow(p, 3000);
    const QString id = x11::Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(p.processId()),
                                 u"--name"_qs, u"^Kovrantel$"_qs})
                           .section(u'\n', 0, 0);
    // Closing the message ends the program with a failure.
    if (!id.isEmpty())
        x11::Run({u"key"_qs, u"--window"_qs, id, u"Escape"_qs});
    const bool ended = p.waitForFinished(10000);
    x11::Stop(p);
    QVERIFY2(!windows.isEmpty(), "no message was shown");
    QVERIFY(!mainWindow);
    for (QSize s : windows)
        QVERIFY2(!x11::IsMainWindow(s), "the changed program started");
    QVERIFY2(ended, "the message did not close on Escape");
    QCOMPARE(p.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
