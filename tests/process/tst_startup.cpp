// The real program started many times in a row on a real X server: every
// start shows the main window, and Qt never takes another thread for the
// main one (a start that did so stopped getting X events and hung). The
// multimedia library is loaded only when a sound is to be played.
#include "core/settings/settings.h"
#include "x11windows.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void everyStartShowsTheMainWindow();
    void soundLibraryOnlyWhenASoundPlays();
};

namespace {

// The libraries and modules mapped into a running process.
QByteArray MappedFiles(qint64 pid)
{
    QFile maps(u"/proc/%1/maps"_qs.arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

void TestStartup::everyStartShowsTheMainWindow()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    // A copy of its own, so that the record it writes at the end stays in a temporary folder.
    QTemporaryDir dir;
    const QString program = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM), program));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    const int starts =
        qEnvironmentVariableIntValue("KOVR_STARTS") > 0 ? qEnvironmentVariableIntValue("KOVR_STARTS") : 50;
    for (int i = 0; i < starts; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        QVERIFY(p.waitForStarted(10000));
        const bool shown = x11::WaitForMainWindow(p, 30000);
        x11::Stop(p);
        const QByteArray errors = p.readAllStandardError();
        QVERIFY2(!errors.contains("main() thread"),
                 qPrintable(u"start %1: "_qs.arg(i) + QString::fromLocal8Bit(errors)));
        QVERIFY2(shown, qPrintable(u"start %1 showed no main window: "_qs.arg(i) + QString::fromLocal8Bit(errors)));
    }
}

void TestStartup::soundLibraryOnlyWhenASoundPlays()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of its own");
    QTemporaryDir dir;
    const QString program = dir.filePath(u"kovrantel"_qs);
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM), program));
    QVERIFY(
        QFile::copy(QStringLiteral(SOUND_MODULE), dir.filePath(QFileInfo(QStringLiteral(SOUND_MODULE)).fileName())));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    for (bool startSound : {false, true}) {
        kovr::tSettings record;
        record.Options = startSound ? (record.Options | kovr::StartSoundBit) : (record.Options & ~kovr::StartSoundBit);
        QVERIFY(kovr::SaveSettings(dir.filePath(u"kovrantel.ini"_qs), record));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        QVERIFY(p.waitForStarted(10000));
        QVERIFY(x11::WaitForMainWindow(p, 30000));
        const QByteArray mapped = MappedFiles(p.processId());
        x11::Stop(p);
        QVERIFY(mapped.contains("libQt6Widgets"));
        QCOMPARE(mapped.contains("libQt6Multimedia"), startSound);
        QCOMPARE(mapped.contains("kovrantel-sound"), startSound);
        if (!startSound) // the multimedia library brings it along
            QVERIFY(!mapped.contains("libQt6Network"));
        // Nothing on the first screen asks the image plugins to guess a format.
        QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
    }
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
