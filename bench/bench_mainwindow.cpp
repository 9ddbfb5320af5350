// The main window offscreen: building all twenty pages, a keystroke on the
// largest page (key event to the list repainted), resident memory, and the
// memory that 200 openings of the options dialog leave behind.
#include "benchwindow.h"
#include "core/catalogue/catalogue.h"
#include "core/text/librarytexts.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "pagecontrols.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/options.h"
#include "ui/pages/resultmodel.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kovr;
using namespace bench;

namespace {

long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    DefaultToOffscreen();
    TKovrApplication app(argc, argv);
    PrepareAsTheProgram();
    Silent silent;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.ini"));
    const ScopedLibraryLanguage russian(Language::Russian); // as the program has it from its settings on
    const LoadedSettings settings = LoadSettings(path, CurrentWorkArea());

    std::vector<double> builds;
    for (int i = 0; i < 7; ++i) {
        const auto start = Clock::now();
        TfrmKovr window(settings, path);
        builds.push_back(Ms(start, Clock::now()));
    }
    std::printf("building the main window with the page shown at start: first %.1f ms, median %.1f ms\n",
                builds.front(), Median(builds));

    TfrmKovr window(settings, path);
    // The default window: 545 x 323 and the border correction.
    window.show();
    window.FirstActivation();
    QCoreApplication::processEvents();
    std::printf("resident memory after start: %.1f MB\n", double(ResidentKb()) / 1024.0);
    // The other pages are built while the program is idle.
    const auto idle = Clock::now();
    for (const Category k : AllCategories)
        ControlsOf(&window, k);
    std::printf("the other %d pages built while idle: %.1f ms; resident memory then: %.1f MB\n", CategoryCount - 1,
                Ms(idle, Clock::now()), double(ResidentKb()) / 1024.0);

    window.SelectCategory(Category::Bulk);
    const PageControls page = ControlsOf(&window, Category::Bulk);
    page.Edit->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    std::vector<double> keys;
    const QString digits = QStringLiteral("1234567890");
    for (int i = 0; i < 400; ++i) {
        if (page.Edit->text().size() > 12)
            page.Edit->setText(QStringLiteral("1"));
        const QString key(digits[i % 10]);
        const auto start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (i % 10 + 1) % 10, Qt::NoModifier, key);
        QCoreApplication::sendEvent(page.Edit, &press);
        page.List->viewport()->repaint();
        keys.push_back(Ms(start, Clock::now()));
    }
    std::printf("keystroke on Bulk (%d rows), key event to list repainted: median %.3f ms\n", RowCount(Category::Bulk),
                Median(keys));

    // Opening and closing the options dialog must cost no memory per opening.
    WorkingSettings working = settings.Working;
    tSettings record = settings.Record;
    const auto openOptions = [&] {
        TfrmOption dialog(working, record, path, &window);
        dialog.show();
        QCoreApplication::processEvents();
        dialog.close();
    };
    for (int i = 0; i < 10; ++i) // caches that fill once
        openOptions();
    const long before = ResidentKb();
    for (int i = 0; i < 200; ++i)
        openOptions();
    QCoreApplication::processEvents();
    std::printf("options dialog opened and closed 200 times: resident memory %+.0f KB (%.1f KB per opening)\n",
                double(ResidentKb() - before), double(ResidentKb() - before) / 200);
    window.hide();
    return 0;
}
