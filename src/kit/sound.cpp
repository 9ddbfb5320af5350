#include "kit/sound.h"

#include "core/settings/storeplaces.h"
#include "kit/soundmodule.h"

#include "buildsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPointer>
#include <QUrl>

// The wave files live in a resource of this static library; naming its
// initialiser keeps the linker from dropping it.
static void InitSoundResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(sounds);
        return true;
    }();
    Q_UNUSED(done);
}

namespace kovr {

namespace {

const QString SoundFolder = QStringLiteral(":/sounds");

// One player per resource, kept for the run: a player that goes away stops
// its sound. They belong to the application so that they die before it.
QHash<QString, QPointer<QObject>> &Players()
{
    static QHash<QString, QPointer<QObject>> players;
    return players;
}

QString &ModuleFile()
{
    static QString file;
    return file;
}

struct WaveModule {
    NewWavePlayerFunction NewPlayer = nullptr;
    PlayWaveFunction Play = nullptr;
};

// Loaded once, from the program's folder or the installed modules' folder
// (both fixed by where the program is); without it the sounds are not heard.
const WaveModule &Module()
{
    static const WaveModule module = [] {
        QStringList candidates;
        if (!ModuleFile().isEmpty()) {
            candidates << ModuleFile();
        } else {
            const QString folder = QFileInfo(RunningProgramPath()).absolutePath();
            // Not cleaned: ".." must be taken by the system, after the
            // folder (which may be a handle's link) is reached.
            candidates << folder + QStringLiteral("/kovrantel-sound")
                       << folder + QStringLiteral("/" KOVR_MODULE_DIR "/kovrantel-sound");
        }
        for (const QString &file : candidates) {
            QLibrary library(file);
            if (!library.load())
                continue;
            WaveModule found{reinterpret_cast<NewWavePlayerFunction>(library.resolve(NewWavePlayerSymbol)),
                             reinterpret_cast<PlayWaveFunction>(library.resolve(PlayWaveSymbol))};
            if (found.NewPlayer && found.Play)
                return found; // stays loaded for the run
            library.unload();
        }
        return WaveModule{};
    }();
    return module;
}

class RealSounds : public SoundSink {
public:
    void Beep(BeepKind kind) override
    {
        // Qt has one beep; the information and warning sounds use it too.
        Q_UNUSED(kind);
        QApplication::beep();
    }

    bool PlayResource(const QString &name) override
    {
        const QString path = FindSoundResource(name);
        if (path.isEmpty() || !QCoreApplication::instance())
            return false;
        const WaveModule &module = Module();
        if (!module.NewPlayer)
            return true; // not heard, as without an audio device
        QPointer<QObject> &player = Players()[path];
        if (!player)
            player = module.NewPlayer(QUrl(QStringLiteral("qrc") + path), QCoreApplication::instance());
        // Loading and playing happen in the event loop; nothing waits here,
        // and without an audio device the sound is simply not heard.
        module.Play(player);
        return true;
    }
};

} // namespace

SoundSink &DefaultSounds()
{
    static RealSounds sink;
    return sink;
}

QStringList SoundResources()
{
    InitSoundResources();
    QStringList paths;
    const QDir dir(SoundFolder);
    for (const QString &file : dir.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        paths << dir.filePath(file);
    return paths;
}

QString FindSoundResource(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    for (const QString &path : SoundResources()) {
        const QFileInfo info(path);
        if (info.completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0 ||
            info.fileName().compare(wanted, Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

QObject *SoundPlayerFor(const QString &resourcePath)
{
    return Players().value(resourcePath);
}

void SetSoundModuleFile(const QString &file)
{
    ModuleFile() = file;
}

bool PlayResourceSound(const QString &name)
{
    return Sounds().PlayResource(name);
}

void PlayBeep(BeepKind kind)
{
    Sounds().Beep(kind);
}

} // namespace kovr
