// The search: from the click on Find to the results window shown and
// painted, for "ий" (479 hits) over all 2073 rows, with the gauge painted as
// the program paints it (at most once per screen frame) and, beside it, on
// every row; and the bare scan. Offscreen unless a platform is given: run it
// under X (xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_search) to
// time the path a user sees, where each paint reaches the X server.
#include "benchwindow.h"
#include "core/text/librarytexts.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "pagecontrols.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kovr;
using namespace bench;

int main(int argc, char **argv)
{
    DefaultToOffscreen();
    TKovrApplication app(argc, argv);
    PrepareAsTheProgram();
    Silent silent;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.ini"));
    const ScopedLibraryLanguage russian(Language::Russian); // as the program has it from its settings on
    TfrmKovr window(LoadSettings(path, CurrentWorkArea()), path);
    window.show();
    window.FirstActivation();
    QCoreApplication::processEvents();
    // The selectors are looked up once, as the window hands its own to the search.
    std::array<const QComboBox *, CategoryCount> selectors{};
    for (const Category k : AllCategories)
        selectors[size_t(Index(k))] = ControlsOf(&window, k).Combo;
    const ComboSearchSource source([&selectors](Category k) { return selectors[size_t(Index(k))]; });

    const QString query = QStringLiteral("ий");
    std::vector<double> scans;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        const auto hits = ScanSelectors(source, SearchLower(query));
        scans.push_back(Ms(start, Clock::now()));
    }
    std::printf("platform %s; bare scan of %d selector rows for \"%s\": median %.2f ms\n",
                qPrintable(QGuiApplication::platformName()), SearchTotal(), qPrintable(query), Median(scans));

    const int programPaintMs = Timing().GaugePaintMs;
    for (int paintMs : {programPaintMs, 0}) {
        ScopedPace pace(Pace{.GaugePaintMs = paintMs});
        std::vector<double> runs;
        int paints = 0;
        for (int i = 0; i < 15; ++i) {
            TfrmFndDlg dialog(window.frameGeometry(), source, window.Search(), &window);
            dialog.show();
            dialog.FindBox()->setEditText(query);
            QCoreApplication::processEvents();
            int painted = 0;
            struct PaintCounter : QObject {
                int *count;
                explicit PaintCounter(int *c) : count(c) {}
                bool eventFilter(QObject *, QEvent *e) override
                {
                    *count += e->type() == QEvent::Paint;
                    return false;
                }
            } counter(&painted);
            dialog.Gauge()->installEventFilter(&counter);
            auto *find = dialog.findChild<QPushButton *>(QStringLiteral("btnFind"));
            const auto start = Clock::now();
            find->click();
            if (dialog.SearchFound())
                window.Search().ShowResults();
            // Under X the window is painted once the server has exposed it.
            TfrmFndRslt *results = window.Search().ResultsWindow();
            while (!results->windowHandle() || !results->windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            results->ListView()->viewport()->repaint();
            runs.push_back(Ms(start, Clock::now()));
            paints = painted;
            results->hide();
        }
        std::printf("search \"%s\" (%zu hits), click on Find to results painted, gauge painted %s: median %.1f ms "
                    "(%.1f-%.1f; %d gauge paints)\n",
                    qPrintable(query), window.Search().Hits.size(),
                    paintMs == programPaintMs ? "as the program paints it" : "on every row", Median(runs),
                    *std::min_element(runs.begin(), runs.end()), *std::max_element(runs.begin(), runs.end()), paints);
    }
    return 0;
}
