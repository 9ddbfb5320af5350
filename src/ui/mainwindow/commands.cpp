// Menus and the commands behind them.
#include "buildsettings.h"
#include "core/catalogue/catalogue.h"
#include "kit/imagelists.h"
#include "kit/launcher.h"
#include "kit/messages.h"
#include "kit/popuppainter.h"
#include "kit/splash.h"
#include "kit/systemhelpers.h"
#include "kit/veskmenus.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/toolwindows.h"
#include "ui/options/options.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"
#include "ui/reference/champagne.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"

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

QAction *Item(QMenu *menu, const char *name, const char *caption, ImageId image = ImageId::None,
              const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (image != ImageId::None)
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

// An item of a menu: its action's name, caption, picture and keys, and what it
// does; an item with no caption is a separator of that name.
struct MenuItem {
    const char *Name;
    const char *Caption = nullptr;
    ImageId Image = ImageId::None;
    QKeySequence Keys = {};
    std::function<void()> Run = {};
};

void AddItems(QMenu *menu, QObject *context, std::initializer_list<MenuItem> items)
{
    for (const MenuItem &item : items) {
        if (!item.Caption) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.Name));
            continue;
        }
        QAction *a = Item(menu, item.Name, item.Caption, item.Image, item.Keys);
        if (item.Run)
            QObject::connect(a, &QAction::triggered, context, item.Run);
    }
}

// A popup menu of the window, opened by the code.
QMenu *Popup(QWidget *window, const char *name, std::initializer_list<MenuItem> items)
{
    auto *menu = new QMenu(window);
    menu->setObjectName(QString::fromLatin1(name));
    AddItems(menu, window, items);
    return menu;
}

const char FirstAidShort[] =
    "• Чтобы скопировать данные (из выделенной строки)\r   в буфер обмена, нажмите правую кнопку мыши\r"
    "   или клавишу меню (Shift+F10); значение строки\r   копирует и Ctrl+C\r\r"
    "• Чтобы поместить скопированный результат в поле\r   ввода значения: нажмите правую кнопку мыши,\r"
    "   клавишу меню (Shift+F10), Ctrl+V или Shift+Insert;\r   Ctrl+A выделяет всё поле";
const char FirstAidLong[] = "\r\rДля быстрого поиска:\r• установите фокус на “объект” и нажмите на символ(ы).";

const char PieceText[] =
    "• В современном русском языке сохранилось много выражений,\r   где число «масса» используется в значении "
    "“очень много”:\r   “масса дел”,  “масса людей”,  “масса вопросов” и т. п.\r\r• 1728 — натуральное число между "
    "1727 и 1729.\r   В математике:\t\t\t1728 = 12^3\r\t1728 = 6^3 + 8^3 + 10^3\t1728 = 3^3 x 4^3\r\t1728 = 24^2 + "
    "24^2 + 24^2\t1728 = 2^3 x 6^3\r   Также две части числа 1728 — 17 и 28 можно представить\r   в виде сумм первых "
    "простых чисел:\r\t17 = 2 + 3 + 5 + 7\t\t28 = 2 + 3 + 5 + 7 + 11";

