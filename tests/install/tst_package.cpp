// The Debian package built from the build folder: its name, dependencies and
// files, lintian's verdict, and the program unpacked from it starting up to
// its main window on an X server of its own (it refuses to start when its
// file no longer matches its digest).
#include "x11windows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int Exit = -1;
    QString Out;
};

Run Command(const QString &program, const QStringList &args, const QString &dir = QString(), int ms = 300000)
{
    QProcess p;
    p.setWorkingDirectory(dir);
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

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesItsVersionAndDependencies();
    void holdsTheInstalledFiles();
    void lintianFindsNoError();
    void unpackedProgramShowsItsMainWindow();

private:
    QTemporaryDir work;
    QString deb;
    QString root;
};

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    const Run cpack = Command(u"cpack"_qs, {u"-G"_qs, u"DEB"_qs, u"--config"_qs,
                                            QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), u"-B"_qs, work.path()});
    QVERIFY2(cpack.Exit == 0, qPrintable(cpack.Out));
    const QStringList debs = QDir(work.path()).entryList({u"*.deb"_qs}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    deb = work.filePath(debs.front());
    root = work.filePath(u"root"_qs);
    const Run unpack = Command(u"dpkg-deb"_qs, {u"-x"_qs, deb, root});
    QVERIFY2(unpack.Exit == 0, qPrintable(unpack.Out));
}

void TestPackage::namesItsVersionAndDependencies()
{
    const Run arch = Command(u"dpkg"_qs, {u"--print-architecture"_qs});
    QCOMPARE(QFileInfo(deb).fileName(),
             u"kovrantel_%1_%2.deb"_qs.arg(QStringLiteral(KOVR_VERSION), arch.Out.trimmed()));
    const Run depends = Command(u"dpkg-deb"_qs, {u"-f"_qs, deb, u"Depends"_qs});
    // Found from the libraries the programs link, with their minimum versions.
    for (const char *library :
         {"libqt6core6 (>=", "libqt6widgets6 (>=", "libqt6svg6 (>=", "libc6 (>=", "qt6-qpa-plugins"})
        QVERIFY2(depends.Out.contains(QLatin1String(library)), qPrintable(depends.Out));
}

void TestPackage::holdsTheInstalledFiles()
{
    const QString id = u"org.kovrantel.Kovrantel"_qs;
    for (const QString &file :
         {u"usr/bin/kovrantel"_qs, u"usr/bin/kovrantel-convert"_qs, u"usr/share/applications/%1.desktop"_qs.arg(id),
          u"usr/share/metainfo/%1.metainfo.xml"_qs.arg(id), u"usr/share/icons/hicolor/scalable/apps/%1.svg"_qs.arg(id),
          u"usr/share/icons/hicolor/48x48/apps/%1.png"_qs.arg(id), u"usr/share/man/man1/kovrantel.1.gz"_qs,
          u"usr/share/doc/kovrantel/copyright"_qs})
        QVERIFY2(QFileInfo::exists(root + u'/' + file), qPrintable(file));
}

void TestPackage::lintianFindsNoError()
{
    const Run lintian = Command(u"lintian"_qs, {u"--fail-on"_qs, u"error"_qs, deb});
    QVERIFY2(lintian.Exit == 0, qPrintable(lintian.Out));
    QVERIFY2(!lintian.Out.contains(u"\nE: "_qs) && !lintian.Out.startsWith(u"E: "_qs), qPrintable(lintian.Out));
}

void TestPackage::unpackedProgramShowsItsMainWindow()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    p.setProcessEnvironment(env);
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

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
