// One category page: built from the catalogue and its stored state, and the
// input of its field and list.
#include "ui/pages/categorypage.h"

#include "core/catalogue/catalogue.h"
#include "core/engine/fieldtext.h"
#include "core/engine/numbertext.h"
#include "core/layout/layout.h"
#include "core/text/helpers.h"
#include "core/text/locale.h"
#include "kit/combodraw.h"
#include "kit/fonts.h"
#include "kit/imagelists.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/sound.h"
#include "kit/veskcursor.h"
#include "ui/pages/resultmodel.h"
#include "ui/pages/unitlistmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kovr {

namespace {

// Help buttons: which pages have one, its picture and its hint.
struct HelpButton {
    kovr::Category Page;
    ImageId Image;
    const char *Hint; // nullptr: none
};
const HelpButton HelpButtons[] = {
    {Category::Temp, ImageId::QuestionMark, "Условные обозначения"},
    {Category::Comp, ImageId::QuestionMark, nullptr},
    {Category::Time, ImageId::QuestionMark, "месяцы древнерусского календаря"},
    {Category::Size, ImageId::QuestionMark, nullptr},
    {Category::SizeA, ImageId::Lifebuoy, nullptr},
    {Category::SizeB, ImageId::Lifebuoy, nullptr},
    {Category::SizeC, ImageId::Lifebuoy, nullptr},
    {Category::SizeD, ImageId::Lifebuoy, nullptr},
    {Category::Paper, ImageId::QuestionMark, "Международный стандарт ISO 216"},
    {Category::Piece, ImageId::QuestionMark, nullptr},
    {Category::MassA, ImageId::Lifebuoy, nullptr},
    {Category::Bulk, ImageId::QuestionMark, nullptr},
    {Category::Angle, ImageId::QuestionMark, nullptr},
};

bool ShowsPictures(Category category)
{
    return category == Category::Time || category == Category::Size || category == Category::Area ||
           category == Category::Mass || category == Category::Bulk || category == Category::Speed;
}

QString HintOf(const char *phrase)
{
    return HintTextLower(QString::fromUtf8(phrase));
}

QChar Decimal()
{
    return SystemSeparators().Decimal;
}

bool IsFreeKey(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'E' || c == u'e' || c == u'\b';
}

// Leading and trailing characters of code 32 and below removed.
QString TrimControls(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from].unicode() <= 32)
        ++from;
    while (to > from && s[to - 1].unicode() <= 32)
        --to;
    return s.mid(from, to - from);
}

QString PasteText(const QString &s)
{
    return PasteNumberText(s, SystemSeparators().Decimal, SystemSeparators().Thousands);
}

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool IsLoneSign(const QString &text)
{
    return text == u"-" || text == u"+";
}

} // namespace

QString FieldHint(Category category)
{
    return QStringLiteral(" значение “%1” для преобразования |").arg(QString::fromUtf8(Caption(category)));
}

