// Menus and the commands behind them.
#include "buildsettings.h"
#include "core/catalogue/catalogue.h"
#include "kit/imagelists.h"
#include "kit/launcher.h"
#include "kit/messages.h"
#include "kit/splash.h"
#include "kit/systemhelpers.h"
#include "kit/veskmenus.h"
#include "ui/categorypage.h"
#include "ui/mainwindow.h"
#include "ui/options.h"
#include "ui/popuppainter.h"
#include "ui/reference/champagne.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"
#include "ui/resultmodel.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/toolwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

namespace kovr {

namespace {

// Adds one action to a menu: a UTF-8 caption, a Latin-1 object name, an icon only for a
// non-negative image, and a shortcut only when keys are given. The shortcut is window-wide, so it
// works wherever the focus is in the main window.
QAction *Item(QMenu *menu, const char *name, const char *caption, int image = -1, const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        a->setIcon(MenuImage(image));
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

QMenu *Submenu(QMenuBar *bar, const char *name, const char *caption)
{
    QMenu *menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// FirstAid shows this text; FirstAidLong is appended only when a Russian keyboard layout is
// detected.
const char FirstAidShort[] =
    "• Чтобы скопировать данные (из выделенной строки)\r   в буфер обмена, нажмите правую кнопку мыши\r\r"
    "• Чтобы поместить скопированный результат в поле\r   ввода значения: нажмите правую кнопку мыши";
const char FirstAidLong[] = "\r\rДля быстрого поиска:\r• установите фокус на “объект” и нажмите на символ(ы).";

// Shown by the help button of the catPiece page.
const char PieceText[] =
    "• В современном русском языке сохранилось много выражений,\r   где число «масса» используется в значении "
    "“очень много”:\r   “масса дел”,  “масса людей”,  “масса вопросов” и т. п.\r\r• 1728 — натуральное число между "
    "1727 и 1729.\r   В математике:\t\t\t1728 = 12^3\r\t1728 = 6^3 + 8^3 + 10^3\t1728 = 3^3 x 4^3\r\t1728 = 24^2 + "
    "24^2 + 24^2\t1728 = 2^3 x 6^3\r   Также две части числа 1728 — 17 и 28 можно представить\r   в виде сумм первых "
    "простых чисел:\r\t17 = 2 + 3 + 5 + 7\t\t28 = 2 + 3 + 5 + 7 + 11";

// Hands the events of what it watches to a function.
class EventTap : public QObject {
public:
    // The tap is parented to the given object and dies with it. The function's return value
    // decides whether the event is consumed.
    EventTap(QObject *parent, std::function<bool(QObject *, QEvent *)> tap) : QObject(parent), tap(std::move(tap)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return tap(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> tap;
};

} // namespace

// Builds the bar menus and their shortcuts, the per-menu painters, Left/Right navigation across
// the two bars, lone-Alt opening, and the pages' popup menus. The bar taps are installed only
// after every submenu exists, because findChildren collects them at that point.
void TfrmKovr::BuildMenus()
{
    QMenuBar *bar = mainMenu;
    QMenu *file = Submenu(bar, "mnFile", "Файл");
    connect(Item(file, "mnExit", "Закрыть программу и “Выйти”", 0, QKeySequence(Qt::ALT | Qt::Key_F4)),
            &QAction::triggered, this, &QWidget::close);

    QMenu *go = Submenu(bar, "mnGoto", "Перейти к ...");
    connect(Item(go, "mnGoto_Search", "Найденной единице измерения", 10, QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, [this] {
                // The results window is filled and shown only when ShowSearch returns true and
                // that window exists.
                if (ShowSearch(this, ComboSearchSource([this](int k) { return Page(k)->Selector(); })))
                    if (TfrmFndRslt *results = SearchResultsWindow())
                        results->FillAndShow();
            });
    go->addSeparator()->setObjectName(QStringLiteral("mnGoto_Separator"));
    mnGoto_Source = go->addMenu(MenuImage(11), QStringLiteral("Исходным единицам измерения"));
    mnGoto_Source->setObjectName(QStringLiteral("mnGoto_Source"));
    mnGoto_Result = go->addMenu(MenuImage(12), QStringLiteral("Единицам измерения результата"));
    mnGoto_Result->setObjectName(QStringLiteral("mnGoto_Result"));
    srcBase = Item(mnGoto_Source, "mnGoto_Src_Base", "На базовую единицу измерения", 13);
    rstBase = Item(mnGoto_Result, "mnGoto_Rst_Base", "На базовую единицу измерения", 13);
    // Both goto menus get one action per notation group, in the same group order, with the group's
    // picture.
    for (int g = 0; g < NotationGroupCount; ++g) {
        const QString code = QString::fromLatin1(NotationGroups[g].MenuCode);
        const QByteArray name = QString::fromUtf8(NotationGroups[g].Name).toUtf8();
        srcGroups[size_t(g)] = Item(mnGoto_Source, ("mnGoto_Src_" + code).toLatin1().constData(), name.constData(),
                                    NotationGroups[g].ImageIndex);
        rstGroups[size_t(g)] = Item(mnGoto_Result, ("mnGoto_Rst_" + code).toLatin1().constData(), name.constData(),
                                    NotationGroups[g].ImageIndex);
    }
    // A single handler per menu serves all its actions: the triggered action's data is the row to
    // go to.
    connect(mnGoto_Source, &QMenu::triggered, this, [this](QAction *a) { GotoSource(a->data().toInt()); });
    connect(mnGoto_Result, &QMenu::triggered, this, [this](QAction *a) { GotoResult(a->data().toInt()); });

    QMenu *tools = Submenu(bar, "mnTools", "Инструменты");
    connect(Item(tools, "mnOptions", "Настройка параметров обработки", 14, QKeySequence(Qt::CTRL | Qt::Key_Space)),
            &QAction::triggered, this, [this] {
                // Only what the options dialog reports as changed is redone: the stripes are
                // repainted and/or the results are recomputed.
                const OptionsOutcome changed = ShowOptions(this, Working, Record, settingsPath);
                if (changed.Changes & StripesChanged)
                    RefreshStripes();
                if (changed.Changes & FormatChanged)
                    Recompute();
            });
    tools->addSeparator()->setObjectName(QStringLiteral("mnToolSeparator0"));
    connect(Item(tools, "mnInvert", "Инвертировать выбранные единицы", 15, QKeySequence(Qt::CTRL | Qt::Key_U)),
            &QAction::triggered, this, &TfrmKovr::Invert);
    tools->addSeparator()->setObjectName(QStringLiteral("mnToolSeparator1"));
    connect(Item(tools, "mnCalculator", "Открыть стандартный калькулятор", 16), &QAction::triggered, this,
            [] { StartCalculator(); });
    connect(Item(tools, "mnDivModCalc", "Открыть калькулятор целочисленного деления", 17), &QAction::triggered, this,
            [this] { OpenDivModCalc(this); });
    connect(Item(tools, "mnAngle", "Открыть преобразование значений углов", 17), &QAction::triggered, this,
            [this] { OpenAngle(this); });

    QMenu *help = Submenu(bar, "mnHelp", "Помощь");
    connect(Item(help, "mnFirstAid", "Помощь", 2), &QAction::triggered, this, &TfrmKovr::FirstAid);
    connect(Item(help, "mnKeyboard", "Сочетания клавиш", 3), &QAction::triggered, this,
            [this] { ShowShortcuts(this, Working.StripedRows); });
    connect(Item(help, "mnInformation", "Источники информации", 8), &QAction::triggered, this,
            [this] { ShowInformationSources(this); });
    connect(Item(help, "mnPrefix", "Приставки СИ", 4), &QAction::triggered, this,
            [this] { ShowTextViewer(this, 1, -1); });
    connect(Item(help, "mnDegrees", "Именные названия степеней", 4), &QAction::triggered, this,
            [this] { ShowTextViewer(this, 0, 13); });
    connect(Item(help, "mnNotation", "Условные обозначения", 5), &QAction::triggered, this,
            [this] { ShowNotationLegend(this, Working.StripedRows); });
    connect(Item(help, "mnAbout", "О программе...", 1), &QAction::triggered, this, [] { CallAboutHook(); });
    for (QMenu *menu : {file, go, tools, help})
        addActions(menu->actions()); // shortcuts work while the menus are closed

    // The shared painter for the bar, then one aqua painter per menu.
    SharedMenuPainter()->HookMenu(bar);
    // Each bar menu gets its own style object, parented to the main window so that it lives as
    // long as the window does.
    for (QMenu *menu : {file, go, tools, help}) {
        auto *painter = new TVeskMenuStyle();
        painter->setParent(this);
        painter->SetSelectColor(QColor(0, 255, 255));
        painter->FBackColor = Qt::white;
        painter->FGutterColor = Qt::white;
        painter->FMinWidth = 50;
        painter->HookItemTree(menu);
    }
    // From here the Tools entry is moved onto the right-justified bar. OpenMenuBar treats indices
    // 0–1 as on mainMenu and 2–3 as on rightMenu.
    rightMenu = RightJustifyMenuItem(bar, tools->menuAction());
    menuRow->addWidget(rightMenu);

    // Keyboard access to the bars: Left and Right go on across both, from a
    // menu of the bar or from a submenu's item that opens nothing further.
    barMenus = {file, go, tools, help};
    // Each bar menu and every submenu under it get a tap that knows the bar index i. Only key
    // presses are offered to MenuBarKey; other events pass through.
    for (int i = 0; i < 4; ++i) {
        QList<QMenu *> menus = barMenus[size_t(i)]->findChildren<QMenu *>();
        menus.prepend(barMenus[size_t(i)]);
        for (QMenu *menu : menus) {
            auto *tap = new EventTap(menu, [this, i, menu](QObject *, QEvent *e) {
                return e->type() == QEvent::KeyPress && MenuBarKey(i, menu, static_cast<QKeyEvent *>(e));
            });
            menu->installEventFilter(tap);
        }
    }
    // A bar's own Alt handling takes the focus into that bar; once no menu is
    // open any more, the focus goes back to the control that had it.
    for (QMenu *menu : barMenus)
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // A zero timer defers the check until the menu has finished hiding and any next menu
            // has opened. Focus goes back only if no popup is open and a bar still has focus: to
            // keysFocus when it is visible, otherwise to the value box through FocusField.
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget() && qobject_cast<QMenuBar *>(focusWidget())) {
                    if (keysFocus && keysFocus->isVisible())
                        keysFocus->setFocus(Qt::MenuBarFocusReason);
                    else
                        FocusField();
                }
            });
        });
    // An application-wide observer that feeds WatchLoneAlt only with events of widgets in this
    // window. It always returns false, so no event is taken away from its target.
    qApp->installEventFilter(new EventTap(this, [this](QObject *watched, QEvent *e) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
                WatchLoneAlt(e);
            break;
        default:
            break;
        }
        return false;
    }));

    // The popup menus of the pages.
    auto *popupPainter = new TPopupPainter();
    popupPainter->setParent(this);
    pmEditing = new QMenu(this);
    pmEditing->setObjectName(QStringLiteral("pmEditing"));
    connect(Item(pmEditing, "pmPaste", "Поместить число из буфера обмена", 7), &QAction::triggered, this,
            &TfrmKovr::PasteClick);
    pmListView = new QMenu(this);
    pmListView->setObjectName(QStringLiteral("pmListView"));
    // The header is made the default action; ActivateFirstCommand skips the default, so a menu
    // opened from the keyboard starts on the first copy command.
    QAction *header = Item(pmListView, "pmCopying", "Копировать в буфер обмена:");
    pmListView->setDefaultAction(header);
    pmListView->addSeparator()->setObjectName(QStringLiteral("pmCopySeparator"));
    connect(Item(pmListView, "pmCopy_Title", "Наименование еденицы измерения", 6), &QAction::triggered, this,
            [this] { CopyClick(0); });
    connect(Item(pmListView, "pmCopy_Value", "Результат вычисления", 6), &QAction::triggered, this,
            [this] { CopyClick(1); });
    pmSize = new QMenu(this);
    pmSize->setObjectName(QStringLiteral("pmSize"));
    connect(Item(pmSize, "pmSize_Size", "Древнерусские измерения", 9), &QAction::triggered, this,
            [this] { ShowFigure(this, 0); });
    connect(Item(pmSize, "pmSize_Length", "Основные первичные меры", 9), &QAction::triggered, this,
            [this] { ShowFigure(this, 1); });
    connect(Item(pmSize, "pmSize_Span", "Пядевая система", 9), &QAction::triggered, this,
            [this] { ShowTextViewer(this, 0, 2); });
    connect(Item(pmSize, "pmSize_Slavic", "Славянская пядевая система", 9), &QAction::triggered, this,
            [this] { ShowFigure(this, 2); });
    pmBulk = new QMenu(this);
    pmBulk->setObjectName(QStringLiteral("pmBulk"));
    connect(Item(pmBulk, "pmBulk_Litr", "Литр …", 9), &QAction::triggered, this, [this] { ShowLitre(this); });
    connect(Item(pmBulk, "pmBulk_Pot", "Разновидности горшков", 9), &QAction::triggered, this,
            [this] { ShowTextViewer(this, 0, 14); });
    connect(Item(pmBulk, "pmBulk_Champagne", "Бутылки для шампанского", 9), &QAction::triggered, this,
            [this] { ShowChampagne(this); });
    pmAngle = new QMenu(this);
    pmAngle->setObjectName(QStringLiteral("pmAngle"));
    connect(Item(pmAngle, "pmAngle_Rose", "Роза румбов", 9), &QAction::triggered, this,
            [] { OpenWebPage(QString::fromUtf8(KOVR_COMPASS_ROSE_PAGE)); });
    connect(Item(pmAngle, "pmAngle_Road", "Дорожные знаки 1.13, 1.14", 9), &QAction::triggered, this,
            [this] { ShowRoadSlopes(this); });
    // pmBulk keeps the standard look of a menu with pictures.
    for (QMenu *menu : {pmEditing, pmListView, pmSize, pmAngle})
        menu->setStyle(popupPainter);
}

