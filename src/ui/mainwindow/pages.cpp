// Page construction and switching.
#include "core/catalogue/catalogue.h"
#include "core/engine/fieldtext.h"
#include "core/engine/format.h"
#include "core/engine/numbertext.h"
#include "core/layout/layout.h"
#include "core/text/helpers.h"
#include "core/text/locale.h"
#include "kit/accessibility.h"
#include "kit/application.h"
#include "kit/combodraw.h"
#include "kit/fonts.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/veskcursor.h"
#include "kit/veskwindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"
#include "ui/pages/unitlistmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace kovr {

namespace {

const Category BuildOrder[CategoryCount] = {Category::Temp,  Category::Graph, Category::Money, Category::Sound,
                                            Category::Comp,  Category::Time,  Category::Size,  Category::SizeA,
                                            Category::SizeB, Category::SizeC, Category::SizeD, Category::Area,
                                            Category::Paper, Category::Piece, Category::Mass,  Category::MassA,
                                            Category::Mass0, Category::Bulk,  Category::Speed, Category::Angle};

QWidget *Spacer(QWidget *parent, int width, int height)
{
    auto *w = new QWidget(parent);
    if (width)
        w->setFixedWidth(width);
    if (height)
        w->setFixedHeight(height);
    return w;
}

QFrame *Bevel(QWidget *parent, int height)
{
    QFrame *line = look::Bevel(parent, "", QRect(), true);
    line->setFixedHeight(height);
    return line;
}

} // namespace

void TfrmKovr::BuildFrame()
{
    QWidget *root = Client();
    root->setObjectName(QStringLiteral("pnlGeneralPanel"));
    auto *outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // "Инструменты" and "Помощь" stand in a bar of their own at the row's right end.
    auto *menuLine = new QWidget(root);
    menuLine->setObjectName(QStringLiteral("pnlMainMenu"));
    menuRow = new QHBoxLayout(menuLine);
    menuRow->setContentsMargins(0, 0, 0, 0);
    menuRow->setSpacing(0);
    mainMenu = new QMenuBar(menuLine);
    mainMenu->setObjectName(QStringLiteral("MainMenu"));
    menuRow->addWidget(mainMenu, 1);
    outer->addWidget(menuLine);
    outer->addWidget(Bevel(root, 1));
    outer->addWidget(Spacer(root, 0, 5));

    auto *middle = new QHBoxLayout();
    middle->setContentsMargins(5, 0, 5, 0);
    auto *column = new QVBoxLayout();
    column->setSpacing(0);
    auto *info = new QWidget(root);
    info->setObjectName(QStringLiteral("pnlKovrantelInfo"));
    info->setFixedHeight(33);
    auto *infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    infoRow->setSpacing(0);
    auto *label = new QLabel(QStringLiteral("Конвертор для\nединицы измерения"), info);
    label->setObjectName(QStringLiteral("lblKovrantel"));
    QPalette maroon = label->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(maroon);
    infoRow->addWidget(label);
    infoRow->addWidget(Spacer(info, 13, 0));

    QFont captionFont(QStringLiteral("Times New Roman"));
    captionFont.setPixelSize(19);
    auto *selector = new TOwnerDrawCombo(
        [captionFont](QPainter *p, const QRect &r, const QModelIndex &index, bool selected) {
            p->fillRect(r, selected ? QApplication::palette().color(QPalette::Highlight)
                                    : look::ToColor(textcolours::CategoryGround));
            p->setFont(captionFont);
            const CategoryRef ref = CategoryRef::Unpack(index.data(Qt::UserRole).toInt());
            DrawCategoryItem(p, r, index.data(Qt::DisplayRole).toString(), ref.Mark, Qt::white, selected);
        },
        23, info);
    selector->setObjectName(QStringLiteral("cmbKovrantel"));
    selector->setFont(captionFont);
    selector->setMaxVisibleItems(10);
    // Reached by Tab, the only way to change the category without the
    // mouse; a click still leaves the focus where it was.
    selector->setFocusPolicy(Qt::TabFocus);
    selector->setMinimumHeight(27);
    // At the window's least width the label keeps its whole text and the
    // selector gives way: its items are drawn clipped, as when it was narrow.
    selector->setMinimumContentsLength(3);
    SetCursorSlot(selector, CursorSlot::Hand3D);
    cmbKovrantel = selector;
    selector->setAccessibleName(label->text().simplified());
    // Its captions carry layout marks ("*", "^") that are never drawn.
    ReadItemsAsShown(selector);
    label->setBuddy(selector); // a selector is labelled by its relation to the label
    infoRow->addWidget(selector, 1);
    column->addWidget(info);
    column->addWidget(Bevel(root, 2));
    column->addWidget(Spacer(root, 0, 5));
    PanelPageControl = new QStackedWidget(root);
    PanelPageControl->setObjectName(QStringLiteral("PanelPageControl"));
    column->addWidget(PanelPageControl, 1);
    middle->addLayout(column, 1);
    outer->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch();
    auto *grip = new QSizeGrip(root);
    grip->setObjectName(QStringLiteral("pnlResize"));
    grip->setFixedSize(8, 8);
    bottom->addWidget(grip);
    auto *bottomPanel = new QWidget(root);
    bottomPanel->setObjectName(QStringLiteral("pnlNull_Buttom"));
    bottomPanel->setFixedHeight(8);
    bottomPanel->setLayout(bottom);
    outer->addWidget(bottomPanel);
    for (QWidget *w : {static_cast<QWidget *>(this), root, info})
        SetCursorSlot(w, CursorSlot::Arrow3D);
}

