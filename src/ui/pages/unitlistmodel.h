#pragma once
// The items of a unit selector: text and UnitRef, read straight from the
// laid-out page; far lighter than one item object per unit.

#include <QAbstractListModel>
#include <vector>

namespace kovr {

class UnitListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Item {
        QString Text;
        int32_t Ref;
    };
    UnitListModel(std::vector<Item> items, QObject *parent) : QAbstractListModel(parent), items(std::move(items)) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(items.size()))
            return {};
        const Item &item = items[size_t(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return item.Text;
        if (role == Qt::UserRole)
            return item.Ref;
        return {};
    }

private:
    std::vector<Item> items;
};

} // namespace kovr
