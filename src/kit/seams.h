#pragma once
// The replaceable points through which the program reaches outward or asks
// the user modally. Tests install their own and record what would happen.

#include "core/text/standin.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <utility>

class QWidget;

namespace kovr {

// The system sounds a beep can be.
enum class BeepKind { Simple, Information, Warning };

// Beeps and the program's wave sounds.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Beep(BeepKind kind) = 0;
    // Plays a wave resource by name (case ignored) without waiting; false when missing or refused.
    virtual bool PlayResource(const QString &name) = 0;
};

// Links, documents and other programs.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenUrl(const QUrl &url) = 0;
    // Starts a program with an argument list, never through a shell.
    virtual bool StartDetached(const QString &program, const QStringList &arguments) = 0;
    // True when the program can be found on the search path.
    virtual bool Exists(const QString &program) = 0;
    // False when no network interface but loopback is up with an address.
    virtual bool IsOnline() = 0;
};

// The message window's four kinds.
enum class MsgKind { Info = 0, Error = 1, Question = 4, Warning = 5 };

struct MessageRequest {
    QString Text;
    MsgKind Kind = MsgKind::Info;
    bool StayOnTop = false;
    bool HasOwnerRect = false;
    int OwnerLeft = 0, OwnerTop = 0, OwnerHeight = 0, OwnerWidth = 0;
    // The window it was opened from: the message opens in front of it.
    QWidget *From = nullptr;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows the message modally; true only when the user confirmed.
    virtual bool Show(const MessageRequest &request) = 0;
};

// Current services; setting nullptr restores the real one.
SoundSink &Sounds();
void SetSounds(SoundSink *sink);
Launcher &Launch();
void SetLauncher(Launcher *launcher);
MessagePresenter &Messages();
void SetMessages(MessagePresenter *presenter);

// The answers below give the real one unless a stand-in is installed; an
// empty stand-in means the real one.

// The wall clock: its second picks the About window's entrance, and it
// stamps the names of the documents written for outside programs.
QDateTime Now();
std::function<QDateTime()> SwapClock(std::function<QDateTime()> clock);
using ScopedClock = ScopedStandIn<std::function<QDateTime()>, &SwapClock>;

// The processor's clock in MHz, measured (about 100 ms); 0 or less when unknown.
double ClockSpeedMhz();
std::function<double()> SwapClockSpeed(std::function<double()> measure);
using ScopedClockSpeed = ScopedStandIn<std::function<double()>, &SwapClockSpeed>;

// The folder where documents opened in outside programs are written.
QString DocumentFolder();
std::function<QString()> SwapDocumentFolder(std::function<QString()> folder);
using ScopedDocumentFolder = ScopedStandIn<std::function<QString()>, &SwapDocumentFolder>;

// The product name in captions and as the subject of mail links.
QString ProgramName();
std::function<QString()> SwapProgramName(std::function<QString()> name);
using ScopedProgramName = ScopedStandIn<std::function<QString()>, &SwapProgramName>;

// The toggle state of the physical Caps Lock key, asked of the X server.
bool CapsLockOn();
std::function<bool()> SwapCapsLock(std::function<bool()> reader);
using ScopedCapsLock = ScopedStandIn<std::function<bool()>, &SwapCapsLock>;

// Opens the About window. The main window installs it for its lifetime;
// with none installed, asking for About does nothing.
const std::function<void()> &AboutHandler();
std::function<void()> SwapAboutHandler(std::function<void()> handler);
using ScopedAboutHandler = ScopedStandIn<std::function<void()>, &SwapAboutHandler>;

// How long the program's animations take; tests shorten them.
struct Pace {
    // Milliseconds between the stages of the About window's entrances and
    // exits; with 0 they take their last stage at once.
    int AboutStepMs = 50;
    // Milliseconds of the main window's fade-out at closing; none when 0.
    int FadeOutMs = 500;
    // The search gauge steps once per row but is painted at most once per
    // this many milliseconds (a screen frame): a paint per row would cost
    // each search half a second under X. Painted on every row when 0.
    int GaugePaintMs = 16;
};
const Pace &Timing();
Pace SwapPace(Pace pace);
using ScopedPace = ScopedStandIn<Pace, &SwapPace>;

} // namespace kovr
