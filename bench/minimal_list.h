#pragma once
// The list both start-up floors show: 438 rows and two columns, as the main
// window's largest page has, in a window of the main window's default size.
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

inline void ShowMinimalList(QStandardItemModel &model, QTreeView &view, const QString &title)
{
    model.setRowCount(438);
    model.setColumnCount(2);
    for (int r = 0; r < 438; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Единица %1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QString::number(r * 0.001)));
    }
    view.setModel(&model);
    view.setWindowTitle(title);
    view.resize(545, 323);
    view.show();
}
