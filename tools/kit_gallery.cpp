// kit-gallery WINDOW: shows one of the kit's windows as the program would,
// for review. WINDOW: splash, info, error, question, warning, running, offline,
// menu (a window with the painted menu bar and one menu open), about.
// The window closes by itself after the number of seconds given as a second
// argument (default 30). For about, a third argument 0-9 picks the entrance.
#include "buildsettings.h"

#include "core/text/librarytexts.h"
#include "kit/appicon.h"
#include "kit/fonts.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/splash.h"
#include "kit/systemhelpers.h"
#include "kit/veskabout.h"
#include "kit/veskcursor.h"
#include "kit/veskmenus.h"
#include "kit/veskwindow.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

using namespace kovr;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The application object exists before the argument check, but nothing is shown if no window
    // name is given.
    if (argc < 2) {
        std::fputs(
            "usage: kit-gallery splash|info|error|question|warning|running|offline|menu|about [seconds] [kind]\n",
            stderr);
        return 2;
    }
    QApplication::setWindowIcon(ApplicationIcon());
    RegisterLookAlikeFonts();
    SystemMetrics(); // read once, as the program does at start
    InstallCursors();
    // Held for the whole of main, so every library text in the windows below is in Russian.
    const ScopedLibraryLanguage russian(Language::Russian);
    const QString which = QString::fromLatin1(argv[1]);
    // toInt gives 0 for a non-number, so a bad seconds argument closes the window at once.
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 30;
    QTimer::singleShot(seconds * 1000, &app, [] {
        // A modal window, if one is active, is closed first; quit then ends the event loop.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        QApplication::quit();
    });
    if (which == u"splash") {
        TfrmLoading splash;
        splash.show();
        return app.exec();
    }
    if (which == u"menu") {
        TVeskWindow window(nullptr, true);
        window.setWindowTitle(ProgramName());
        // The bar is placed in the window's client area and held at the top by the stretch below
        // it.
        auto *bar = new QMenuBar(window.Client());
        auto *column = new QVBoxLayout(window.Client());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(bar);
        column->addStretch();
        QMenu *file = bar->addMenu(QStringLiteral("&Файл"));
        file->addAction(LoadButtonGlyph(ButtonGlyph::Tick), QStringLiteral("Копировать значение"),
                        QKeySequence(QStringLiteral("Ctrl+C")));
        QAction *ticked = file->addAction(QStringLiteral("Чередовать строки"));
        ticked->setCheckable(true);
        ticked->setChecked(true);
        QAction *disabled = file->addAction(LoadButtonGlyph(ButtonGlyph::Cross), QStringLiteral("Недоступно"));
        disabled->setEnabled(false);
        file->addSeparator();
        file->addAction(QStringLiteral("Выход"), QKeySequence(QStringLiteral("Esc")));
        bar->addMenu(QStringLiteral("&Переход"));
        QAction *tools = bar->addMenu(QStringLiteral("&Сервис"))->menuAction();
        bar->addMenu(QStringLiteral("Спр&авка"));
        SharedMenuPainter()->HookMenu(bar);
        RightJustifyMenuItem(bar, tools);
        window.resize(420, 220);
        window.show();
        // The popup waits half a second so the window is shown and placed before the menu opens at
        // window point 4,48.
        QTimer::singleShot(500, file, [file, &window] { file->popup(window.mapToGlobal(QPoint(4, 48))); });
        return app.exec();
    }
    if (which == u"about") {
        // The entrance number is clamped to 0–9; without a third argument it is −1, and no clock
        // is set.
        const int kind = argc > 3 ? qBound(0, QString::fromLatin1(argv[3]).toInt(), 9) : -1;
        // With a number given, the clock always returns a fixed time whose seconds equal that
        // number; otherwise an empty function is passed.
        const ScopedClock clock(kind < 0 ? std::function<QDateTime()>()
                                         : [kind] { return QDateTime(QDate(2015, 6, 12), QTime(10, 20, kind)); });
        ShowAbout(nullptr, QStringLiteral(KOVR_VERSION), QStringLiteral(KOVR_YEAR));
        // ShowAbout returns only when its window closes, so no app.exec follows; the same holds
        // for the dialog kinds below.
        return 0;
    }
    if (which == u"running") {
        ShowRunning();
        return 0;
    }
    if (which == u"offline") {
        ShowOffline();
        return 0;
    }
    if (which == u"question") {
        ConfirmExit(nullptr);
        return 0;
    }
    if (which == u"warning") {
        ReportAbortIgnored(nullptr);
        return 0;
    }
    if (which == u"info") {
        ShowMsg(QStringLiteral("Указанный текст не найден"), MsgKind::Info);
        return 0;
    }
    if (which == u"error") {
        ShowMsg(QStringLiteral("Exception condition: EOverflow\r\n\r\nPlease call me up: 8-800-000-00-00"),
                MsgKind::Error);
        return 0;
    }
    // An unknown window name exits with 2 without printing the usage line.
    return 2;
}
