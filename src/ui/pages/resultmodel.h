#pragma once
// The rows of one page's result list: caption, picture and result text. A
// recompute rewrites the results and signals one change; rows are never
// rebuilt.

#include "core/engine/format.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <vector>

namespace kovr {

class ResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QString Caption;
        QIcon Picture;
        int32_t Data = 0; // UnitRef, or OverflowMarker once a result overflowed
        QString Result;
        QString FullName; // what is read for the caption, which may show only a part of the name
    };

    // Between the two parts of a row read aloud: "Метр — 2,1336".
    static const QString ReadSeparator;

    explicit ResultModel(QObject *parent = nullptr);
    void SetRows(std::vector<Row> rows);
    void SetResults(const std::vector<ResultCell> &cells);
    void SetStriped(bool on);
    const Row &At(int row) const { return rows[size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> rows;
    bool striped = true;
    QFont nameFont, resultFont, overflowFont;
};

} // namespace kovr
