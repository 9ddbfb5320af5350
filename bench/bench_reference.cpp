// Opening the largest reference document (the named powers): from the menu
// command to the viewer shown and painted, its document written, read and laid
// out. Offscreen unless a platform is given; under X (xvfb-run -a env
// QT_QPA_PLATFORM=xcb build/bench/bench_reference) it waits for the server to
// expose the viewer, as a user does. With --shots <folder>, also saves a
// picture of every reference window.
#include "benchwindow.h"
#include "core/text/librarytexts.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "pagecontrols.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/reference/textviewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kovr;
using namespace bench;

namespace {

// Triggers the command; when the viewer is up, hands it to act and closes it.
void Open(QAction *command, const std::function<void(QWidget *)> &act)
{
    QTimer::singleShot(0, [&] {
        if (QWidget *viewer = QApplication::activeModalWidget()) {
            act(viewer);
            viewer->close();
        }
    });
    command->trigger();
}

} // namespace

int main(int argc, char **argv)
{
    DefaultToOffscreen();
    TKovrApplication app(argc, argv);
    PrepareAsTheProgram();
    Silent silent;
    QTemporaryDir dir;
    const ScopedDocumentFolder folder([&] { return dir.path(); });
    const QString path = dir.filePath(QStringLiteral("k.ini"));
    const ScopedLibraryLanguage russian(Language::Russian); // as the program has it from its settings on
    TfrmKovr window(LoadSettings(path, CurrentWorkArea()), path);
    window.show();
    window.FirstActivation();
    QCoreApplication::processEvents();

    QAction *degrees = window.findChild<QAction *>(QStringLiteral("mnDegrees"));
    std::vector<double> times;
    for (int i = 0; i < 31; ++i) {
        const auto start = Clock::now();
        Open(degrees, [&](QWidget *viewer) {
            // Under X the viewer is painted once the server has exposed it.
            while (!viewer->windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            viewer->repaint();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        });
    }
    std::sort(times.begin(), times.end());
    std::printf("named powers, command to viewer shown and painted: fastest %.1f ms, median %.2f ms, max %.2f ms "
                "(%zu runs)\n",
                times.empty() ? 0.0 : times.front(), times[times.size() / 2], times.back(), times.size());

    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--shots"));
    if (at >= 0 && at + 1 < args.size()) {
        // Every reference window, by its command or its page's help button.
        const QDir shots(args[at + 1]);
        const char *commands[] = {"mnPrefix",      "mnDegrees",        "pmSize_Span", "pmBulk_Pot",    "mnKeyboard",
                                  "mnInformation", "mnNotation",       "pmSize_Size", "pmSize_Length", "pmSize_Slavic",
                                  "pmBulk_Litr",   "pmBulk_Champagne", "pmAngle_Road"};
        for (const char *name : commands)
            Open(window.findChild<QAction *>(QLatin1String(name)),
                 [&](QWidget *viewer) { viewer->grab().save(shots.filePath(QLatin1String(name) + ".png")); });
        // The bottles' photograph opens from the champagne window's button.
        Open(window.findChild<QAction *>(QStringLiteral("pmBulk_Champagne")), [&](QWidget *champagne) {
            QTimer::singleShot(0, [&] {
                if (QWidget *photo = QApplication::activeModalWidget()) {
                    photo->grab().save(shots.filePath(QStringLiteral("champagne_photo.png")));
                    photo->close();
                }
            });
            if (auto *button = champagne->findChild<QPushButton *>(QStringLiteral("btnChampagne")))
                button->click();
        });
        for (const Category k : {Category::Time, Category::Comp, Category::Paper, Category::Temp}) {
            QTimer::singleShot(0, [&] {
                if (QWidget *viewer = QApplication::activeModalWidget()) {
                    viewer->grab().save(shots.filePath(QStringLiteral("help%1.png").arg(Index(k))));
                    viewer->close();
                }
            });
            window.SelectCategory(k);
            ControlsOf(&window, k).Help->click();
        }
    }
    return 0;
}
