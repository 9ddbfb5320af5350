// The floor for a start that shows a splash first: a small frameless window
// with a label, shown, repainted and given a round of events, then one window
// with a 438-row, two-column list, as the main window's largest page has.
// bench/startup.sh times it beside the program.
#include "minimal_list.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *splash = new QLabel(QStringLiteral("Загрузка..."));
    splash->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setWindowTitle(QStringLiteral("MinimalSplash"));
    splash->setAlignment(Qt::AlignCenter);
    splash->resize(340, 140);
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    QStandardItemModel model;
    QTreeView view;
    ShowMinimalList(model, view, QStringLiteral("MinimalSplash"));
    delete splash;
    return app.exec();
}
