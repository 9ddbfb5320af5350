/*
 * Builds the angle conversion window and runs its two conversions: a degrees, minutes and seconds
 * row read by btnGMS_GOClick, and a decimal degrees row read by btnGRD_GOClick, each writing to a
 * result label through ShowResult. The constructor lays out fixed-height rows whose boxes carry a
 * "Tag" property, which eventFilter reads back to pick the box's key rules from Kinds. Titles and
 * tooltips are set in showEvent, which then names the controls from those tooltips. A right click
 * opens one shared menu whose single action is relabelled on each opening, either to copy a result
 * or to paste into the decimal degrees box.
 */
#include "ui/calculators/anglewindow.h"

#include "core/text/angles.h"
#include "core/text/helpers.h"
#include "core/text/locale.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/popuppainter.h"
#include "kit/veskcursor.h"
#include "ui/calculators/numberkeys.h"
#include "ui/calculators/toolplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

namespace kovr {

using namespace look;

// Kept as UTF-16 so that both conversions can show the same text through QString::fromUtf16 when
// their input cannot be read.
const char16_t TfrmAngle::InputError[] = u"Ошибка ввода";

namespace {

// The client area's design size; the constructor adds BorderCorrection() to both sides.
constexpr int ClientWidth = 264;
constexpr int ClientHeight = 153;

// The three kinds of box, by their tag: whole degrees; minutes and seconds;
// decimal degrees.
struct BoxKind {
    // Decimals is the number of digits allowed after the separator, SystemSeparator picks the
    // system's decimal separator over '.', and MaxLength is the box's character limit.
    int Decimals;
    bool SystemSeparator;
    int MaxLength;
};
// Indexed by the tag that Box stores. Tag 1 (whole degrees) allows no decimals and three
// characters. Tag 2 (minutes, seconds) allows three decimals after the system separator in six
// characters. Tag 3 (decimal degrees) allows eighteen decimals in twenty-five characters.
constexpr BoxKind Kinds[4] = {{0, false, 0}, {0, false, 3}, {3, true, 6}, {18, true, 25}};

// The convert buttons' glyph: a green arrow to the right.
QIcon GoGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 0), 1));
    p.setBrush(QColor(40, 170, 60));
    // Seven corners outline a shaft from x 1.5 to 8.5, between y 5.5 and 10.5, and a head whose
    // tip is at (14.5, 8).
    const QPointF arrow[] = {{1.5, 5.5}, {8.5, 5.5}, {8.5, 1.5}, {14.5, 8}, {8.5, 14.5}, {8.5, 10.5}, {1.5, 10.5}};
    p.drawPolygon(arrow, 7);
    return QIcon(pixmap);
}

// Adds a white input box, 24 pixels high, to the row's layout. The tag is kept as the "Tag"
// property for eventFilter and also sets the length limit from Kinds; for example, tag 2 gives six
// characters.
QLineEdit *Box(QWidget *row, const char *name, int width, int tag)
{
    auto *e = new QLineEdit(row);
    e->setObjectName(QString::fromLatin1(name));
    e->setProperty("Tag", tag);
    e->setFixedWidth(width);
    e->setFixedHeight(24);
    e->setMaxLength(Kinds[tag].MaxLength);
    SetBackground(e, Qt::white);
    e->setContextMenuPolicy(Qt::PreventContextMenu); // the empty menu
    row->layout()->addWidget(e);
    return e;
}

// A unit sign after a box or a result: Tahoma 19 in navy, bold when asked.
QLabel *Sign(QWidget *row, const char *name, const QString &text, bool bold)
{
    QLabel *l = Label(row, name, Font("Tahoma", 19, bold), Navy);
    l->setText(text);
    row->layout()->addWidget(l);
    return l;
}

// A fixed-height strip with a margin-free horizontal layout, spaced by 2 pixels and appended to
// the parent's layout, so the parent must already have a layout.
QWidget *Row(QWidget *parent, const char *name, int height)
{
    QWidget *row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setFixedHeight(height);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    parent->layout()->addWidget(row);
    return row;
}