// Remembers the focused control unless a bar already has the focus, so repeated Left/Right keeps
// the original one. It then activates the bar entry and highlights the menu's first visible,
// enabled, non-separator item.
void TfrmKovr::OpenMenuBar(int which)
{
    QMenu *menu = barMenus[size_t(which)];
    if (!qobject_cast<QMenuBar *>(focusWidget()))
        keysFocus = focusWidget();
    (which < 2 ? mainMenu : rightMenu)->setActiveAction(menu->menuAction());
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
            menu->setActiveAction(a);
            break;
        }
}

bool TfrmKovr::MenuBarKey(int which, QMenu *menu, QKeyEvent *e)
{
    // Any modifier other than the keypad flag leaves the key to the menu.
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Escape closes the menu and gives the keys back to the control that had
    // them, rather than leaving the bar in its own key mode.
    if (e->key() == Qt::Key_Escape && menu == barMenus[size_t(which)]) {
        menu->hide();
        return true;
    }
    const bool right = e->key() == Qt::Key_Right;
    // Left in a submenu closes it, as usual.
    if (!(right || (e->key() == Qt::Key_Left && menu == barMenus[size_t(which)])))
        return false;
    // Right on an enabled item with a submenu is left to the menu, which opens that submenu.
    if (const QAction *active = menu->activeAction(); right && active && active->menu() && active->isEnabled())
        return false; // opens the submenu
    // Closes the chain from the menu that got the key up through its parent menus, stopping at bar
    // menu which.
    for (QMenu *open = menu; open; open = qobject_cast<QMenu *>(open->parentWidget())) {
        open->hide();
        if (open == barMenus[size_t(which)])
            break;
    }
    // Adding 1 or 3 modulo 4 moves right or left and wraps around. For example, Left from File (0)
    // opens Help (3), and Right from Help (3) opens File (0).
    OpenMenuBar((which + (right ? 1 : 3)) % 4);
    return true;
}