void TfrmKovr::BuildPages()
{
    auto *categories = new QStandardItemModel(cmbKovrantel);
    for (const Category k : AllCategories) {
        auto *item = new QStandardItem(QString::fromUtf8(kovr::Caption(k)));
        item->setData(CategoryRef::Of(k).Pack(), Qt::UserRole);
        item->setData(ShownCategoryCaption(k), Qt::AccessibleTextRole);
        categories->appendRow(item);
    }
    cmbKovrantel->setModel(categories);
    cmbKovrantel->setCurrentIndex(Index(ShownCategory));
    connect(cmbKovrantel, &QComboBox::activated, this, [this](int index) { SelectCategory(CategoryAt(index)); });
    // Only the page shown at start is built now; the others follow while the
    // program is idle (BuildPagesWhenIdle), or at once when first asked for.
    Page(ShownCategory);
}

CategoryPage *TfrmKovr::Page(Category k)
{
    if (!pages[size_t(Index(k))])
        BuildPage(k);
    return pages[size_t(Index(k))];
}

// Each page waits on a timer, not a queued call: between timers the event
// loop blocks, which sends what was drawn to the X server. A chain of queued
// calls kept the first frame in the client's buffer until the last page was
// built.
void TfrmKovr::BuildPagesWhenIdle(int afterMs)
{
    QTimer::singleShot(afterMs, this, [this] {
        if (closing)
            return;
        for (const Category k : BuildOrder)
            if (!pages[size_t(Index(k))]) {
                BuildPage(k);
                BuildPagesWhenIdle(1);
                return;
            }
    });
}

void TfrmKovr::BuildPage(Category k)
{
    // The stored value is written as number text that reads back, so the
    // field needs no check; the shared input value is read at the switch.
    auto *page = new CategoryPage(k, Record.Pages[size_t(Index(k))], Working.StripedRows, PanelPageControl);
    pages[size_t(Index(k))] = page;
    connect(page, &CategoryPage::SourceChanged, this, [this] { Recompute(); });
    connect(page, &CategoryPage::HelpClicked, this, &TfrmKovr::ButtonHelpClick);
    connect(page, &CategoryPage::InputChanged, this, &TfrmKovr::InputChange);
    connect(page, &CategoryPage::PasteMenuWanted, this, [this](const QPoint &at) { pmEditing->popup(at); });
    connect(page, &CategoryPage::CopyMenuWanted, this, &TfrmKovr::ShowCopyMenu);
    connect(page, &CategoryPage::CopyWanted, this,
            [](const QString &value) { QGuiApplication::clipboard()->setText(value); });
    // Adding a page lowers it beneath the shown one, which repaints the
    // area the new page covers even while it is hidden: with no area yet,
    // a page built while idle repaints nothing. The stack sizes it later.
    page->resize(0, 0);
    PanelPageControl->addWidget(page);
    NameControlsByHints(page);
    if (QMenu *popup = HelpPopup(k); popup && page->Help())
        AttachPopup(page->Help(), popup);
}

QMenu *TfrmKovr::HelpPopup(Category k) const
{
    return k == Category::Size ? pmSize : k == Category::Bulk ? pmBulk : k == Category::Angle ? pmAngle : nullptr;
}

void TfrmKovr::SelectCategory(Category category)
{
    if (!IsCategory(category))
        return;
    ShownCategory = category;
    cmbKovrantel->setCurrentIndex(Index(category));
    ViewTabSheet();
    FocusInput();
}

void TfrmKovr::SetupGotoMenus()
{
    const Category k = ShownCategory;
    const bool enabled = HasGotoMenus(k);
    mnGoto_Source->setEnabled(enabled);
    mnGoto_Result->setEnabled(enabled);
    if (!enabled)
        return;
    // The gram's page has no factor-one default row: its kilogram is the base.
    const int base = CategoryInfoOf(k).BaseRow;
    srcBase->setData(base);
    rstBase->setData(base);
    for (int g = 0; g < NotationGroupCount; ++g) {
        const int first = FirstRowOfGroup(k, NotationGroup(g));
        for (QAction *item : {srcGroups[size_t(g)], rstGroups[size_t(g)]}) {
            item->setVisible(first >= 0);
            item->setData(first);
        }
    }
}

void TfrmKovr::ViewTabSheet()
{
    const Category k = ShownCategory;
    CategoryPage *page = Page(k);
    SetupGotoMenus();
    PanelPageControl->setCurrentWidget(page);
    if (k == Category::Temp)
        page->Edit()->selectAll();
    page->ShowSelection();
    InputValue = page->Value();
    FocusInput();
    Recompute();
}

void TfrmKovr::Recompute()
{
    if (!MainWindowReady)
        return;
    // Errors are handled here: none may cross the signal that asked for the recompute.
    try {
        ComputeShownPage();
    } catch (...) {
        TKovrApplication::HandleException(std::current_exception());
    }
}

void TfrmKovr::ComputeShownPage()
{
    if (!IsCategory(ShownCategory))
        return;
    FormatSettings settings;
    settings.Digits = Working.Digits;
    settings.ThousandsGrouping = Working.ThousandsGrouping;
    settings.Sep = SystemSeparators();
    Page(ShownCategory)->Recompute(InputValue, settings, temperature);
}

void TfrmKovr::RefreshStripes()
{
    // Every page built so far takes the switch; one built later reads it when built.
    for (CategoryPage *page : pages)
        if (page)
            page->SetStriped(Working.StripedRows);
}

void TfrmKovr::FocusInput()
{
    if (MainWindowReady)
        FocusField();
}

void TfrmKovr::FocusField()
{
    QLineEdit *edit = Page(ShownCategory)->Edit();
    edit->selectAll();
    edit->setFocus();
}

} // namespace kovr