QPushButton *GoButton(QWidget *row, const char *name, const QIcon &glyph)
{
    auto *b = new QPushButton(row);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(24, 24);
    b->setIcon(glyph);
    b->setAutoDefault(true);
    row->layout()->addWidget(b);
    return b;
}

// Right-aligned and expanding, so that the result keeps against whatever follows it in the row and
// can use the row's free width.
QLabel *ResultLabel(QWidget *row, const char *name)
{
    QLabel *l = Label(row, name, Font("Tahoma", 15, true), Qt::black);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->layout()->addWidget(l);
    return l;
}

} // namespace

// Example: a main frame at (40, 300), a 22-pixel title bar, 4-pixel borders and a window 200 high
// give a top of 300 + 22 + 8 - 200 = 130 and a left of 40. With the main frame at y 100 the sum
// would be -70, which is clamped to 0.
QPoint AngleFirstPlace(const QRect &mainFrame, const QSize &size, int captionHeight, int borderWidth)
{
    return {mainFrame.left(), std::max(0, mainFrame.top() + captionHeight + 2 * borderWidth - size.height())};
}

TfrmAngle::TfrmAngle(QWidget *parent) : TVeskWindow(parent)
{
    setObjectName(QStringLiteral("frmAngle"));
    // Top-most from the start: it is activated whenever it shows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(Font("MS Sans Serif", 11));
    Caption()->SetCaptionFont(look::CaptionFont(21, true), Qt::yellow);
    Caption()->SetStartColor(Aqua);

    QWidget *form = Client();
    form->setObjectName(QStringLiteral("pnlGeneralPanel"));
    // Grown by the border correction like any window of fixed design size, so the rows below keep
    // their designed space.
    form->setFixedSize(ClientWidth + BorderCorrection(), ClientHeight + BorderCorrection());
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *working = new QWidget(form);
    working->setObjectName(QStringLiteral("pnlWorkingPanel"));
    outer->addWidget(working);
    auto *column = new QVBoxLayout(working);
    column->setContentsMargins(5, 4, 5, 4);
    column->setSpacing(1);

    const QFont titleFont = Font("Times New Roman", 12);
    lblGMS_Title = Label(working, "lblGMS_Title", titleFont, Maroon);
    column->addWidget(lblGMS_Title);
    QWidget *gmsSource = Row(working, "pnlGMS_Source", 26);
    gmsSource->setFont(Font("Tahoma", 15));
    SetTextColor(gmsSource, Navy);
    edGradus = Box(gmsSource, "edGradus", 36, 1);
    Sign(gmsSource, "lblGradus", QStringLiteral("°"), false);
    edMinute = Box(gmsSource, "edMinute", 62, 2);
    Sign(gmsSource, "lblMinute", QStringLiteral("'"), true);
    edSecond = Box(gmsSource, "edSecond", 62, 2);
    Sign(gmsSource, "lblSecond", QStringLiteral("\""), true);
    // The stretch keeps the boxes and signs packed to the left at their fixed widths.
    static_cast<QHBoxLayout *>(gmsSource->layout())->addStretch();

    // The glyph is drawn once and shared by both convert buttons.
    const QIcon glyph = GoGlyph();
    QWidget *gmsResult = Row(working, "pnlGMS_Result", 26);
    btnGMS_GO = GoButton(gmsResult, "btnGMS_GO", glyph);
    lblGMS_Result = ResultLabel(gmsResult, "lblGMS_Result");
    Sign(gmsResult, "lblGMS_Degree", QStringLiteral("°"), false);

    auto *delimiter = new QLabel(working);
    delimiter->setObjectName(QStringLiteral("lblDelimiter"));
    delimiter->setFixedHeight(7);
    column->addWidget(delimiter);
    // The 7-pixel empty label and the 2-pixel bevel below it make the gap and the rule between the
    // two sections.
    QFrame *bevel = Bevel(working, "BevelDelimiter", QRect(), true);
    bevel->setFixedHeight(2);
    column->addWidget(bevel);

    lblGRD_Title = Label(working, "lblGRD_Title", titleFont, Maroon);
    column->addWidget(lblGRD_Title);
    QWidget *grdSource = Row(working, "pnlGRD_Source", 26);
    grdSource->setFont(Font("Tahoma", 15));
    SetTextColor(grdSource, Navy);
    edDegree = Box(grdSource, "edDegree", 185, 3);
    Sign(grdSource, "lblDegree", QStringLiteral("°"), false);
    static_cast<QHBoxLayout *>(grdSource->layout())->addStretch();
    QWidget *pnlPoint = new QWidget(grdSource);
    pnlPoint->setObjectName(QStringLiteral("pnlPoint"));
    auto *pointLayout = new QHBoxLayout(pnlPoint);
    pointLayout->setContentsMargins(0, 0, 0, 0);
    cmbPoint = new QComboBox(pnlPoint);
    cmbPoint->setObjectName(QStringLiteral("cmbPoint"));
    cmbPoint->setFixedWidth(39);
    cmbPoint->setFont(Font("Tahoma", 13));
    cmbPoint->setFocusPolicy(Qt::StrongFocus); // a tab stop: else no key changes the decimals
    QPalette pointPalette = cmbPoint->palette();
    pointPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    pointPalette.setColor(QPalette::Button, QApplication::palette().color(QPalette::ToolTipBase));
    pointPalette.setColor(QPalette::Text, Purple);
    pointPalette.setColor(QPalette::ButtonText, Purple);
    cmbPoint->setPalette(pointPalette);
    // The items run from " 0" to " 7", so the index equals the number of digits after the point;
    // index 0 is the floating format, as the hint says, and index 3 is the default.
    for (int n = 0; n <= 7; ++n)
        cmbPoint->addItem(u' ' + QString::number(n));
    cmbPoint->setCurrentIndex(3);
    pointLayout->addWidget(cmbPoint);
    grdSource->layout()->addWidget(pnlPoint);

    QWidget *grdResult = Row(working, "pnlGRD_Result", 26);
    btnGRD_GO = GoButton(grdResult, "btnGRD_GO", glyph);
    lblGRD_Result = ResultLabel(grdResult, "lblGRD_Result");
    // Each field is named by what it holds, in the words of the title over
    // it; its sign alone ("°", "'") says too little, and the hints describe.
    edGradus->setAccessibleName(QStringLiteral("Угловые градусы"));
    edMinute->setAccessibleName(QStringLiteral("Угловые минуты"));
    edSecond->setAccessibleName(QStringLiteral("Угловые секунды"));
    edDegree->setAccessibleName(QStringLiteral("Градусы"));
    // The two buttons show one glyph and share a hint: their names tell them apart.
    btnGMS_GO->setAccessibleName(QStringLiteral("Преобразовать в градусы"));
    btnGRD_GO->setAccessibleName(QStringLiteral("Преобразовать в градусы, минуты и секунды"));
    column->addStretch();

    // The four boxes are filtered for selection on focus, for Enter and for number keys, and the
    // two result labels for the copy menu and the double click. A right click on edDegree opens
    // the paste item instead.
    for (QLineEdit *e : {edGradus, edMinute, edSecond, edDegree})
        e->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(lblGMS_Result), static_cast<QWidget *>(lblGRD_Result)})
        w->installEventFilter(this);
    connect(btnGMS_GO, &QPushButton::clicked, this, &TfrmAngle::btnGMS_GOClick);
    connect(btnGRD_GO, &QPushButton::clicked, this, &TfrmAngle::btnGRD_GOClick);
    // The chain runs through both sections in reading order, so Tab from the first convert button
    // reaches the decimal degrees box.
    setTabOrder(edGradus, edMinute);
    setTabOrder(edMinute, edSecond);
    setTabOrder(edSecond, btnGMS_GO);
    setTabOrder(btnGMS_GO, edDegree);
    setTabOrder(edDegree, btnGRD_GO);

    // The copy and paste menu, painted like the main window's popups.
    pmCopyPaste = new QMenu(this);
    pmCopyPaste->setObjectName(QStringLiteral("pmCopyPaste"));
    // The style is parented to the menu so that it is deleted with it, because QWidget::setStyle
    // does not take ownership.
    auto *painter = new TPopupPainter();
    painter->setParent(pmCopyPaste);
    pmCopyPaste->setStyle(painter);
    // A single action, which OpenMenu retitles, re-icons and retags each time the menu opens;
    // pmCaptionClick reads the tag back from the action's data.
    pmCaption = pmCopyPaste->addAction(QString());
    pmCaption->setObjectName(QStringLiteral("pmCaption"));
    connect(pmCaption, &QAction::triggered, this, &TfrmAngle::pmCaptionClick);

    for (QWidget *w :
         std::initializer_list<QWidget *>{this, form, working, gmsSource, gmsResult, grdSource, pnlPoint, grdResult})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    for (QWidget *w : std::initializer_list<QWidget *>{lblGMS_Result, btnGMS_GO, cmbPoint, btnGRD_GO})
        SetCursorSlot(w, CursorSlot::Hand3D);
    // Every box starts at "0" and both results start in the normal style.
    for (QLineEdit *e : {edGradus, edMinute, edSecond, edDegree})
        e->setText(QStringLiteral("0"));
    ShowResult(lblGMS_Result, QStringLiteral("0"), true);
    ShowResult(lblGRD_Result, ZeroDmsText(), true);
}

