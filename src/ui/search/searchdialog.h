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
class QVBoxLayout;

namespace kovr {

class SearchSession;
class TfrmKbdVrtl;

// The items of unit selectors: display text and UnitRef (Qt::UserRole).
class ComboSearchSource : public SearchSource {
public:
    explicit ComboSearchSource(std::function<const QComboBox *(Category category)> selector)
        : selector(std::move(selector))
    {
    }
    int Rows(Category category) const override;
    QString Text(Category category, int row) const override;
    int32_t Ref(Category category, int row) const override;

private:
    std::function<const QComboBox *(Category)> selector;
};

class TfrmFndDlg : public TVeskWindow {
    Q_OBJECT
public:
    // The session gives the history and the keyboard and keeps the search's outcome.
    TfrmFndDlg(const QRect &ownerRect, const SearchSource &source, SearchSession &session, QWidget *parent = nullptr);
    ~TfrmFndDlg() override;

    bool SearchFound() const { return found; }
    bool Busy() const { return busy; }
    QComboBox *FindBox() const { return cmbFind; }
    QProgressBar *Gauge() const { return gauge; }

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
    // The panels down to the working one; its column, which the rows fill.
    QVBoxLayout *BuildPanels();
    // The label and the box of the text.
    void BuildFindRow(QVBoxLayout *column);
    // The gauge and, in its place while no search runs, the buttons.
    void BuildGaugeRow(QVBoxLayout *column);
    void BuildButtons();
    void ConnectControls();
    void FillHistory();
    void ComponentChange();
    // What a text must be to be searched for, in a message over the dialog.
    void ShowRule();
    void SetBusy(bool on);
    void Step();

    QRect owner;
    const SearchSource &source;
    SearchSession &session;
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
bool ShowSearch(QWidget *owner, SearchSession &session, const SearchSource &source);

} // namespace kovr
