#include "kit/seams.h"

#include <QDir>

namespace kovr {

// The real services, each defined beside its implementation.
SoundSink &DefaultSounds();
Launcher &DefaultLauncher();
MessagePresenter &DefaultMessages();
double MeasureClockSpeedNow();
bool ServerCapsLock();

namespace {
SoundSink *sounds = nullptr;
Launcher *launcher = nullptr;
MessagePresenter *messages = nullptr;
std::function<QDateTime()> clock;
std::function<double()> clockSpeed;
std::function<QString()> documentFolder;
std::function<QString()> programName;
std::function<bool()> capsLock;
std::function<void()> about;
Pace pace;
} // namespace

SoundSink &Sounds()
{
    return sounds ? *sounds : DefaultSounds();
}

void SetSounds(SoundSink *sink)
{
    sounds = sink;
}

Launcher &Launch()
{
    return launcher ? *launcher : DefaultLauncher();
}

void SetLauncher(Launcher *l)
{
    launcher = l;
}

MessagePresenter &Messages()
{
    return messages ? *messages : DefaultMessages();
}

void SetMessages(MessagePresenter *presenter)
{
    messages = presenter;
}

QDateTime Now()
{
    return clock ? clock() : QDateTime::currentDateTime();
}

std::function<QDateTime()> SwapClock(std::function<QDateTime()> c)
{
    return std::exchange(clock, std::move(c));
}

double ClockSpeedMhz()
{
    return clockSpeed ? clockSpeed() : MeasureClockSpeedNow();
}

std::function<double()> SwapClockSpeed(std::function<double()> measure)
{
    return std::exchange(clockSpeed, std::move(measure));
}

QString DocumentFolder()
{
    return documentFolder ? documentFolder() : QDir::tempPath();
}

std::function<QString()> SwapDocumentFolder(std::function<QString()> folder)
{
    return std::exchange(documentFolder, std::move(folder));
}

QString ProgramName()
{
    return programName ? programName() : QStringLiteral("Kovrantel");
}

std::function<QString()> SwapProgramName(std::function<QString()> name)
{
    return std::exchange(programName, std::move(name));
}

bool CapsLockOn()
{
    return capsLock ? capsLock() : ServerCapsLock();
}

std::function<bool()> SwapCapsLock(std::function<bool()> reader)
{
    return std::exchange(capsLock, std::move(reader));
}

const std::function<void()> &AboutHandler()
{
    return about;
}

std::function<void()> SwapAboutHandler(std::function<void()> handler)
{
    return std::exchange(about, std::move(handler));
}

const Pace &Timing()
{
    return pace;
}

Pace SwapPace(Pace p)
{
    return std::exchange(pace, p);
}

} // namespace kovr
