// The floor for a start that shows a splash first: a small frameless window
// with a label, shown, repainted and given a round of events, then one window
// with a 438-row, two-column list, as the main window's largest page has.
// bench/startup.sh times it beside the program.
#include <QApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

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

    QStandardItemModel model(438, 2);
    for (int r = 0; r < 438; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Единица %1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QString::number(r * 0.001)));
    }
    QTreeView view;
    view.setModel(&model);
    view.setWindowTitle(QStringLiteral("MinimalSplash"));
    view.resize(545, 323);
    view.show();
    delete splash;
    return app.exec();
}
