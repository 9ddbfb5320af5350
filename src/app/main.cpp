// Program entry: shared state first, then the single-instance guard, the
// integrity check, the splash window and the windows that live as long as
// the program, then the message loop.
#include "core/diagnostics/integrity.h"
#include "core/files/safefile.h"
#include "core/settings/settings.h"
#include "core/settings/storeplaces.h"
#include "core/text/librarytexts.h"
#include "kit/accessibility.h"
#include "kit/appicon.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/instanceguard.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/sessionend.h"
#include "kit/sound.h"
#include "kit/splash.h"
#include "kit/veskcursor.h"
#include "ui/mainwindow/mainwindow.h"

#include "buildsettings.h"

#include <QFileInfo>
#include <QIcon>
#include <future>
#include <memory>

using namespace kovr;

int main(int argc, char *argv[])
{
    // The program file's digest is computed while the application starts up;
    // its outcome is looked at in its place in the sequence below. The file is
    // mapped here, on the main thread: the hashing thread touches only bytes,
    // never a Qt object, which would make Qt take it for the main thread.
    const QString launched = ProgramFileToCheck(argv[0]);
    const MappedFile program(launched);
    std::future<IntegrityResult> integrity =
        std::async(std::launch::async, [&program] { return CheckDigest(program); });
    std::future<void> fontConfig = LoadFontConfigAhead();
    TKovrApplication app(argc, argv);
    // The stock menus of fields, scroll bars and viewers speak Russian, as the program does.
    LoadQtTranslation();
    // Names the menu entry, so that the desktop matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOVR_APP_ID));
    // Screen readers are reached through the session bus, which the first
    // window shown would otherwise wait for; held to the end of the run.
    const std::future<void> bus = ConnectSessionBusAhead();
    fontConfig.wait();
    RegisterLookAlikeFonts();
    SystemMetrics(); // read once, now that the style is set
    InstallCursors();
    const QString executable = RunningProgramPath();

    const StorePlaces places = FindStorePlaces(executable);
    // A save killed between its write and its rename left its temporary file.
    RemoveLeftoverTemporaries(places.RecordWrite);
    // The program speaks Russian: the window library's texts follow from here to the end of the run.
    const ScopedLibraryLanguage language(Language::Russian);
    const LoadedSettings settings = LoadSettings(places.RecordRead, CurrentWorkArea(), CurrentScreenWidth());

    if (settings.Working.OneInstance) {
        const GuardResult guard = CheckInstanceGuard(QString::fromLatin1(InstanceGuardName), 32);
        if (guard == GuardResult::AlreadyRunning) {
            QApplication::setWindowIcon(ApplicationIcon());
            ShowRunning();
        }
        if (guard != GuardResult::First)
            return 0;
    }

    // Started through the search path, argv[0] names no file: check the real one.
    const IntegrityResult integrityResult =
        QFileInfo(launched) == QFileInfo(executable) ? integrity.get() : CheckDigest(executable);
    if (integrityResult != IntegrityResult::Intact) {
        QApplication::setWindowIcon(ApplicationIcon());
        ShowMsg(QStringLiteral("Файл программы повреждён или изменён.\r\nПереустановите программу."), MsgKind::Error);
        return 1;
    }

    auto *splash = new TfrmLoading();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    if (settings.Working.StartSound)
        PlayResourceSound(QStringLiteral("VeskMessage"));

    // A window that fails while it is built is reported like any other error.
    std::unique_ptr<TfrmKovr> frmKovr;
    try {
        frmKovr = std::make_unique<TfrmKovr>(settings, places.RecordWrite, splash);
    } catch (...) {
        TKovrApplication::HandleException(std::current_exception());
        return 0;
    }
    frmKovr->SetLogPath(places.Log, LogFallbacks());
    InstallSessionEnd(
        {[window = frmKovr.get()] { window->EndSession(); }, [window = frmKovr.get()] { window->SaveAtSessionEnd(); }});
    ShowActivated(frmKovr.get());
    // The task bar's icon once the first frame is on the screen: the windows
    // draw the icon in their captions from the start.
    SetWindowIconLater(16);
    return app.exec();
}
