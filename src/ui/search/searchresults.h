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

    // Fills the list from the hits and shows the window.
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
    bool placed = false;
};

// The search of one main window, which owns it: the texts searched, the last
// search's pattern and hits, and the results window and the on-screen
// keyboard, each made when first asked for and kept for the session.
class SearchSession {
public:
    // goToUnit and striped are as for the results window.
    SearchSession(QWidget *owner, std::function<void(int32_t)> goToUnit, std::function<bool()> striped);
    ~SearchSession();
    SearchSession(const SearchSession &) = delete;
    SearchSession &operator=(const SearchSession &) = delete;

    // The texts searched, newest first.
    QStringList History;
    // The lower-cased pattern and the hits of the last search.
    QString Pattern;
    std::vector<SearchHit> Hits;

    // The results window is the owner's child, so that a modal dialog over
    // the owner holds it too.
    TfrmFndRslt *ResultsWindow();
    // Unowned, so that the keyboard stays free to type into a modal dialog;
    // it goes with the session.
    TfrmKbdVrtl *Keyboard();
    // Fills the results window from the last search's hits and shows it.
    void ShowResults();
    // Hides both windows, as the main window closes.
    void HideWindows();

private:
    QWidget *owner;
    std::function<void(int32_t)> goToUnit;
    std::function<bool()> striped;
    QPointer<TfrmFndRslt> results;
    QPointer<TfrmKbdVrtl> keyboard;
};

} // namespace kovr