// AngleFirstPlace is passed as the rule for the first showing, and firstShow as the flag that
// tells ShowToolWindow whether this showing is the first.
void TfrmAngle::PlaceAndShow(const QWidget *mainWindow)
{
    ShowToolWindow(this, firstShow, mainWindow, AngleFirstPlace);
}

void TfrmAngle::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    // The title, the section titles and the tooltips are set again on every showing, not in the
    // constructor.
    setWindowTitle(QStringLiteral("Преобразование углов"));
    lblGMS_Title->setText(QStringLiteral("Угловые градусы, минуты и секунды в градусы"));
    lblGRD_Title->setText(QStringLiteral("Градусы в угловые градусы, минуты и секунды"));
    const QString convert = QStringLiteral(" нажмите здесь, чтобы преобразовать |");
    const std::pair<QWidget *, QString> hints[] = {
        {edGradus, QStringLiteral(" градусы: 0… |")},
        {edMinute, QStringLiteral(" минуты: 0…59.999 |")},
        {edSecond, QStringLiteral(" секунды: 0…59.999 |")},
        {btnGMS_GO, convert},
        {btnGRD_GO, convert},
        {lblGMS_Result,
         QStringLiteral(" для копирования в буфер обмена \r • нажмите правую кнопку мыши;\r • двойной клик на "
                        "результате. |")},
        {edDegree, QStringLiteral(" нажмите правую кнопку мыши для вставки \r содержимого буфера обмена |")},
        {cmbPoint, QStringLiteral(" количество значащих цифр после запятой \r • 0 - плавающий формат. |")},
    };
    // Each hint goes through HintToolTip before it becomes the tooltip.
    for (const auto &[control, hint] : hints)
        control->setToolTip(HintToolTip(hint));
    // Runs after the tooltips are set because it reads them; the boxes and buttons given names in
    // the constructor keep those names and get their hint as the description.
    NameControlsByHints(this);
}