// Hands the events of what it watches to a function.
class EventTap : public QObject {
public:
    EventTap(QObject *parent, std::function<bool(QObject *, QEvent *)> tap) : QObject(parent), tap(std::move(tap)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return tap(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> tap;
};

} // namespace

void TfrmKovr::BuildMenus()
{
    QMenu *file = BuildFileMenu();
    QMenu *go = BuildGotoMenu();
    QMenu *tools = BuildToolsMenu();
    QMenu *help = BuildHelpMenu();
    barMenus = {file, go, tools, help};
    for (QMenu *menu : barMenus)
        addActions(menu->actions()); // shortcuts work while the menus are closed
    PaintMenuBar();
    BuildMenuBarKeys();
    BuildPopupMenus();
}

QMenu *TfrmKovr::BuildFileMenu()
{
    QMenu *file = Submenu(mainMenu, "mnFile", "Файл");
    AddItems(file, this,
             {
                 {"mnExit", "Закрыть программу и “Выйти”", ImageId::Door, QKeySequence(Qt::ALT | Qt::Key_F4),
                  [this] { close(); }},
             });
    return file;
}

QMenu *TfrmKovr::BuildGotoMenu()
{
    QMenu *go = Submenu(mainMenu, "mnGoto", "Перейти к ...");
    AddItems(
        go, this,
        {
            {"mnGoto_Search", "Найденной единице измерения", ImageId::Magnifier, QKeySequence(Qt::CTRL | Qt::Key_F),
             [this] {
                 if (ShowSearch(this, *search, ComboSearchSource([this](Category k) { return Page(k)->Selector(); })))
                     search->ShowResults();
             }},
            {"mnGoto_Separator"},
        });
    mnGoto_Source = go->addMenu(MenuImage(ImageId::ArrowToSelector), QStringLiteral("Исходным единицам измерения"));
    mnGoto_Source->setObjectName(QStringLiteral("mnGoto_Source"));
    mnGoto_Result = go->addMenu(MenuImage(ImageId::ArrowToList), QStringLiteral("Единицам измерения результата"));
    mnGoto_Result->setObjectName(QStringLiteral("mnGoto_Result"));
    srcBase = Item(mnGoto_Source, "mnGoto_Src_Base", "На базовую единицу измерения", ImageId::House);
    rstBase = Item(mnGoto_Result, "mnGoto_Rst_Base", "На базовую единицу измерения", ImageId::House);
    for (int g = 0; g < NotationGroupCount; ++g) {
        const QString code = QString::fromLatin1(NotationGroups[g].MenuCode);
        const QByteArray name = QString::fromUtf8(NotationGroups[g].Name).toUtf8();
        srcGroups[size_t(g)] = Item(mnGoto_Source, ("mnGoto_Src_" + code).toLatin1().constData(), name.constData(),
                                    NotationGroups[g].Image);
        rstGroups[size_t(g)] = Item(mnGoto_Result, ("mnGoto_Rst_" + code).toLatin1().constData(), name.constData(),
                                    NotationGroups[g].Image);
    }
    connect(mnGoto_Source, &QMenu::triggered, this, [this](QAction *a) { GotoSource(a->data().toInt()); });
    connect(mnGoto_Result, &QMenu::triggered, this, [this](QAction *a) { GotoResult(a->data().toInt()); });
    return go;
}

QMenu *TfrmKovr::BuildToolsMenu()
{
    QMenu *tools = Submenu(mainMenu, "mnTools", "Инструменты");
    AddItems(
        tools, this,
        {
            {"mnOptions", "Настройка параметров обработки", ImageId::Gear, QKeySequence(Qt::CTRL | Qt::Key_Space),
             [this] {
                 const OptionsOutcome changed = ShowOptions(this, Working, Record, settingsPath);
                 if (changed.Changes & StripesChanged)
                     RefreshStripes();
                 if (changed.Changes & FormatChanged)
                     Recompute();
             }},
            {"mnToolSeparator0"},
            {"mnInvert", "Инвертировать выбранные единицы", ImageId::UpDownArrows, QKeySequence(Qt::CTRL | Qt::Key_U),
             [this] { Invert(); }},
            {"mnToolSeparator1"},
            {"mnCalculator", "Открыть стандартный калькулятор", ImageId::Calculator, {}, [] { StartCalculator(); }},
            {"mnDivModCalc",
             "Открыть калькулятор целочисленного деления",
             ImageId::Division,
             {},
             [this] { toolWindows->OpenDivModCalc(); }},
            {"mnAngle",
             "Открыть преобразование значений углов",
             ImageId::Division,
             {},
             [this] { toolWindows->OpenAngle(); }},
        });
    return tools;
}

QMenu *TfrmKovr::BuildHelpMenu()
{
    QMenu *help = Submenu(mainMenu, "mnHelp", "Помощь");
    AddItems(
        help, this,
        {
            {"mnFirstAid", "Помощь", ImageId::Lifebuoy, {}, [this] { FirstAid(); }},
            {"mnKeyboard",
             "Сочетания клавиш",
             ImageId::Keyboard,
             {},
             [this] { ShowShortcuts(this, Working.StripedRows); }},
            {"mnInformation", "Источники информации", ImageId::Books, {}, [this] { ShowInformationSources(this); }},
            {"mnPrefix",
             "Приставки СИ",
             ImageId::Document,
             {},
             [this] { ShowTextViewer(this, ViewerTopic::PrefixSI); }},
            {"mnDegrees",
             "Именные названия степеней",
             ImageId::Document,
             {},
             [this] { ShowTextViewer(this, ViewerTopic::NamesOfNumbers); }},
            {"mnNotation",
             "Условные обозначения",
             ImageId::Legend,
             {},
             [this] { ShowNotationLegend(this, Working.StripedRows); }},
            {"mnAbout", "О программе...", ImageId::Information, {}, [] { CallAboutHook(); }},
        });
    return help;
}

void TfrmKovr::PaintMenuBar()
{
    // The shared painter for the bar, then one aqua painter per menu.
    SharedMenuPainter()->HookMenu(mainMenu);
    for (QMenu *menu : barMenus) {
        auto *painter = new TVeskMenuStyle();
        painter->setParent(this);
        painter->SetSelectColor(QColor(0, 255, 255));
        painter->FBackColor = Qt::white;
        painter->FGutterColor = Qt::white;
        painter->FMinWidth = 50;
        painter->HookItemTree(menu);
    }
    rightMenu = RightJustifyMenuItem(mainMenu, barMenus[2]->menuAction());
    menuRow->addWidget(rightMenu);
}

void TfrmKovr::BuildMenuBarKeys()
{
    // Keyboard access to the bars: Left and Right go on across both, from a
    // menu of the bar or from a submenu's item that opens nothing further.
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
    // open any more and the bar has left its key mode (Escape in a menu
    // leaves it there, on the menu's title, as in other programs), the focus
    // goes back to the control that had it.
    for (QMenu *menu : barMenus)
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget() && !MenuBarActive() && qobject_cast<QMenuBar *>(focusWidget()))
                    LeaveMenuBar();
            });
        });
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
}

