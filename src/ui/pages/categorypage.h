#pragma once
// One category page: its input field, source-unit selector, result list with
// its model, help button, the state stored for it in the settings record, and
// its recompute. The main window owns what the pages share: the category
// selector, switching, menus and commands, the life cycle and the record; it
// also filters the fields' keys and opens the lists' menus, since those use
// the shared input value and the window's popup menus.

#include "core/engine/recompute.h"
#include "core/settings/settings.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeView;

namespace kovr {

class ResultModel;

class CategoryPage : public QWidget {
    Q_OBJECT
public:
    CategoryPage(int category, const tPageSettings &stored, bool striped, QWidget *parent);

    int Category() const { return category; }
    QLineEdit *Edit() const { return edit; }
    QComboBox *Selector() const { return combo; }
    QTreeView *List() const { return list; }
    ResultModel *Model() const { return model; }
    QToolButton *Help() const { return help; }

    // The selected result row; -1 when none is.
    int SelectedRow() const;
    // Selects a result row and brings it to the top of the view, as far as the list allows.
    void SelectAtTop(int row);
    // Shows the selected row, or the stored one when none is, at the top.
    void ShowSelection();
    void SetStriped(bool on);

    // Every row for the input in the selected source unit. On an error every
    // row shows the overflow marker, so no row keeps an old result under a
    // unit that could not be computed, and the error goes on to the caller.
    void Recompute(double input, const FormatSettings &settings, TemperatureState &temperature);

    // What closing stores of the page; the stored selection stays when none is made.
    void FillRecord(tPageSettings &block) const;

signals:
    void HelpClicked();
    void SourceChanged();

private:
    int category;
    tPageSettings stored;
    QLineEdit *edit = nullptr;
    QComboBox *combo = nullptr;
    QTreeView *list = nullptr;
    ResultModel *model = nullptr;
    QToolButton *help = nullptr;
    std::vector<ResultCell> cells;
};

} // namespace kovr
