// The floor for start-up: a minimal Qt Widgets program that shows one window
// with a 438-row, two-column list, as the main window's largest page has.
// bench/startup.sh times it beside the program.
#include "minimal_list.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardItemModel model;
    QTreeView view;
    ShowMinimalList(model, view, QStringLiteral("MinimalQt"));
    return app.exec();
}
