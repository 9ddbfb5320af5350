#pragma once
// The search dialog: a text, typed, picked from the texts searched before or
// typed on the on-screen keyboard, looked for in the selector texts of all
// twenty pages while a gauge shows the progress.

#include "core/search/search.h"
#include "kit/veskwindow.h"

#include <QPointer>
#include <QRect>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kovr {

class TfrmKbdVrtl;

// Lives for the run: the texts searched, newest first; the hits and the
// lower-cased pattern of the last search.
extern QStringList SearchHistory;
extern std::vector<SearchHit> SearchResults;
extern QString SearchPattern;

// The items of unit selectors: display text and UnitRef (Qt::UserRole).
class ComboSearchSource : public SearchSource {
public:
    explicit ComboSearchSource(std::function<const QComboBox *(int category)> selector) : selector(std::move(selector))
    {
    }
    int Rows(Category category) const override;
    QString Text(Category category, int row) const override;
    int32_t Ref(Category category, int row) const override;

private:
    std::function<const QComboBox *(int)> selector;
};

class TfrmFndDlg : public TVeskWindow {
    Q_OBJECT
public:
    TfrmFndDlg(const QRect &ownerRect, const SearchSource &source, TfrmKbdVrtl *keyboard, QWidget *parent = nullptr);
    ~TfrmFndDlg() override;

    bool SearchFound() const { return found; }
    bool Busy() const { return busy; }
    QComboBox *FindBox() const { return cmbFind; }
    QProgressBar *Gauge() const { return gauge; }

    // The gauge steps once per row but is painted at most once per this many
    // milliseconds (a screen frame): a paint per row would cost each search
    // half a second under X. Painted on every row when 0.
    static int GaugePaintMs;

    void btnFindClick();
    void btnVirtualClick();

    bool IsWindowKey(const QKeyEvent *e) const override;
    void WindowKey(QKeyEvent *e) override;

public slots:
    void reject() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *) override;

private:
    void ComponentChange();
    void SetBusy(bool on);
    void Step();

    QRect owner;
    const SearchSource &source;
    QPointer<TfrmKbdVrtl> keyboard;
    QFrame *pnlGeneralPanel;
    QWidget *pnlWorkingPanel;
    QWidget *pnlFind;
    QComboBox *cmbFind;
    QProgressBar *gauge;
    QWidget *pnlButtonAll;
    QPushButton *btnFind;
    QPushButton *btnClose;
    QToolButton *btnHelp;
    QToolButton *btnVirtual;
    qint64 lastPaint = -1;
    bool changing = false;
    bool activated = false;
    bool busy = false;
    bool found = false;
};

// Opens the dialog modally over the owner; true when the search found units.
bool ShowSearch(QWidget *owner, const SearchSource &source);

} // namespace kovr
