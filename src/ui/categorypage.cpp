// One category page: built from the catalogue and its stored state.
#include "ui/categorypage.h"

#include "core/catalogue/catalogue.h"
#include "core/engine/fieldtext.h"
#include "core/engine/numbertext.h"
#include "core/layout/layout.h"
#include "core/text/helpers.h"
#include "core/text/locale.h"
#include "kit/fonts.h"
#include "kit/imagelists.h"
#include "kit/veskcursor.h"
#include "ui/combodraw.h"
#include "ui/mainwindow.h"
#include "ui/resultmodel.h"
#include "ui/unitlistmodel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kovr {

namespace {

// Help buttons: which pages have one, its picture and its hint.
struct HelpButton {
    // Category is matched against the page index given to the constructor; Image goes through
    // MenuImage to become the button's icon.
    int Category;
    int Image;
    const char *Hint; // nullptr: none
};
// One entry per page that gets a help button. The constructor finds its entry with find_if, so a
// page missing from this table gets no help button at all.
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

// Only these pages draw a unit picture beside each name, both in the selector and in the result
// rows. Other pages draw text only, indented 5 pixels instead of 25.
bool ShowsPictures(int category)
{
    return category == catTime || category == catSize || category == catArea || category == catMass ||
           category == catBulk || category == catSpeed;
}

// Turns a UTF-8 phrase from the table into tooltip text through HintTextLower.
QString HintOf(const char *phrase)
{
    return HintTextLower(QString::fromUtf8(phrase));
}

} // namespace

