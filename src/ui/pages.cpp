// Page construction and switching.
#include "catalogue/catalogue.h"
#include "engine/fieldtext.h"
#include "engine/format.h"
#include "engine/numbertext.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/imagelists.h"
#include "kit/veskcursor.h"
#include "layout/layout.h"
#include "text/helpers.h"
#include "text/locale.h"
#include "ui/combodraw.h"
#include "ui/mainwindow.h"
#include "ui/resultmodel.h"
#include "ui/unitlistmodel.h"

#include <QApplication>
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
#include <QToolButton>
#include <QTreeView>

namespace kovr {

namespace {

// Help buttons: which pages have one, its picture and its hint.
struct HelpButton {
    int Category;
    int Image;
    const char *Hint; // nullptr: none
};
const HelpButton HelpButtons[] = {
    {catTemp, 9, "Условные обозначения"},
    {catComp, 9, nullptr},
    {catTime, 9, "месяцы древнерусского календаря"},
    {catSize, 9, nullptr},
    {catSizeA, 2, nullptr},
    {catSizeB, 2, nullptr},
    {catSizeC, 2, nullptr},
    {catSizeD, 2, nullptr},
    {catPaper, 9, "Международный стандарт ISO 216"},
    {catPiece, 9, nullptr},
    {catMassA, 2, nullptr},
    {catBulk, 9, nullptr},
    {catAngle, 9, nullptr},
};

const int BuildOrder[CategoryCount] = {catTemp,  catGraph, catMoney, catSound, catComp,  catTime,  catSize,
                                       catSizeA, catSizeB, catSizeC, catSizeD, catArea,  catPaper, catPiece,
                                       catMass,  catMassA, catMass0, catBulk,  catSpeed, catAngle};

bool ShowsPictures(int category)
{
    return category == catTime || category == catSize || category == catArea || category == catMass ||
           category == catBulk || category == catSpeed;
}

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
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setFixedHeight(height);
    return line;
}

QString HintOf(const char *phrase)
{
    return HintTextLower(QString::fromUtf8(phrase));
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
            p->fillRect(r, selected ? QApplication::palette().color(QPalette::Highlight) : QColor(0, 128, 128));
            p->setFont(captionFont);
            const CategoryRef ref = CategoryRef::Unpack(index.data(Qt::UserRole).toInt());
            DrawCategoryItem(p, r, index.data(Qt::DisplayRole).toString(), ref.Mark, Qt::white);
        },
        23, info);
    selector->setObjectName(QStringLiteral("cmbKovrantel"));
    selector->setFont(captionFont);
    selector->setMaxVisibleItems(10);
    selector->setFocusPolicy(Qt::NoFocus);
    selector->setMinimumHeight(27);
    SetCursorSlot(selector, 2);
    cmbKovrantel = selector;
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
        SetCursorSlot(w, 1);
}

void TfrmKovr::BuildPages()
{
    auto *categories = new QStandardItemModel(cmbKovrantel);
    for (int k = 0; k < CategoryCount; ++k) {
        auto *item = new QStandardItem(QString::fromUtf8(CategoryCaptions[k]));
        item->setData(CategoryRef::Of(k).Pack(), Qt::UserRole);
        categories->appendRow(item);
    }
    cmbKovrantel->setModel(categories);
    cmbKovrantel->setCurrentIndex(CategoryIndex);

    for (int k : BuildOrder)
        BuildPage(k);
    connect(cmbKovrantel, &QComboBox::activated, this, [this](int index) { SelectCategory(index); });
}

