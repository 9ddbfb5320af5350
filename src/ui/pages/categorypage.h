#pragma once
// One category page: its input field, source-unit selector, result list with
// its model, help button, the state stored for it in the settings record, and
// its recompute, and the input of its field and list: the field's key filter,
// its hint, and when the paste and copy menus open. The main window owns what
// the pages share: the category selector, switching, the menus themselves and
// the commands, the input value, the life cycle and the record; the page tells
// it by signals what those must do.

#include "core/engine/recompute.h"
#include "core/settings/settings.h"

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QToolButton;
class QTreeView;

namespace kovr {

class ResultColumns;
class ResultModel;

// The input field's hint when its text fits: what the field is for.
QString FieldHint(Category category);

class CategoryPage : public QWidget {
    Q_OBJECT
public:
    CategoryPage(kovr::Category category, const tPageSettings &stored, bool striped, QWidget *parent);

    kovr::Category Category() const { return category; }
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

    // A number on the clipboard goes into the field; any other text is ignored.
    void Paste();
    // The same by a paste key, which tells when the clipboard holds no number.
    void PasteKey();
    // The value the field's text reads as; 0 when it reads as none.
    double Value() const;
    // The context menu key: the paste menu at the field's caret, or the copy
    // menu under the list's row with the focus frame, selected if it was not.
    void FieldMenuKey();
    void ListMenuKey();

signals:
    void HelpClicked();
    void SourceChanged();
    // The field's text reads as this value (a lone sign as 0): the results want recomputing.
    void InputChanged(double value);
    // A right-click in the field with a number on the clipboard.
    void PasteMenuWanted(const QPoint &global);
    // A right-click in the list with a row selected: that row's name and value.
    void CopyMenuWanted(const QPoint &global, const QString &name, const QString &value);
    // Ctrl+C in the list with a row selected: its value.
    void CopyWanted(const QString &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key was handled here (inserted or refused).
    bool FieldKey(QKeyEvent *key);
    void FieldChanged();
    void FieldMouseMove();
    void FieldRightClick(const QPoint &global);
    void ListRightClick(const QPoint &global);
    // The clipboard's number into the field, once it has been checked.
    void SetPastedText();

private:
    kovr::Category category;
    tPageSettings stored;
    QLineEdit *edit = nullptr;
    QComboBox *combo = nullptr;
    QTreeView *list = nullptr;
    ResultModel *model = nullptr;
    ResultColumns *columns = nullptr;
    QToolButton *help = nullptr;
    std::vector<ResultCell> cells;
};

} // namespace kovr
