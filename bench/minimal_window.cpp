// The floor for start-up: a minimal Qt Widgets program that shows one window
// with a 438-row, two-column list, as the main window's largest page has.
// bench/startup.sh times it beside the program.
#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardItemModel model(438, 2);
    for (int r = 0; r < 438; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Единица %1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QString::number(r * 0.001)));
    }
    QTreeView view;
    view.setModel(&model);
    view.setWindowTitle(QStringLiteral("MinimalQt"));
    view.resize(545, 323);
    view.show();
    return app.exec();
}
