// The search offscreen: from the click on Find to the results window shown,
// for "метр" over all 2073 rows, with the gauge painted on every row and
// with the gauge painted at most once per screen frame; and the bare scan.
#include "benchwindow.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/programname.h"
#include "kit/seams.h"
#include "pagecontrols.h"
#include "ui/mainwindow.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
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
    TfrmKovr window(LoadSettings(path, CurrentWorkArea()), path);
    window.show();
    window.FirstActivation();
    QCoreApplication::processEvents();
    // The selectors are looked up once, as the window hands its own to the search.
    std::array<const QComboBox *, CategoryCount> selectors{};
    for (int k = 0; k < CategoryCount; ++k)
        selectors[size_t(k)] = ControlsOf(&window, k).Combo;
    const ComboSearchSource source([&selectors](int k) { return selectors[size_t(k)]; });

    std::vector<double> scans;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        const auto hits = ScanSelectors(source, SearchLower(QStringLiteral("метр")));
        scans.push_back(Ms(start, Clock::now()));
    }
    std::printf("bare scan of %d selector rows for \"метр\": median %.2f ms\n", SearchTotal(), Median(scans));

    for (int paintMs : {0, 16}) {
        TfrmFndDlg::GaugePaintMs = paintMs;
        std::vector<double> runs;
        int paints = 0;
        for (int i = 0; i < 15; ++i) {
            TfrmFndDlg dialog(window.frameGeometry(), source, SearchKeyboard(), &window);
            dialog.show();
            dialog.FindBox()->setEditText(QStringLiteral("метр"));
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
                SearchResultsWindow()->FillAndShow();
            SearchResultsWindow()->ListView()->viewport()->repaint();
            runs.push_back(Ms(start, Clock::now()));
            paints = painted;
            SearchResultsWindow()->hide();
        }
        std::printf("search \"метр\" (%zu hits), click on Find to results shown, gauge painted %s: median %.1f ms "
                    "(%d gauge paints)\n",
                    SearchResults.size(), paintMs ? "at most once per 16 ms frame" : "on every row", Median(runs),
                    paints);
    }
    return 0;
}
