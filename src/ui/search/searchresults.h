#pragma once
// The results window: the hits of the last search under a heading per
// category; a click on a hit shows that unit in the main window. Made once
// at start and only hidden when closed.

#include "core/search/search.h"
#include "kit/veskwindow.h"

#include <QPointer>
#include <functional>

class QPushButton;
class QToolButton;
class QTreeView;

namespace kovr {

class TfrmKbdVrtl;

class SearchResultsModel;

class TfrmFndRslt : public TVeskWindow {
    Q_OBJECT
public:
    // goToUnit shows a unit in the main window; striped says whether the
    // striping switch is on now.
    TfrmFndRslt(std::function<void(int32_t)> goToUnit, std::function<bool()> striped, QWidget *parent = nullptr);

    // Fills the list from the hits of the last search and shows the window.
    void FillAndShow();
    void Fill(const std::vector<SearchHit> &hits);
    QTreeView *ListView() const { return listView; }
    const std::vector<ResultRow> &Rows() const;

protected:
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ListViewClick();

    std::function<void(int32_t)> goToUnit;
    QTreeView *listView;
    SearchResultsModel *model;
    QToolButton *btnHelp;
    QPushButton *btnClose;
};

// Names the owner of the results window and the on-screen keyboard, once
// per main window. Both are made when first asked for and go when the owner
// goes.
void CreateSearchWindows(QWidget *owner, std::function<void(int32_t)> goToUnit, std::function<bool()> striped);
// The one results window and keyboard of the run, made on first use; null
// without a living owner.
TfrmFndRslt *SearchResultsWindow();
TfrmKbdVrtl *SearchKeyboard();
// Hides both, as the main window closes.
void HideSearchWindows();

} // namespace kovr
