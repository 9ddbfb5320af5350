#include "ui/pages/resultmodel.h"

#include "kit/look.h"

#include "core/catalogue/catalogue.h"
#include "core/text/helpers.h"
#include "kit/fonts.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

namespace kovr {

const QString ResultModel::ReadSeparator = QStringLiteral(" — ");

ResultModel::ResultModel(QObject *parent) : QAbstractTableModel(parent)
{
    // 10 points at the 96 dots per inch the layout is made for.
    nameFont = SansSerifFont(13);
    resultFont = QFont(QStringLiteral("Tahoma"));
    resultFont.setPixelSize(12);
    overflowFont = resultFont;
    overflowFont.setBold(true);
}

void ResultModel::SetRows(std::vector<Row> r)
{
    beginResetModel();
    rows = std::move(r);
    endResetModel();
}

void ResultModel::SetResults(const std::vector<ResultCell> &cells)
{
    // Only the rows whose text or mark changed are signalled, so that a
    // recompute giving the same texts repaints nothing.
    const size_t n = std::min(cells.size(), rows.size());
    int first = -1, last = -1;
    for (size_t i = 0; i < n; ++i) {
        Row &row = rows[i];
        // An overflow mark stays on its row for the rest of the run.
        const int32_t data = cells[i].Overflow ? OverflowMarker : row.Data;
        if (row.Result == cells[i].Text && row.Data == data)
            continue;
        row.Result = cells[i].Text;
        row.Data = data;
        if (first < 0)
            first = int(i);
        last = int(i);
    }
    // The name cells are read with the result too.
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, 1),
                         {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::FontRole, Qt::ForegroundRole});
}

void ResultModel::SetStriped(bool on)
{
    if (striped == on)
        return;
    striped = on;
    if (!rows.empty())
        emit dataChanged(index(0, 0), index(int(rows.size()) - 1, 1), {Qt::BackgroundRole});
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row &row = rows[size_t(index.row())];
    const bool result = index.column() == 1;
    switch (role) {
    case Qt::DisplayRole:
        return result ? row.Result : row.Caption;
    case Qt::AccessibleTextRole: {
        // Either cell is read as the row: the unit and its result, the cell's own text first.
        const QString name = row.FullName.isEmpty() ? row.Caption.simplified() : row.FullName;
        if (row.Result.isEmpty())
            return name;
        return result ? row.Result + ReadSeparator + name : name + ReadSeparator + row.Result;
    }
    case Qt::DecorationRole:
        return result || row.Picture.isNull() ? QVariant() : QVariant(row.Picture);
    case Qt::FontRole:
        return result ? (row.Data == OverflowMarker ? overflowFont : resultFont) : nameFont;
    case Qt::ForegroundRole:
        if (!result)
            return QBrush(Qt::blue);
        return QBrush(row.Data == OverflowMarker ? look::Red : QColor(Qt::black));
    case Qt::BackgroundRole:
        // Rows 1, 3, 5... are tinted when striping is on.
        if (striped && !IsEven(index.row())) {
            // The light 3-D colour: half way between the mid-light shade and white.
            const QColor mid = QApplication::palette().color(QPalette::Midlight);
            return QBrush(QColor((mid.red() + 255) / 2, (mid.green() + 255) / 2, (mid.blue() + 255) / 2));
        }
        return QBrush(Qt::white);
    case Qt::UserRole:
        return row.Data;
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Конвертация в единицу измерения")
                        : QStringLiteral("Результат конвертирования");
}

} // namespace kovr