// Builds an info row (value box, unit selector, optional help button) above the result list. It
// then fills the selector and the list from the same LayoutPage output and restores the stored
// value, source unit and result-column width. The selector's change signal is connected only after
// the stored unit is set, so restoring it does not fire SourceChanged.
CategoryPage::CategoryPage(int k, const tPageSettings &storedState, bool striped, QWidget *parent)
    : QWidget(parent), category(k), stored(storedState)
{
    // The catalogue key names every child widget: for a key K the page is Panel_K, the box edK,
    // the selector cmbK, the list lv_K.
    const QString key = QString::fromLatin1(CategoryInfoOf(CategoryAt(k)).Key);
    setObjectName(u"Panel_"_qs + key);
    SetCursorSlot(this, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *info = new QWidget(this);
    info->setObjectName(u"pnl"_qs + key + u"_Info"_qs);
    info->setFixedHeight(26);
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    edit = new QLineEdit(info);
    edit->setObjectName(u"ed"_qs + key);
    QFont editFont(QStringLiteral("Tahoma"));
    editFont.setPixelSize(15);
    edit->setFont(editFont);
    edit->setFixedWidth(121);
    // Text comes in only through the key filter and the paste menu.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setDragEnabled(false);
    edit->setMouseTracking(true);
    // The hint shows the caption as stored, with its mark; the name as the selector shows it.
    edit->setAccessibleName(u"значение “%1” для преобразования"_qs.arg(ShownCategoryCaption(k)));
    row->addWidget(edit);
    row->addSpacing(7);

    const bool pictures = ShowsPictures(k);
    QFont selectorFont = SelectorFont();
    // The selector paints its own items. Each gets a highlight or tooltip-base fill; on picture
    // pages a 16-pixel picture sits 2 pixels in, read from the packed UnitRef in Qt::UserRole;
    // then the name follows.
    combo = new TOwnerDrawCombo(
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
    row->addWidget(combo, 1);

    // The if-with-initializer builds the help panel only when HelpButtons has an entry for this
    // page.
    if (const auto button = std::find_if(std::begin(HelpButtons), std::end(HelpButtons),
                                         [k](const HelpButton &b) { return b.Category == k; });
        button != std::end(HelpButtons)) {
        auto *helpPanel = new QWidget(info);
        helpPanel->setObjectName(u"pnl"_qs + key + u"_Help"_qs);
        helpPanel->setFixedWidth(30);
        help = new QToolButton(helpPanel);
        help->setObjectName(u"btn"_qs + key + u"_Help"_qs);
        help->setAutoRaise(true);
        help->setGeometry(5, 2, 23, 22);
        help->setIcon(MenuImage(button->Image));
        // The computer page's hint is fixed here, whatever its table entry holds. A table entry
        // with no hint gets an accessible name instead of a tooltip.
        if (k == catComp)
            help->setToolTip(HintToolTip(u" компьютерные системы счисления |"_qs));
        else if (button->Hint)
            help->setToolTip(HintToolTip(HintOf(button->Hint)));
        else
            help->setAccessibleName(QStringLiteral("Помощь"));
        SetCursorSlot(help, 2);
        connect(help, &QToolButton::clicked, this, &CategoryPage::HelpClicked);
        row->addWidget(helpPanel);
    }
    column->addWidget(info);

    list = new QTreeView(this);
    list->setObjectName(u"lv_"_qs + key);
    list->setAccessibleName(ShownCategoryCaption(k));
    // The model is parented to the list, so it is destroyed with it.
    model = new ResultModel(list);
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    list->setIconSize(QSize(16, 16));
    SetCursorSlot(list, 1);
    column->addWidget(list, 1);

    // Rows: the names laid out in the selector's font.
    const QFontMetrics metrics(selectorFont);
    // LayoutPage receives a pixel-width measure in the selector's font, so the laid-out texts are
    // fitted to that font.
    const auto laidOut =
        LayoutPage(CategoryAt(k), [&metrics](const QString &s) { return metrics.horizontalAdvance(s); });
    // Item i of the selector and row i of the list carry the same packed UnitRef, so a row number
    // means the same unit in both. Invert and GotoSource rely on that.
    std::vector<UnitListModel::Item> units(laidOut.size());
    std::vector<ResultModel::Row> rows(laidOut.size());
    for (size_t i = 0; i < laidOut.size(); ++i) {
        const UnitRef ref = UnitRef::Of(CategoryAt(k), int(i));
        units[i] = {laidOut[i].Selector, ref.Pack()};
        rows[i].Caption = laidOut[i].Caption;
        rows[i].FullName = laidOut[i].Full;
        rows[i].Data = ref.Pack();
        // Pictures are attached only on picture pages, matching what the selector's painter draws.
        if (pictures && ref.Image != NoImage)
            rows[i].Picture = MenuImage(ref.Image);
    }
    combo->setModel(new UnitListModel(std::move(units), combo));
    model->SetRows(std::move(rows));
    model->SetStriped(striped);

    // The value is written with the system decimal separator; FillRecord reads it back with the
    // same separator.
    edit->setText(ShortestNumberText(stored.LastValue, SystemSeparators().Decimal));
    // A stored index at or beyond RowCount leaves the selector without a current unit (-1). This
    // also catches the 65535 that FillRecord stores for -1.
    combo->setCurrentIndex(stored.SourceUnit < RowCount(CategoryAt(k)) ? stored.SourceUnit : -1);
    connect(combo, &QComboBox::currentIndexChanged, this, &CategoryPage::SourceChanged);

    QHeaderView *header = list->header();
    // The list's own font: its look-alike fits "Результат конвертирования" into the default 161 pixels.
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPixelSize(12);
    header->setFont(listFont);
    header->setMinimumSectionSize(22);
    header->setStretchLastSection(false);
    // Column 0 takes all spare width, and column 1 keeps a user-set width. That width is restored
    // here and saved again by FillRecord.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->resizeSection(1, stored.ResultColumnWidth);
}

// With single selection at most one row is selected; -1 means none.
int CategoryPage::SelectedRow() const
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Out-of-range rows, including -1 from SelectedRow, are ignored.
void CategoryPage::SelectAtTop(int row)
{
    const int n = model->rowCount();
    if (row < 0 || row >= n)
        return;
    // Scrolling to the end first leaves the row at the top when the list is long enough.
    list->scrollTo(model->index(n - 1, 0));
    list->setCurrentIndex(model->index(row, 0));
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtTop);
}

// Falls back to the stored row when nothing is selected, then clamps it into the list. For
// example, a stored row 40 in a 30-row list selects row 29. An empty list is left alone.
void CategoryPage::ShowSelection()
{
    const int n = model->rowCount();
    const int r = SelectedRow() >= 0 ? SelectedRow() : stored.SelectedRow;
    if (n > 0)
        SelectAtTop(std::clamp(r, 0, n - 1));
}

void CategoryPage::SetStriped(bool on)
{
    model->SetStriped(on);
    // Repaints the visible rows so the new striping shows at once.
    list->viewport()->update();
}

// RecomputeCategory fills cells from the current source unit, and the model is updated only when
// it returns true. On any exception every row shows the overflow text flagged true, and the
// exception is then passed on to the caller.
void CategoryPage::Recompute(double input, const FormatSettings &settings, TemperatureState &temperature)
{
    try {
        if (RecomputeCategory(CategoryAt(category), combo->currentIndex(), input, settings, temperature, cells))
            model->SetResults(cells);
    } catch (...) {
        cells.assign(size_t(model->rowCount()), ResultCell{QString::fromUtf16(OverflowText), true});
        model->SetResults(cells);
        throw;
    }
}

// Saves the page's state into block. Text that does not read as a number saves 0. A selector with
// no current unit (-1) is saved as 65535 by the uint16_t cast.
void CategoryPage::FillRecord(tPageSettings &block) const
{
    block.LastValue = ReadNumberText(edit->text(), SystemSeparators().Decimal).value_or(0);
    block.SourceUnit = uint16_t(combo->currentIndex());
    block.ResultColumnWidth = uint16_t(list->header()->sectionSize(1));
    // A page never shown this run has no selection: its stored row stays.
    block.SelectedRow = uint16_t(SelectedRow() >= 0 ? SelectedRow() : stored.SelectedRow);
}

} // namespace kovr
