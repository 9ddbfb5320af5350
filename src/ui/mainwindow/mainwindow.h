#pragma once
// The main window: the category selector over twenty category pages
// (CategoryPage, each an input field, a source-unit selector and a result
// list recomputed in full on every change), and what the pages share: page
// switching, the input value, the menus and commands, the life cycle and the
// settings record. A page filters its own field's keys and tells the window
// when a value was typed or a menu is wanted. Its files: the frame and
// switching (pages.cpp), the paste and copy menus (lists.cpp), menus and
// commands (commands.cpp), and the life cycle (mainwindow.cpp).

#include "core/engine/recompute.h"
#include "core/settings/settings.h"
#include "kit/seams.h"
#include "kit/veskwindow.h"

#include <QPointer>
#include <array>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QToolButton;
class QTreeView;

namespace kovr {

class CategoryPage;
class ResultModel;
class SearchSession;
class TfrmLoading;
class ToolWindows;

class TfrmKovr : public TVeskWindow {
    Q_OBJECT
public:
    TfrmKovr(const LoadedSettings &settings, const QString &settingsPath, TfrmLoading *splash = nullptr);
    ~TfrmKovr() override;

    void Recompute();
    void ViewTabSheet();
    void GoToUnit(int32_t ref);
    void SelectCategory(Category category);
    void FirstActivation();
    // Commands of the menus.
    void GotoSource(int row);
    void GotoResult(int row);
    void Invert();
    void FirstAid();
    void ButtonHelpClick();
    // The menu the page's help button pops up; null on pages whose button opens a window.
    QMenu *HelpPopup(Category k) const;
    void RefreshStripes();

    QMenuBar *MainMenu() const { return mainMenu; }
    // The bar of "Инструменты" and "Помощь" at the row's right end.
    QMenuBar *RightMenu() const { return rightMenu; }
    // Opens a menu of the bar from the keyboard, its first item active;
    // 0 to 3 count across both bars, left to right.
    void OpenMenuBar(int which = 0);
    // A title of either bar is chosen: a menu of the bar is open, or the bar
    // holds the keys after Escape closed one.
    bool MenuBarActive() const;
    QMenu *PasteMenu() const { return pmEditing; }
    QMenu *CopyMenu() const { return pmListView; }
    QComboBox *CategorySelector() const { return cmbKovrantel; }

    bool IsWindowKey(const QKeyEvent *e) const override;
    void WindowKey(QKeyEvent *e) override;

    // The session manager asks for the data: the record is filled and saved
    // as at closing, and the window goes on (the log-out may be cancelled);
    // a window that is closing has saved already.
    void SaveAtSessionEnd();
    // The program ends without closing the window (a signal): the record is
    // saved once, as closing would, and nothing after saves it again.
    void EndSession();
    // Where a failed save is logged, and where the line goes when that place
    // refuses it, in order; none when all are empty.
    void SetLogPath(const QString &path, const QStringList &fallbacks = {})
    {
        logPlaces = QStringList{path} + fallbacks;
    }

    // The long-lived windows this window owns, and the state of its search.
    ToolWindows &Tools() const { return *toolWindows; }
    SearchSession &Search() const { return *search; }

protected:
    void changeEvent(QEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    // Fills the record from the window, as at closing.
    void FillSettings();
    // Fills and writes the record; a failure is logged and, when asked,
    // told the user once a run.
    bool SaveRecord(bool tellUser);
    void BuildFrame();
    void BuildPages();
    void BuildPage(Category category);
    // Builds the next page not built yet after afterMs, then the next, one
    // page at a time.
    void BuildPagesWhenIdle(int afterMs);
    // The page of a category, built when first asked for.
    CategoryPage *Page(Category category);
    // Recompute without the readiness guard; errors go to the caller.
    void ComputeShownPage();
    // The menus: the bar's four, their painters and keys, then the popups.
    void BuildMenus();
    QMenu *BuildFileMenu();
    QMenu *BuildGotoMenu();
    QMenu *BuildToolsMenu();
    QMenu *BuildHelpMenu();
    void PaintMenuBar();
    void BuildMenuBarKeys();
    void BuildPopupMenus();
    void SetupGotoMenus();
    // The field focused with its text selected; FocusInput only once the window is ready.
    void FocusInput();
    void FocusField();
    QAction *ShortcutAction(const QKeyEvent *e) const;
    // Shift+F10 and the Menu key: the context menu of the focused field or list.
    void ContextMenuKey();
    // Left and Right in an open menu of the bar move across both bars.
    bool MenuBarKey(int which, QMenu *menu, QKeyEvent *e);
    // Ends the bars' key mode; the keys go back to the control that had them.
    void LeaveMenuBar();
    // A lone Alt, pressed and let go with nothing between, opens the bar.
    void WatchLoneAlt(QEvent *e);

    // The pages' menus and what their input asks for.
    void InputChange(double value);
    void PasteClick();
    void ShowCopyMenu(const QPoint &global, const QString &name, const QString &value);
    enum class CopyTarget { Name, Value };
    void CopyClick(CopyTarget which);

    Category ShownCategory = Category::Time;
    // The shown page's input, read from its field.
    double InputValue = 0;
    // False until the first activation and again once closing has begun:
    // until then a recompute asks for nothing.
    bool MainWindowReady = false;
    WorkingSettings Working;
    tSettings Record;
    std::array<CategoryPage *, CategoryCount> pages{};
    QComboBox *cmbKovrantel = nullptr;
    QStackedWidget *PanelPageControl = nullptr;
    QMenuBar *mainMenu = nullptr;
    QMenuBar *rightMenu = nullptr;
    std::array<QMenu *, 4> barMenus{};
    bool loneAlt = false;
    // The control that had the keys when a menu of the bar was opened.
    QPointer<QWidget> keysFocus;
    QHBoxLayout *menuRow = nullptr;
    QMenu *mnGoto_Source = nullptr;
    QMenu *mnGoto_Result = nullptr;
    QAction *srcBase = nullptr;
    QAction *rstBase = nullptr;
    std::array<QAction *, NotationGroupCount> srcGroups{};
    std::array<QAction *, NotationGroupCount> rstGroups{};
    QMenu *pmEditing = nullptr;
    QMenu *pmListView = nullptr;
    QMenu *pmSize = nullptr;
    QMenu *pmBulk = nullptr;
    QMenu *pmAngle = nullptr;
    QString settingsPath;
    QStringList logPlaces;
    bool saveFailureTold = false;
    QPointer<TfrmLoading> splash;
    TemperatureState temperature;
    struct {
        QString Name, Value;
    } tStringForCopy;
    bool activated = false;
    bool closing = false;
    bool faded = false;
    bool fading = false;
    std::unique_ptr<ToolWindows> toolWindows;
    std::unique_ptr<SearchSession> search;
    // About, asked for from any window, opens over this one while it lives;
    // the handler it replaced comes back when it goes.
    ScopedAboutHandler about;
};

} // namespace kovr