// Opens the bar when Alt is pressed and released with nothing in between. Any other key press, a
// mouse press or a window deactivation clears loneAlt, so Alt+key or Alt+click does not open it.
void TfrmKovr::WatchLoneAlt(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        // A key press reaches the field and then each parent: the same Alt may come again.
        loneAlt = key->key() == Qt::Key_Alt &&
                  !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier));
    } else if (e->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Alt && loneAlt) {
            loneAlt = false;
            OpenMenuBar();
        }
    } else {
        loneAlt = false;
    }
}

namespace {

// A menu opened by a key starts on its first item that does something, so
// that Enter acts at once.
void ActivateFirstCommand(QMenu *menu)
{
    // A hidden menu is left as it is.
    if (!menu->isVisible())
        return;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && menu->defaultAction() != a) {
            menu->setActiveAction(a);
            return;
        }
}

} // namespace

// The keyboard's context-menu key opens the page popup for the focused control. For the value box
// it opens at the caret's lower-left corner; for the list it opens at the selected row. Other
// controls get nothing.
void TfrmKovr::ContextMenuKey()
{
    CategoryPage *page = Page(CategoryIndex);
    const QWidget *focus = focusWidget();
    if (focus == page->Edit()) {
        QLineEdit *edit = page->Edit();
        EditRightClick(CategoryIndex,
                       edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()));
        ActivateFirstCommand(pmEditing);
    } else if (focus == page->List()) {
        QTreeView *list = page->List();
        // The row with the focus frame is the one meant, selected or not.
        if (page->SelectedRow() < 0 && list->currentIndex().isValid())
            list->selectionModel()->select(list->currentIndex(),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const int row = page->SelectedRow();
        // With no selected and no current row there is nothing to copy, so no menu opens.
        if (row < 0)
            return;
        const QModelIndex index = page->Model()->index(row, 0);
        list->scrollTo(index);
        const QRect r = list->visualRect(index);
        // The menu opens at the row's bottom, indented by one row height from its left edge.
        ListRightClick(CategoryIndex, list->viewport()->mapToGlobal(QPoint(r.left() + r.height(), r.bottom())));
        ActivateFirstCommand(pmListView);
    }
}