void TfrmKovr::BuildPage(int k)
{
    Page &page = pages[size_t(k)];
    const QString key = QString::fromLatin1(Category(k).Key);
    page.Panel = new QWidget(PanelPageControl);
    page.Panel->setObjectName(u"Panel_"_qs + key);
    SetCursorSlot(page.Panel, 1);
    auto *column = new QVBoxLayout(page.Panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *info = new QWidget(page.Panel);
    info->setObjectName(u"pnl"_qs + key + u"_Info"_qs);
    info->setFixedHeight(26);
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    page.Edit = new QLineEdit(info);
    page.Edit->setObjectName(u"ed"_qs + key);
    QFont editFont(QStringLiteral("Tahoma"));
    editFont.setPixelSize(15);
    page.Edit->setFont(editFont);
    page.Edit->setFixedWidth(121);
    // Text comes in only through the key filter and the paste menu.
    page.Edit->setContextMenuPolicy(Qt::NoContextMenu);
    page.Edit->setAcceptDrops(false);
    page.Edit->setDragEnabled(false);
    page.Edit->setMouseTracking(true);
    page.Edit->setAccessibleName(HintToolTip(FieldHint(k)).simplified());
    page.Edit->installEventFilter(this);
    row->addWidget(page.Edit);
    row->addSpacing(7);

    const bool pictures = ShowsPictures(k);
    QFont selectorFont = SelectorFont();
    auto *combo = new TOwnerDrawCombo(
        [pictures, selectorFont](QPainter *p, const QRect &r, const QModelIndex &index, bool selected) {
            const QPalette palette = QApplication::palette();
            p->fillRect(r, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::ToolTipBase));
            p->setFont(selectorFont);
            p->setPen(selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::black));
            int left = 5;
            if (pictures) {
                const UnitRef ref = UnitRef::Unpack(index.data(Qt::UserRole).toInt());
                if (ref.Image != NoImage)
                    MenuImage(ref.Image).paint(p, QRect(r.left() + 2, r.top() + (r.height() - 16) / 2, 16, 16));
                left = 25;
            }
            p->drawText(r.adjusted(left, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                        index.data(Qt::DisplayRole).toString());
        },
        18, info);
    combo->setObjectName(u"cmb"_qs + key);
    combo->setFont(selectorFont);
    combo->setMaxVisibleItems(11);
    combo->setToolTip(HintToolTip(u" наименование единицы измерения |"_qs));
    SetCursorSlot(combo, 2);
    page.Combo = combo;
    row->addWidget(combo, 1);

    if (const auto help = std::find_if(std::begin(HelpButtons), std::end(HelpButtons),
                                       [k](const HelpButton &b) { return b.Category == k; });
        help != std::end(HelpButtons)) {
        auto *helpPanel = new QWidget(info);
        helpPanel->setObjectName(u"pnl"_qs + key + u"_Help"_qs);
        helpPanel->setFixedWidth(30);
        page.Help = new QToolButton(helpPanel);
        page.Help->setObjectName(u"btn"_qs + key + u"_Help"_qs);
        page.Help->setAutoRaise(true);
        page.Help->setGeometry(5, 2, 23, 22);
        page.Help->setIcon(MenuImage(help->Image));
        if (k == catComp)
            page.Help->setToolTip(HintToolTip(u" компьютерные системы счисления |"_qs));
        else if (help->Hint)
            page.Help->setToolTip(HintToolTip(HintOf(help->Hint)));
        else
            page.Help->setAccessibleName(QStringLiteral("Помощь"));
        SetCursorSlot(page.Help, 2);
        connect(page.Help, &QToolButton::clicked, this, &TfrmKovr::ButtonHelpClick);
        row->addWidget(helpPanel);
    }
    column->addWidget(info);

    page.List = new QTreeView(page.Panel);
    page.List->setObjectName(u"lv_"_qs + key);
    page.Model = new ResultModel(page.List);
    page.List->setModel(page.Model);
    page.List->setRootIsDecorated(false);
    page.List->setUniformRowHeights(true);
    page.List->setItemsExpandable(false);
    page.List->setSelectionBehavior(QAbstractItemView::SelectRows);
    page.List->setSelectionMode(QAbstractItemView::SingleSelection);
    page.List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    page.List->setContextMenuPolicy(Qt::NoContextMenu);
    page.List->setIconSize(QSize(16, 16));
    page.List->viewport()->installEventFilter(this);
    SetCursorSlot(page.List, 1);
    column->addWidget(page.List, 1);

    // Rows: the names laid out in the selector's font.
    const QFontMetrics metrics(selectorFont);
    const auto laidOut = LayoutPage(k, [&metrics](const QString &s) { return metrics.horizontalAdvance(s); });
    std::vector<UnitListModel::Item> units(laidOut.size());
    std::vector<ResultModel::Row> rows(laidOut.size());
    for (size_t i = 0; i < laidOut.size(); ++i) {
        const UnitRef ref = UnitRef::Of(k, int(i));
        units[i] = {laidOut[i].Selector, ref.Pack()};
        rows[i].Caption = laidOut[i].Caption;
        rows[i].Data = ref.Pack();
        if (pictures && ref.Image != NoImage)
            rows[i].Picture = MenuImage(ref.Image);
    }
    combo->setModel(new UnitListModel(std::move(units), combo));
    page.Model->SetRows(std::move(rows));
    page.Model->SetStriped(Working.StripedRows);

    const tPageSettings &stored = Record.Pages[size_t(k)];
    page.Edit->setText(ShortestNumberText(stored.LastValue, SystemSeparators().Decimal));
    EditChange(k);
    combo->setCurrentIndex(stored.SourceUnit < RowCount(k) ? stored.SourceUnit : -1);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    connect(page.Edit, &QLineEdit::textChanged, this, [this, k] { EditChange(k); });

    QHeaderView *header = page.List->header();
    // The list's own font: its look-alike fits "Результат конвертирования" into the default 161 pixels.
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPixelSize(12);
    header->setFont(listFont);
    header->setMinimumSectionSize(22);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->resizeSection(1, stored.ResultColumnWidth);
    PanelPageControl->addWidget(page.Panel);
}

