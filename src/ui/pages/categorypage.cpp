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
#include "kit/refusal.h"
#include "kit/sound.h"
#include "kit/veskcursor.h"
#include "ui/pages/resultcolumns.h"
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

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// The clipboard's text as the field takes it: without the line break or
// blanks around it, its digit groups joined.
QString ClipboardNumber()
{
    const QString text = TrimControls(QGuiApplication::clipboard()->text());
    const Separators &sep = SystemSeparators();
    // Without digit groups of its own (the C locale) a comma groups only
    // where it is written as thousands are ("1,234.5"); elsewhere it is the
    // decimal sign, as when typed ("1,5").
    const bool commaGroups =
        TypedSeparator(sep.Thousands) == sep.Thousands || JoinDigitGroups(text, sep, GroupSizes::Thousands).has_value();
    return PasteNumberText(text, commaGroups ? sep : Separators{sep.Decimal, QChar()});
}

// A text as a message quotes it: on one line, and not too long to read.
QString Shortened(QString text)
{
    for (QChar &c : text)
        if (c.unicode() < 32)
            c = u' ';
    return Excerpt(text, 40);
}

// Why the clipboard cannot be pasted as a number; empty when it can.
QString ClipboardRefusal()
{
    if (!ClipboardHasText() || TrimControls(QGuiApplication::clipboard()->text()).isEmpty())
        return QStringLiteral("В буфере обмена нет текста, который можно вставить");
    const QString text = ClipboardNumber();
    if (IsNumberText(text, Decimal()))
        return {};
    if (ReadNumber(text, Decimal()).Fault == NumberFault::TooLarge)
        return QStringLiteral("Число в буфере обмена слишком велико: «%1»").arg(Shortened(text));
    return QStringLiteral("В буфере обмена не число: «%1»")
        .arg(Shortened(TrimControls(QGuiApplication::clipboard()->text())));
}

// Whether the character parts digit groups in this locale.
bool IsGroupMark(QChar c)
{
    return IsGroupBlank(c) || (c == SystemSeparators().Thousands && TypedSeparator(c) == c);
}

// The field's text as a value: a number with its digit groups, or an entry
// on its way to one (a sign alone reads as zero, digits before a group
// mark as themselves).
std::optional<double> ReadFieldText(const QString &text)
{
    const Separators &sep = SystemSeparators();
    if (const auto value = ReadGroupedNumber(text, sep, GroupSizes::Any).Value)
        return value;
    if (text == u"-" || text == u"+")
        return 0.0;
    if (text.size() >= 2 && IsGroupMark(text.back()) && text[text.size() - 2].isDigit())
        return ReadGroupedNumber(text.chopped(1), sep, GroupSizes::Any).Value;
    return std::nullopt;
}

QString Quoted(QChar c)
{
    if (c == u' ')
        return QStringLiteral("Пробел");
    if (IsGroupBlank(c))
        return QStringLiteral("Неразрывный пробел");
    return QStringLiteral("«%1»").arg(c);
}

// Why a typed character cannot go into the field's text: typed as it was,
// c as it would go in.
QString KeyReason(QChar typed, QChar c, const QString &text)
{
    const QChar decimal = Decimal();
    // Built by joining: "%1" before digits would be read as a higher marker.
    const QString example = u"0"_qs + decimal + u"333"_qs;
    if (typed == u'/' || typed == u'\\' || typed == u':' || typed == QChar(0x00F7))
        return QStringLiteral("«%1» не часть числа: дробь введите десятичной, например %2").arg(typed).arg(example);
    if (QStringView(u"'\"°`\u2032\u2033\u2019\u201D").contains(typed))
        return QStringLiteral("«%1» не часть числа: введите одно десятичное число, например %2")
            .arg(typed)
            .arg(u"5"_qs + decimal + u"25"_qs);
    if (c == decimal) {
        if (text.contains(decimal))
            return QStringLiteral("«%1» не принят: в числе уже есть десятичный знак").arg(typed);
        return QStringLiteral("«%1» не принят: после порядка «e» дробной части нет").arg(typed);
    }
    if (IsGroupMark(c))
        return QStringLiteral("%1 не принят: так разделяются только группы цифр").arg(Quoted(typed));
    if (c == u'e' || c == u'E')
        return QStringLiteral("«%1» не принят: порядок «e» пишется после цифр, один раз").arg(typed);
    if (c == u'-' || c == u'+')
        return QStringLiteral("«%1» не принят: знак ставится в начале числа или сразу после «e»").arg(typed);
    return QStringLiteral("«%1» не часть числа: число пишется цифрами, с десятичным знаком «%2», знаком «-» и "
                          "порядком «e»")
        .arg(typed)
        .arg(decimal);
}

QString ControlKeyReason(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QStringLiteral("Enter не нужен: результаты пересчитываются при каждом нажатии клавиши");
    const QString keys = QKeySequence(key->keyCombination()).toString(QKeySequence::NativeText);
    return QStringLiteral("%1 не действует в поле ввода").arg(keys.isEmpty() ? QStringLiteral("Эта клавиша") : keys);
}