void TfrmKovr::GotoSource(int row)
{
    const int k = CategoryIndex;
    // Pages without goto menus, or a negative row, do nothing.
    if (!HasGotoMenus(CategoryAt(k)) || row < 0)
        return;
    Page(k)->Selector()->setCurrentIndex(row); // recomputes
}

void TfrmKovr::GotoResult(int row)
{
    const int k = CategoryIndex;
    if (!HasGotoMenus(CategoryAt(k)))
        return;
    // SelectAtTop ignores rows outside the list.
    Page(k)->SelectAtTop(row);
}

// Swaps the source unit and the selected result unit. The old source row becomes the selected row
// at the top, and the selected row (or the category's default row when none is selected) becomes
// the source. For example, source 3 with row 7 selected gives source 7 with row 3 selected.
void TfrmKovr::Invert()
{
    const int k = CategoryIndex;
    CategoryPage *page = Page(k);
    const int old = page->Selector()->currentIndex();
    if (old < 0)
        return; // no source unit to give away
    const int now = page->SelectedRow() < 0 ? DefaultRow(CategoryAt(k)) : page->SelectedRow();
    page->SelectAtTop(old);
    // The selector's change signal is blocked so that the swap leads to exactly one Recompute,
    // after both sides are set.
    const QSignalBlocker quiet(page->Selector());
    page->Selector()->setCurrentIndex(now);
    Recompute();
}