void TfrmKovr::BuildPopupMenus()
{
    auto *popupPainter = new TPopupPainter();
    popupPainter->setParent(this);
    pmEditing =
        Popup(this, "pmEditing",
              {
                  {"pmPaste", "Поместить число из буфера обмена", ImageId::Clipboard, {}, [this] { PasteClick(); }},
              });
    pmListView =
        Popup(this, "pmListView",
              {
                  {"pmCopying", "Копировать в буфер обмена:"},
                  {"pmCopySeparator"},
                  {"pmCopy_Title",
                   "Наименование еденицы измерения",
                   ImageId::Copy,
                   {},
                   [this] { CopyClick(CopyTarget::Name); }},
                  {"pmCopy_Value", "Результат вычисления", ImageId::Copy, {}, [this] { CopyClick(CopyTarget::Value); }},
              });
    pmListView->setDefaultAction(pmListView->actions().first());
    pmSize = Popup(
        this, "pmSize",
        {
            {"pmSize_Size", "Древнерусские измерения", ImageId::QuestionMark, {}, [this] { ShowFigure(this, 0); }},
            {"pmSize_Length", "Основные первичные меры", ImageId::QuestionMark, {}, [this] { ShowFigure(this, 1); }},
            {"pmSize_Span",
             "Пядевая система",
             ImageId::QuestionMark,
             {},
             [this] { ShowTextViewer(this, ViewerTopic::Span); }},
            {"pmSize_Slavic", "Славянская пядевая система", ImageId::QuestionMark, {}, [this] { ShowFigure(this, 2); }},
        });
    pmBulk = Popup(
        this, "pmBulk",
        {
            {"pmBulk_Litr", "Литр …", ImageId::QuestionMark, {}, [this] { ShowLitre(this); }},
            {"pmBulk_Pot",
             "Разновидности горшков",
             ImageId::QuestionMark,
             {},
             [this] { ShowTextViewer(this, ViewerTopic::Pots); }},
            {"pmBulk_Champagne", "Бутылки для шампанского", ImageId::QuestionMark, {}, [this] { ShowChampagne(this); }},
        });
    pmAngle = Popup(
        this, "pmAngle",
        {
            {"pmAngle_Rose",
             "Роза румбов",
             ImageId::QuestionMark,
             {},
             [] { OpenWebPage(QString::fromUtf8(KOVR_COMPASS_ROSE_PAGE)); }},
            {"pmAngle_Road", "Дорожные знаки 1.13, 1.14", ImageId::QuestionMark, {}, [this] { ShowRoadSlopes(this); }},
        });
    // pmBulk keeps the standard look of a menu with pictures.
    for (QMenu *menu : {pmEditing, pmListView, pmSize, pmAngle})
        menu->setStyle(popupPainter);
}

