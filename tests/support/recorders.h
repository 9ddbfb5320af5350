#pragma once
// Recording stand-ins for the seams, installed for the lifetime of a test object.
#include "kit/seams.h"
#include "kit/veskwindow.h"

#include <QAction>
#include <QMenu>

#include <QList>

struct RecordingMessages : kovr::MessagePresenter {
    QList<kovr::MessageRequest> Shown;
    bool Answer = false;
    RecordingMessages() { kovr::SetMessages(this); }
    ~RecordingMessages() override { kovr::SetMessages(nullptr); }
    bool Show(const kovr::MessageRequest &r) override
    {
        Shown << r;
        return Answer;
    }
};

struct RecordingSounds : kovr::SoundSink {
    QList<kovr::BeepKind> Beeps;
    QStringList Played;
    RecordingSounds() { kovr::SetSounds(this); }
    ~RecordingSounds() override { kovr::SetSounds(nullptr); }
    void Beep(kovr::BeepKind kind) override { Beeps << kind; }
    bool PlayResource(const QString &name) override
    {
        Played << name;
        return true;
    }
};

struct RecordingLauncher : kovr::Launcher {
    QList<QUrl> Opened;
    QStringList Started;
    bool Online = true;
    bool Opens = true; // false: no browser or mail program takes the link
    RecordingLauncher() { kovr::SetLauncher(this); }
    ~RecordingLauncher() override { kovr::SetLauncher(nullptr); }
    bool OpenUrl(const QUrl &url) override
    {
        Opened << url;
        return Opens;
    }
    bool StartDetached(const QString &program, const QStringList &) override
    {
        Started << program;
        return true;
    }
    bool Exists(const QString &) override { return false; }
    bool IsOnline() override { return Online; }
};

// Counts the calls of the About handler while it lives.
struct AboutCounter {
    int Calls = 0;
    kovr::ScopedAboutHandler Handler{[this] { ++Calls; }};
};

// A menu's items as text, separators as "-".
inline QStringList MenuItems(QMenu *menu)
{
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}