CategoryPage::CategoryPage(kovr::Category k, const tPageSettings &storedState, bool striped, QWidget *parent)
    : QWidget(parent), category(k), stored(storedState)
{
    const QString key = QString::fromLatin1(CategoryInfoOf(k).Key);
    setObjectName(u"Panel_"_qs + key);
    SetCursorSlot(this, CursorSlot::Arrow3D);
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
                    MenuImage(ImageId(ref.Image))
                        .paint(p, QRect(r.left() + 2, r.top() + (r.height() - 16) / 2, 16, 16));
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
    SetCursorSlot(combo, CursorSlot::Hand3D);
    row->addWidget(combo, 1);

    if (const auto button = std::find_if(std::begin(HelpButtons), std::end(HelpButtons),
                                         [k](const HelpButton &b) { return b.Page == k; });
        button != std::end(HelpButtons)) {
        auto *helpPanel = new QWidget(info);
        helpPanel->setObjectName(u"pnl"_qs + key + u"_Help"_qs);
        helpPanel->setFixedWidth(30);
        help = new QToolButton(helpPanel);
        help->setObjectName(u"btn"_qs + key + u"_Help"_qs);
        help->setAutoRaise(true);
        help->setGeometry(5, 2, 23, 22);
        help->setIcon(MenuImage(button->Image));
        if (k == Category::Comp)
            help->setToolTip(HintToolTip(u" компьютерные системы счисления |"_qs));
        else if (button->Hint)
            help->setToolTip(HintToolTip(HintOf(button->Hint)));
        else
            help->setAccessibleName(QStringLiteral("Помощь"));
        SetCursorSlot(help, CursorSlot::Hand3D);
        connect(help, &QToolButton::clicked, this, &CategoryPage::HelpClicked);
        row->addWidget(helpPanel);
    }
    column->addWidget(info);

    list = new QTreeView(this);
    list->setObjectName(u"lv_"_qs + key);
    list->setAccessibleName(ShownCategoryCaption(k));
    model = new ResultModel(list);
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true); // the focus mark frames the row, as the selection fills it
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    list->setIconSize(QSize(16, 16));
    SetCursorSlot(list, CursorSlot::Arrow3D);
    column->addWidget(list, 1);

    // Rows: the names laid out in the selector's font.
    const QFontMetrics metrics(selectorFont);
    const auto laidOut = LayoutPage(k, [&metrics](const QString &s) { return metrics.horizontalAdvance(s); });
    std::vector<UnitListModel::Item> units(laidOut.size());
    std::vector<ResultModel::Row> rows(laidOut.size());
    for (size_t i = 0; i < laidOut.size(); ++i) {
        const UnitRef ref = UnitRef::Of(k, int(i));
        units[i] = {laidOut[i].Selector, ref.Pack()};
        rows[i].Caption = laidOut[i].Caption;
        rows[i].FullName = laidOut[i].Full;
        rows[i].Data = ref.Pack();
        if (pictures && ref.Image != NoImage)
            rows[i].Picture = MenuImage(ImageId(ref.Image));
    }
    combo->setModel(new UnitListModel(std::move(units), combo));
    model->SetRows(std::move(rows));
    model->SetStriped(striped);

    edit->setText(ShortestNumberText(stored.LastValue, SystemSeparators().Decimal));
    combo->setCurrentIndex(stored.SourceUnit < RowCount(k) ? stored.SourceUnit : -1);
    connect(combo, &QComboBox::currentIndexChanged, this, &CategoryPage::SourceChanged);
    // The stored value is written as number text that reads back, so it is
    // set before the field is watched.
    connect(edit, &QLineEdit::textChanged, this, &CategoryPage::FieldChanged);
    edit->installEventFilter(this);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    QHeaderView *header = list->header();
    // The list's own font: its look-alike fits "Результат конвертирования" into the default 161 pixels.
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPixelSize(12);
    header->setFont(listFont);
    header->setMinimumSectionSize(22);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->resizeSection(1, stored.ResultColumnWidth);
}

int CategoryPage::SelectedRow() const
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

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
    list->viewport()->update();
}

void CategoryPage::Recompute(double input, const FormatSettings &settings, TemperatureState &temperature)
{
    try {
        if (RecomputeCategory(category, combo->currentIndex(), input, settings, temperature, cells))
            model->SetResults(cells);
    } catch (...) {
        cells.assign(size_t(model->rowCount()), ResultCell{QString::fromUtf16(OverflowText), true});
        model->SetResults(cells);
        throw;
    }
}

void CategoryPage::FillRecord(tPageSettings &block) const
{
    block.LastValue = ReadNumberText(edit->text(), SystemSeparators().Decimal).value_or(0);
    block.SourceUnit = uint16_t(combo->currentIndex());
    block.ResultColumnWidth = uint16_t(list->header()->sectionSize(1));
    // A page never shown this run has no selection: its stored row stays.
    block.SelectedRow = uint16_t(SelectedRow() >= 0 ? SelectedRow() : stored.SelectedRow);
}

