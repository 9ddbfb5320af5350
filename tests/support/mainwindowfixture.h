#pragma once
// What the main window's tests share: a settings record of their own in a
// temporary folder, messages and sounds recorded instead of shown and heard,
// and the window opened as the program opens it.
#include "core/settings/settings.h"
#include "core/text/librarytexts.h"
#include "kit/seams.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"

#include <QRect>
#include <QTemporaryDir>
#include <memory>

struct MainWindowFixture {
    // The program's library texts are Russian from its settings on.
    const kovr::ScopedLibraryLanguage language{kovr::Language::Russian};
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<RecordingMessages> messages;
    std::unique_ptr<RecordingSounds> sounds;
    std::unique_ptr<kovr::ScopedPace> pace;
    std::unique_ptr<kovr::TfrmKovr> window;
    QString path; // the record, in dir

    // Before a test: the recorders and an empty folder; no window yet.
    void StartRecording()
    {
        pace = std::make_unique<kovr::ScopedPace>(kovr::Pace{.FadeOutMs = 0});
        messages = std::make_unique<RecordingMessages>();
        sounds = std::make_unique<RecordingSounds>();
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(QStringLiteral("kovrantel.ini"));
    }

    // A window on these settings in place of the one open, at place when one
    // is given, shown and activated once.
    void OpenWindow(const kovr::LoadedSettings &settings, const QRect &place = {})
    {
        window = std::make_unique<kovr::TfrmKovr>(settings, path);
        if (place.isValid())
            window->setGeometry(place);
        window->show();
        window->FirstActivation();
    }

    // After a test: the window goes before the recorders and the folder.
    void StopRecording()
    {
        window.reset();
        sounds.reset();
        messages.reset();
        dir.reset();
        pace.reset();
    }
};
