// The real program started many times in a row on a real X server: every
// start shows the main window, and Qt never takes another thread for the
// main one (a start that did so stopped getting X events and hung).
#include "x11windows.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void everyStartShowsTheMainWindow();
};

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
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        const QByteArray errors = p.readAllStandardError();
        QVERIFY2(!errors.contains("main() thread"),
                 qPrintable(u"start %1: "_qs.arg(i) + QString::fromLocal8Bit(errors)));
        QVERIFY2(shown, qPrintable(u"start %1 showed no main window: "_qs.arg(i) + QString::fromLocal8Bit(errors)));
    }
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