bool CategoryPage::FieldKey(QKeyEvent *key)
{
    // Clipboard and undo shortcuts never reach the field: pasting has its own menu.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) ||
        key->matches(QKeySequence::Redo)) {
        PlayBeep(BeepKind::Simple);
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false; // the focus moves on
    const QString text = key->text();
    if (text.size() != 1)
        return false; // caret movement, Delete and the like
    QChar c = text[0];
    const QChar decimal = Decimal();
    // "." and "," both type the locale's separator where it makes a number.
    if ((c == u'.' || c == u',') && decimal != u'.') {
        if (IsNumberText(edit->text() + decimal, decimal)) {
            edit->insert(QString(decimal));
        } else {
            PlayBeep(BeepKind::Simple);
        }
        return true;
    }
    if (IsFreeKey(c))
        return false;
    if (c == QChar(0x0415))
        c = u'E';
    else if (c == QChar(0x0435))
        c = u'e';
    // The candidate is the whole text with the key appended, wherever the caret is.
    if (c.unicode() >= 32 && IsNumberText(edit->text() + c, decimal)) {
        edit->insert(QString(c));
    } else {
        PlayBeep(BeepKind::Simple);
    }
    return true;
}

void CategoryPage::FieldChanged()
{
    const QString text = edit->text();
    if (const auto value = ReadNumberText(text, Decimal())) {
        emit InputChanged(*value);
        return;
    }
    // A sign alone is an entry in progress: it reads as zero, quietly.
    if (IsLoneSign(text)) {
        emit InputChanged(0);
        return;
    }
    if (!TrimControls(text).isEmpty())
        ShowMsgOverForm(window(), QStringLiteral("Число слишком велико"), MsgKind::Error);
    edit->setText(QStringLiteral("0")); // reads 0 and recomputes
    edit->selectAll();
    edit->setFocus();
}

void CategoryPage::FieldMouseMove()
{
    QString hint;
    if (TextWidthPx(edit->text(), edit->font()) + 7 > edit->width())
        hint = u' ' + edit->text() + QStringLiteral(" |");
    else
        hint = FieldHint(category);
    edit->setProperty("hint", hint);
    edit->setToolTip(HintToolTip(hint));
}

void CategoryPage::FieldRightClick(const QPoint &global)
{
    if (!ClipboardHasText())
        return;
    const QString text = PasteText(TrimControls(QGuiApplication::clipboard()->text()));
    if (!text.isEmpty() && IsNumberText(text, Decimal()))
        emit PasteMenuWanted(global);
}

void CategoryPage::Paste()
{
    if (!ClipboardHasText())
        return;
    const QString text = PasteText(QGuiApplication::clipboard()->text());
    if (IsNumberText(text, Decimal()) && !text.trimmed().isEmpty())
        edit->setText(text);
}

void CategoryPage::ListRightClick(const QPoint &global)
{
    if (SelectedRow() < 0)
        return;
    const ResultModel::Row &row = model->At(SelectedRow());
    emit CopyMenuWanted(global, row.Caption, row.Result);
}

void CategoryPage::FieldMenuKey()
{
    FieldRightClick(edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()));
}

void CategoryPage::ListMenuKey()
{
    // The row with the focus frame is the one meant, selected or not.
    if (SelectedRow() < 0 && list->currentIndex().isValid())
        list->selectionModel()->select(list->currentIndex(),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QModelIndex index = model->index(row, 0);
    list->scrollTo(index);
    const QRect r = list->visualRect(index);
    ListRightClick(list->viewport()->mapToGlobal(QPoint(r.left() + r.height(), r.bottom())));
}

bool CategoryPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return FieldKey(static_cast<QKeyEvent *>(event));
        case QEvent::MouseMove:
            FieldMouseMove();
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                FieldRightClick(mouse->globalPosition().toPoint());
                return true;
            }
            // The middle button would paste the X11 selection past the filter.
            if (mouse->button() == Qt::MiddleButton)
                return true;
            break;
        }
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
        default:
            break;
        }
        return false;
    }
    // Ctrl+C copies the value; the name goes by the copy menu.
    if (watched == list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (SelectedRow() >= 0)
            emit CopyWanted(model->At(SelectedRow()).Result);
        return true;
    }
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            const QModelIndex under = list->indexAt(mouse->position().toPoint());
            if (under.isValid())
                list->setCurrentIndex(under);
            ListRightClick(mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kovr