bool TfrmAngle::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Entered by the keyboard or with the window, a box selects its text, so
    // that what is typed replaces it; a click places the caret as usual.
    if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && type == QEvent::FocusIn) {
        // Mouse and popup focus are left out, so that a click can place the caret and closing the
        // copy and paste menu does not select the box's text.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            edit->selectAll();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter is consumed and moves the focus to the next control in the chain instead of
        // reaching the box.
        if (IsEnterKey(key)) {
            focusNextChild();
            return true;
        }
        // The box's tag picks its rules from Kinds; for example, edMinute (tag 2) takes three
        // decimals after the system's separator within six characters. The filter's result is
        // returned as this filter's own.
        const BoxKind &kind = Kinds[edit->property("Tag").toInt()];
        const QChar separator = kind.SystemSeparator ? SystemSeparators().Decimal : QChar(u'.');
        return FilterNumberKeyEvent(edit, key, kind.Decimals, separator, kind.MaxLength);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        // Handled on the press only. Tag 1 selects the paste item for edDegree and tag 0 the copy
        // item elsewhere; a right double click passes on.
        if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonPress) {
            OpenMenu(widget, mouse->position().toPoint(), watched == edDegree ? 1 : 0);
            return true;
        }
        // A left double click on a result label copies its text straight to the clipboard, without
        // the menu.
        if (mouse->button() == Qt::LeftButton && type == QEvent::MouseButtonDblClick && watched != edDegree) {
            QGuiApplication::clipboard()->setText(static_cast<QLabel *>(watched)->text());
            return true;
        }
    }
    return TVeskWindow::eventFilter(watched, event);
}