bool IsShiftInsert(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Insert && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool IsCtrl(const QKeyEvent *key, Qt::Key letter)
{
    return key->key() == letter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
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
    columns = new ResultColumns(header, stored.ResultColumnWidth);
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
    block.LastValue = Value();
    block.SourceUnit = uint16_t(combo->currentIndex());
    block.ResultColumnWidth = uint16_t(columns->StoredWidth());
    // A page never shown this run has no selection: its stored row stays.
    block.SelectedRow = uint16_t(SelectedRow() >= 0 ? SelectedRow() : stored.SelectedRow);
}

bool CategoryPage::FieldKey(QKeyEvent *key)
{
    if (key->matches(QKeySequence::Paste) || IsShiftInsert(key) || IsCtrl(key, Qt::Key_V)) {
        PasteKey();
        return true;
    }
    if (key->matches(QKeySequence::SelectAll) || IsCtrl(key, Qt::Key_A)) {
        edit->selectAll();
        return true;
    }
    // Copying, cutting and undoing are the field's own: each leaves text the
    // field reads, or empties it.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) ||
        key->matches(QKeySequence::Redo))
        return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete ||
        key->key() == Qt::Key_Backspace)
        return false; // the focus moves on, or the field deletes
    const QString text = key->text();
    if (text.size() != 1)
        return false; // caret movement and the like
    const QChar typed = text[0];
    if (typed == u'\b')
        return false;
    if (typed.unicode() < 32 || typed.unicode() == 0x7f) {
        ShowRefusal(edit, ControlKeyReason(key));
        return true;
    }
    const Separators &sep = SystemSeparators();
    QChar c = typed;
    if (c == QChar(0x0415))
        c = u'E';
    else if (c == QChar(0x0435))
        c = u'e';
    else if (c == u'.' || c == u',')
        c = TypedSeparator(c);
    // Digits go in unchecked, so that a number can be typed in any order;
    // what they leave is read when the text changes.
    if (typed >= u'0' && typed <= u'9')
        return false;
    // The text as the key would leave it, at the caret.
    QString after = edit->text();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    after.replace(at, edit->hasSelectedText() ? edit->selectedText().size() : 0, c);
    bool accepted = false;
    if (typed == u'+' || typed == u'-' || typed == u'E' || typed == u'e') {
        // A sign or the exponent letter goes wherever it leaves a number or
        // a sign alone.
        if (ReadFieldText(after))
            return false;
    } else if (IsGroupMark(c)) {
        // A group mark goes where it parts digits, or at the end of digits
        // that more digits can follow.
        accepted = ReadFieldText(at + 1 == after.size() ? after + u'0' : after).has_value();
    } else {
        // The candidate is the whole text with the key appended, wherever the caret is.
        accepted = ReadGroupedNumber(edit->text() + c, sep, GroupSizes::Any).Value.has_value();
    }
    if (!accepted) {
        ShowRefusal(edit, KeyReason(typed, c, edit->text()));
        return true;
    }
    edit->insert(QString(c));
    // A comma that groups digits may have been meant as the decimal sign.
    if (c == sep.Thousands && !IsGroupBlank(c))
        ShowKeyNote(edit, QStringLiteral("«%1» разделяет группы цифр; десятичный знак — «%2»").arg(c).arg(sep.Decimal));
    return true;
}

void CategoryPage::FieldChanged()
{
    const QString text = edit->text();
    if (const auto value = ReadFieldText(text)) {
        emit InputChanged(*value);
        return;
    }
    if (!TrimControls(text).isEmpty()) {
        const bool tooLarge =
            ReadGroupedNumber(text, SystemSeparators(), GroupSizes::Any).Fault == NumberFault::TooLarge;
        ShowMsgOverForm(window(),
                        tooLarge ? QStringLiteral("Число слишком велико")
                                 : QStringLiteral("«%1» — не число").arg(Shortened(text)),
                        MsgKind::Error);
    }
    edit->setText(QStringLiteral("0")); // reads 0 and recomputes
    edit->selectAll();
    edit->setFocus();
}

double CategoryPage::Value() const
{
    return ReadFieldText(edit->text()).value_or(0);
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
    if (const QString why = ClipboardRefusal(); !why.isEmpty())
        ShowRefusal(edit, why);
    else
        emit PasteMenuWanted(global);
}

void CategoryPage::Paste()
{
    if (ClipboardRefusal().isEmpty())
        SetPastedText();
}

void CategoryPage::PasteKey()
{
    if (const QString why = ClipboardRefusal(); !why.isEmpty())
        ShowRefusal(edit, why);
    else
        SetPastedText();
}

void CategoryPage::SetPastedText()
{
    EndRefusal(edit); // it spoke of the text the number replaces
    edit->setText(ClipboardNumber());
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