void TfrmKovr::FirstAid()
{
    // Refreshes RussianKeyboardLayout before it is read below.
    DetectKeyboardLayouts();
    QString text = QString::fromUtf8(FirstAidShort);
    if (RussianKeyboardLayout)
        text += QString::fromUtf8(FirstAidLong);
    ShowMsgOverForm(this, text, MsgKind::Info);
}

void TfrmKovr::ButtonHelpClick()
{
    const int k = CategoryIndex;
    QToolButton *button = Page(k)->Help();
    QMenu *popup = HelpPopup(k);
    if (popup && button) {
        // The popup anchor is 18 pixels below the button's own y, mapped from the button to global
        // coordinates.
        QPoint anchor = button->mapToGlobal(QPoint(0, button->y() + 18));
        const QScreen *screen = button->screen();
        // Less than 124 pixels between the anchor and the screen's right edge moves the anchor 126
        // pixels right. For example, on a 1920-pixel screen x = 1850 leaves 70, so x becomes 1976.
        if (screen && screen->geometry().width() - anchor.x() < 124)
            anchor.rx() += 126;
        popup->popup(anchor);
        return;
    }
    // The size and mass pages that have no popup show which unit name the ellipsis stands for.
    const char *ditto = nullptr;
    switch (k) {
    case catSizeA:
        ditto = "Дюйм";
        break;
    case catSizeB:
        ditto = "Локоть";
        break;
    case catSizeD:
        ditto = "Миля";
        break;
    case catSizeC:
        ditto = "Фут";
        break;
    case catMassA:
        ditto = "Фунт";
        break;
    default:
        break;
    }
    if (ditto) {
        ShowMsgOverForm(this, QStringLiteral("«…»    означает  “%1”").arg(QString::fromUtf8(ditto)), MsgKind::Info);
    } else if (k == catPiece) {
        ShowMsgOverForm(this, QString::fromUtf8(PieceText), MsgKind::Info);
    } else if (k == catTime || k == catTemp) {
        // The category index itself selects the text viewer's page.
        ShowTextViewer(this, 0, k);
    } else if (k == catComp) {
        ShowNumberSystems(this);
    } else if (k == catPaper) {
        ShowFigure(this, 4);
    }
}

// Jumps to a unit given as a packed UnitRef, ignoring a reference outside the catalogue. It
// switches the category selector, shows the page, then sets the source row with signals blocked so
// that only one Recompute runs.
void TfrmKovr::GoToUnit(int32_t ref)
{
    const UnitRef unit = UnitRef::Unpack(ref);
    if (!IsCategory(unit.Page()) || unit.Row >= RowCount(unit.Page()))
        return;
    CategoryIndex = unit.Category;
    cmbKovrantel->setCurrentIndex(CategoryIndex);
    ViewTabSheet();
    const QSignalBlocker quiet(Page(CategoryIndex)->Selector());
    Page(CategoryIndex)->Selector()->setCurrentIndex(unit.Row);
    Recompute();
}

} // namespace kovr