void TfrmAngle::OpenMenu(QWidget *source, const QPoint &at, int tag)
{
    // Null unless the menu was opened from a result label; in that case the copy item copies
    // nothing.
    pressedLabel = qobject_cast<QLabel *>(source);
    pmCaption->setText(tag == 0 ? QStringLiteral("Копировать в буфер обмена")
                                : QStringLiteral("вставить содержимое буфера обмена"));
    pmCaption->setIcon(MenuImage(tag == 0 ? ImageId::Copy : ImageId::Clipboard));
    // The tag is stored in the action so that pmCaptionClick knows which of the two items it is,
    // whichever control opened the menu.
    pmCaption->setData(tag);
    pmCopyPaste->popup(source->mapToGlobal(at));
}

void TfrmAngle::pmCaptionClick()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (pmCaption->data().toInt() == 0) {
        if (pressedLabel)
            clipboard->setText(pressedLabel->text());
        return;
    }
    // Pasted as it is: no filter and no length limit.
    const QMimeData *data = clipboard->mimeData();
    // The clipboard's text is taken only when it offers text; otherwise an empty string is pasted,
    // which clears the box.
    const QString text = data && data->hasText() ? clipboard->text() : QString();
    // QLineEdit::setText cuts text to maxLength, so the limit is raised first. For example, a
    // 30-character paste into the 25-character box raises the limit to 30, and it stays at 30
    // afterwards.
    if (text.size() > edDegree->maxLength())
        edDegree->setMaxLength(int(text.size()));
    edDegree->setText(text);
}

// Success shows the text at 11 points in black and failure at 14 points in red. The font is copied
// from the label, so only its size changes.
void TfrmAngle::ShowResult(QLabel *label, const QString &text, bool ok)
{
    QFont font = label->font();
    font.setPointSize(ok ? 11 : 14);
    label->setFont(font);
    SetTextColor(label, ok ? QColor(Qt::black) : look::Red);
    label->setText(text);
}

void TfrmAngle::btnGMS_GOClick()
{
    // The system's decimal separator is used both to read the inputs and to write the result.
    const QChar decimal = SystemSeparators().Decimal;
    double degrees = 0;
    // When DmsToDegrees reports failure, the result shows InputError in the error style instead.
    if (DmsToDegrees(edGradus->text(), edMinute->text(), edSecond->text(), degrees, decimal))
        ShowResult(lblGMS_Result, DegreesToText(degrees, decimal), true);
    else
        ShowResult(lblGMS_Result, QString::fromUtf16(InputError), false);
}

void TfrmAngle::btnGRD_GOClick()
{
    const QChar decimal = SystemSeparators().Decimal;
    tAngleDMS angle;
    if (TextToDms(edDegree->text(), angle, decimal))
        ShowResult(lblGRD_Result, DmsToText(angle, int8_t(-cmbPoint->currentIndex()), decimal), true);
    else
        ShowResult(lblGRD_Result, QString::fromUtf16(InputError), false);
}

} // namespace kovr
