// The wave resources and the sound player behind the sounds seam.
#include "kit/sound.h"
#include "kit/soundmodule.h"

#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using namespace kovr;

namespace {

struct CountingSink : SoundSink {
    QList<BeepKind> beeps;
    QStringList played;
    bool answer = true;
    void Beep(BeepKind kind) override { beeps << kind; }
    bool PlayResource(const QString &name) override
    {
        played << name;
        return answer;
    }
};

quint32 U32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 U16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

const char *const Names[] = {"VESKMESSAGE", "VESKINCORREC", "VESKABOUT", "VESKVIRUS"};

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    // The test runs from its own folder: the module is named to it.
    void initTestCase() { SetSoundModuleFile(QStringLiteral(SOUND_MODULE)); }
    void waveFiles_data();
    void waveFiles();
    void findByName_data();
    void findByName();
    void missingResourceIsRefused();
    void playsEachSoundWithoutWaiting_data();
    void playsEachSoundWithoutWaiting();
    void freeFunctionsGoThroughTheSeam();
};

void TestSound::waveFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : Names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each sound is a plain 16-bit mono 22050 Hz PCM wave of 0.2 to 0.8 s that
// is neither silent nor clipped and ends without a click.
void TestSound::waveFiles()
{
    QFETCH(QString, name);
    const QString path = FindSoundResource(name);
    QCOMPARE(path, QStringLiteral(":/sounds/%1.wav").arg(name));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    QVERIFY(b.size() > 44);
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    QCOMPARE(qsizetype(U32(b, 4)), b.size() - 8);
    QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));

    QByteArray samples;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = U32(b, at + 4);
        QVERIFY2(at + 8 + size <= b.size(), "chunk runs past the end");
        if (id == "fmt ") {
            QVERIFY(size >= 16);
            QCOMPARE(U16(b, at + 8), quint16(1));      // PCM
            QCOMPARE(U16(b, at + 10), quint16(1));     // mono
            QCOMPARE(U32(b, at + 12), quint32(22050)); // rate
            QCOMPARE(U32(b, at + 16), quint32(44100)); // bytes per second
            QCOMPARE(U16(b, at + 20), quint16(2));     // block
            QCOMPARE(U16(b, at + 22), quint16(16));    // bits
            haveFormat = true;
        } else if (id == "data") {
            samples = b.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    QVERIFY(haveFormat);
    QVERIFY(samples.size() % 2 == 0);
    const double seconds = samples.size() / 2 / 22050.0;
    QVERIFY2(seconds >= 0.2 && seconds <= 0.8, qPrintable(QString::number(seconds)));

    int peak = 0;
    const qsizetype count = samples.size() / 2;
    for (qsizetype i = 0; i < count; ++i)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(samples.constData() + 2 * i))));
    QVERIFY2(peak > 3000, "too quiet");
    QVERIFY2(peak < 32767, "clipped");
    const int last = qAbs(int(qFromLittleEndian<qint16>(samples.constData() + 2 * (count - 1))));
    QVERIFY2(last < 300, "ends with a click");
}

void TestSound::findByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("mixed case") << "VeskMessage"
                                << ":/sounds/VESKMESSAGE.wav";
    QTest::newRow("lower case") << "veskincorrec"
                                << ":/sounds/VESKINCORREC.wav";
    QTest::newRow("with extension") << "veskabout.WAV"
                                    << ":/sounds/VESKABOUT.wav";
    QTest::newRow("blanks around") << " VESKVIRUS "
                                   << ":/sounds/VESKVIRUS.wav";
    QTest::newRow("unknown") << "VESKSILENCE"
                             << "";
    QTest::newRow("prefix only") << "VESK"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("path is not a name") << ":/sounds/VESKABOUT.wav"
                                        << "";
}

void TestSound::findByName()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(FindSoundResource(name), path);
}

void TestSound::missingResourceIsRefused()
{
    SetSounds(nullptr);
    QVERIFY(!PlayResourceSound(QStringLiteral("VESKSILENCE")));
    QVERIFY(!PlayResourceSound(QString()));
}

void TestSound::playsEachSoundWithoutWaiting_data()
{
    waveFiles_data();
}

// The real player takes the resource and returns; the sound loads and plays
// in the event loop (heard only where there is an audio device). Qt's own
// wave reader must accept the file.
void TestSound::playsEachSoundWithoutWaiting()
{
    QFETCH(QString, name);
    SetSounds(nullptr);
    // Nothing waits in the call: a timer due at once has not fired when it
    // returns, as it would have if the call had run the event loop. (Whether
    // the sound is still loading then depends on the loader thread's pace.)
    bool eventLoopRan = false;
    const QObject timerScope; // no late call into this frame
    QTimer::singleShot(0, &timerScope, [&eventLoopRan] { eventLoopRan = true; });
    QVERIFY(PlayResourceSound(name.toLower()));
    QVERIFY(!eventLoopRan);
    const QString path = FindSoundResource(name);
    QPointer<QSoundEffect> player = qobject_cast<QSoundEffect *>(SoundPlayerFor(path));
    QVERIFY(player);
    QCOMPARE(player->source(), QUrl(QStringLiteral("qrc") + path));
    QVERIFY(player->status() == QSoundEffect::Loading || player->status() == QSoundEffect::Ready);
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), QSoundEffect::Ready, 20000);
    // A second play reuses the kept player.
    QVERIFY(PlayResourceSound(name));
    QCOMPARE(SoundPlayerFor(path), static_cast<QObject *>(player.data()));
}

void TestSound::freeFunctionsGoThroughTheSeam()
{
    CountingSink sink;
    SetSounds(&sink);
    PlayBeep(BeepKind::Simple);
    PlayBeep(BeepKind::Warning);
    QVERIFY(PlayResourceSound(QStringLiteral("VeskAbout")));
    sink.answer = false;
    QVERIFY(!PlayResourceSound(QStringLiteral("VeskVirus")));
    SetSounds(nullptr);
    QCOMPARE(sink.beeps, QList<BeepKind>({BeepKind::Simple, BeepKind::Warning}));
    QCOMPARE(sink.played, QStringList({"VeskAbout", "VeskVirus"}));
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