void TfrmKovr::SelectCategory(int category)
{
    if (category < 0 || category >= CategoryCount)
        return;
    CategoryIndex = category;
    cmbKovrantel->setCurrentIndex(category);
    ViewTabSheet();
    FocusInput();
}

void TfrmKovr::SetupGotoMenus()
{
    const int k = CategoryIndex;
    const bool enabled = k != catSound && k != catPaper && k != catPiece && k != catTemp;
    mnGoto_Source->setEnabled(enabled);
    mnGoto_Result->setEnabled(enabled);
    if (!enabled)
        return;
    // The gram's page has no factor-one default row: its kilogram is the base.
    const int base = Category(k).BaseRow;
    srcBase->setData(base);
    rstBase->setData(base);
    for (int g = 0; g < NotationGroupCount; ++g) {
        const int first = FirstRowOfGroup(k, g);
        for (QAction *item : {srcGroups[size_t(g)], rstGroups[size_t(g)]}) {
            item->setVisible(first >= 0);
            item->setData(first);
        }
    }
}

void TfrmKovr::ViewTabSheet()
{
    const int k = CategoryIndex;
    Page &page = pages[size_t(k)];
    SetupGotoMenus();
    PanelPageControl->setCurrentWidget(page.Panel);
    if (k == catTemp)
        page.Edit->selectAll();
    // The selected row is brought to the top: scroll to the end first, then back.
    const int n = page.Model->rowCount();
    const QModelIndexList selected = page.List->selectionModel()->selectedRows();
    int r = selected.isEmpty() ? -1 : selected.first().row();
    if (r < 0)
        r = Record.Pages[size_t(k)].SelectedRow;
    if (n > 0)
        SelectAtTop(page, std::clamp(r, 0, n - 1));
    InputValue = ReadNumberText(page.Edit->text(), SystemSeparators().Decimal).value_or(0);
    FocusInput();
    Recompute();
}

void TfrmKovr::Recompute()
{
    if (!MainWindowReady)
        return;
    const int k = CategoryIndex;
    if (k < 0 || k >= CategoryCount)
        return;
    const Page &page = pages[size_t(k)];
    FormatSettings settings;
    settings.Digits = Working.Digits;
    settings.ThousandsGrouping = Working.ThousandsGrouping;
    settings.Sep = SystemSeparators();
    // Errors are handled here: none may cross the signal that asked for the recompute.
    try {
        if (RecomputeCategory(k, page.Combo->currentIndex(), InputValue, settings, temperature, cells))
            page.Model->SetResults(cells);
    } catch (...) {
        // No row may keep an old result under a unit that can no longer be computed.
        cells.assign(size_t(page.Model->rowCount()), ResultCell{QString::fromUtf16(OverflowText), true});
        page.Model->SetResults(cells);
        TKovrApplication::HandleException(std::current_exception());
    }
}

void TfrmKovr::RefreshCurrentList()
{
    const Page &page = pages[size_t(CategoryIndex)];
    page.Model->SetStriped(Working.StripedRows);
    page.List->viewport()->update();
}

void TfrmKovr::FocusInput()
{
    if (!MainWindowReady)
        return;
    QLineEdit *edit = pages[size_t(CategoryIndex)].Edit;
    edit->selectAll();
    edit->setFocus();
}

} // namespace kovr
