#pragma once
// The replaceable points through which the program reaches outward or asks
// the user modally. Tests install their own and record what would happen.

#include <QString>
#include <QStringList>
#include <QUrl>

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

} // namespace kovr