void TfrmKovr::LeaveMenuBar()
{
    for (QMenuBar *bar : {mainMenu, rightMenu})
        if (bar->activeAction())
            bar->setActiveAction(nullptr);
    // The bar ends its key mode as it loses the focus.
    if (keysFocus && keysFocus->isVisible())
        keysFocus->setFocus(Qt::MenuBarFocusReason);
    else
        FocusField();
}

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
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool right = e->key() == Qt::Key_Right;
    // Left in a submenu closes it, as usual.
    if (!(right || (e->key() == Qt::Key_Left && menu == barMenus[size_t(which)])))
        return false;
    if (const QAction *active = menu->activeAction(); right && active && active->menu() && active->isEnabled())
        return false; // opens the submenu
    for (QMenu *open = menu; open; open = qobject_cast<QMenu *>(open->parentWidget())) {
        open->hide();
        if (open == barMenus[size_t(which)])
            break;
    }
    OpenMenuBar((which + (right ? 1 : 3)) % 4);
    return true;
}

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
    if (!menu->isVisible())
        return;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && menu->defaultAction() != a) {
            menu->setActiveAction(a);
            return;
        }
}

} // namespace

void TfrmKovr::ContextMenuKey()
{
    CategoryPage *page = Page(ShownCategory);
    const QWidget *focus = focusWidget();
    if (focus == page->Edit()) {
        page->FieldMenuKey();
        ActivateFirstCommand(pmEditing);
    } else if (focus == page->List()) {
        page->ListMenuKey();
        ActivateFirstCommand(pmListView);
    }
}

void TfrmKovr::GotoSource(int row)
{
    const Category k = ShownCategory;
    if (!HasGotoMenus(k) || row < 0)
        return;
    Page(k)->Selector()->setCurrentIndex(row); // recomputes
}

void TfrmKovr::GotoResult(int row)
{
    const Category k = ShownCategory;
    if (!HasGotoMenus(k))
        return;
    Page(k)->SelectAtTop(row);
}

void TfrmKovr::Invert()
{
    const Category k = ShownCategory;
    CategoryPage *page = Page(k);
    const int old = page->Selector()->currentIndex();
    if (old < 0)
        return; // no source unit to give away
    const int now = page->SelectedRow() < 0 ? DefaultRow(k) : page->SelectedRow();
    page->SelectAtTop(old);
    const QSignalBlocker quiet(page->Selector());
    page->Selector()->setCurrentIndex(now);
    Recompute();
}

void TfrmKovr::FirstAid()
{
    QString text = QString::fromUtf8(FirstAidShort);
    if (HasRussianKeyboardLayout())
        text += QString::fromUtf8(FirstAidLong);
    ShowMsgOverForm(this, text, MsgKind::Info);
}

void TfrmKovr::ButtonHelpClick()
{
    const Category k = ShownCategory;
    QToolButton *button = Page(k)->Help();
    QMenu *popup = HelpPopup(k);
    if (popup && button) {
        QPoint anchor = button->mapToGlobal(QPoint(0, button->y() + 18));
        const QScreen *screen = button->screen();
        if (screen && screen->geometry().width() - anchor.x() < 124)
            anchor.rx() += 126;
        popup->popup(anchor);
        return;
    }
    const char *ditto = nullptr;
    switch (k) {
    case Category::SizeA:
        ditto = "Дюйм";
        break;
    case Category::SizeB:
        ditto = "Локоть";
        break;
    case Category::SizeD:
        ditto = "Миля";
        break;
    case Category::SizeC:
        ditto = "Фут";
        break;
    case Category::MassA:
        ditto = "Фунт";
        break;
    default:
        break;
    }
    if (ditto) {
        ShowMsgOverForm(this, QStringLiteral("«…»    означает  “%1”").arg(QString::fromUtf8(ditto)), MsgKind::Info);
    } else if (k == Category::Piece) {
        ShowMsgOverForm(this, QString::fromUtf8(PieceText), MsgKind::Info);
    } else if (k == Category::Time || k == Category::Temp) {
        ShowTextViewer(this, k == Category::Time ? ViewerTopic::SlavicMonths : ViewerTopic::Temperature);
    } else if (k == Category::Comp) {
        ShowNumberSystems(this);
    } else if (k == Category::Paper) {
        ShowFigure(this, 4);
    }
}

void TfrmKovr::GoToUnit(int32_t ref)
{
    const UnitRef unit = UnitRef::Unpack(ref);
    if (!IsCategory(unit.Page()) || unit.Row >= RowCount(unit.Page()))
        return;
    ShownCategory = unit.Page();
    cmbKovrantel->setCurrentIndex(Index(ShownCategory));
    ViewTabSheet();
    const QSignalBlocker quiet(Page(ShownCategory)->Selector());
    Page(ShownCategory)->Selector()->setCurrentIndex(unit.Row);
    Recompute();
}

} // namespace kovr
