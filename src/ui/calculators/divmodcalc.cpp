/*
 * Builds the division-with-remainder window and runs it as three pages of a stacked widget: a
 * prompt, a divide button, and the quotient with the remainder. Every text change in the dividend
 * or the divisor goes through ComponentChange, which reads both numbers and shows the button only
 * when both are non-zero. btnExecClick divides with DivMod and switches to the result page. Each
 * showing resets both inputs to "0" and returns to the prompt, while eventFilter keeps the inputs
 * to digits and moves the focus on Enter.
 */
#include "ui/calculators/divmodcalc.h"

#include "core/calc/divmod.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/calculators/numberkeys.h"
#include "ui/calculators/toolplacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionButton>

namespace kovr {

using namespace look;

namespace {

constexpr int ClientWidth = 297;
constexpr int ClientHeight = 94;
// The length limit of the two inputs and of the remainder field, and the limit passed to the key
// filter.
constexpr int MaxDigits = 18;

// A hover button whose glyph stands above its text.
class TGlyphAboveButton : public TVeskBitBtn {
public:
    using TVeskBitBtn::TVeskBitBtn;

protected:
    // The style draws only the button's frame and state, because text and icon are cleared first.
    // The glyph and the text are then painted by hand and centred as one block: a 16-pixel glyph,
    // a 4-pixel gap, then one line of text.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        const QFontMetrics metrics(font());
        const int glyph = 16;
        // For example, a button 80 high with a font 20 high gives top = (80 - 16 - 4 - 20) / 2 =
        // 20, so the glyph is drawn at y 20 and the text at y 40.
        const int top = (height() - glyph - 4 - metrics.height()) / 2;
        icon().paint(&p, QRect((width() - glyph) / 2, top, glyph, glyph));
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(0, top + glyph + 4, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text());
    }
};

// A panel 135 by 40 at height y, holding a caption 15 high and a box 24 high below it. The caption
// is made the box's buddy.
QLineEdit *InputRow(QWidget *parent, const char *panel, const char *label, const char *edit, int y,
                    const QString &caption)
{
    QWidget *row = Panel(parent, panel, QRect(0, y, 135, 40));
    QLabel *l = Label(row, label, parent->font(), Maroon);
    l->setText(caption);
    l->setGeometry(0, 0, 135, 15);
    auto *e = new QLineEdit(row);
    e->setObjectName(QString::fromLatin1(edit));
    e->setGeometry(0, 15, row->width(), 24); // as wide as its panel
    l->setBuddy(e);
    return e;
}

} // namespace

// Like AngleFirstPlace, but flush with the main window's right edge. For example, a main frame at
// x 50 and 600 wide, with a window 310 wide, gives x 50 + 600 - 310 = 340. The top is clamped at
// 0.
QPoint CalcFirstPlace(const QRect &mainFrame, const QSize &size, int captionHeight, int borderWidth)
{
    const int top = std::max(0, mainFrame.top() + captionHeight + 2 * borderWidth - size.height());
    return {mainFrame.left() + mainFrame.width() - size.width(), top};
}

TfrmCalc::TfrmCalc(QWidget *parent) : TVeskWindow(parent)
{
    setObjectName(QStringLiteral("frmCalc"));
    // Top-most from the start: it is activated whenever it shows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(Font("MS Sans Serif", 11));
    Caption()->SetCaptionFont(look::CaptionFont(24, true), Qt::yellow);
    Caption()->SetStartColor(Aqua);

    QWidget *form = Client();
    form->setObjectName(QStringLiteral("pnlGeneralPanel"));
    form->setFixedSize(ClientWidth + BorderCorrection(), ClientHeight + BorderCorrection());
    Bevel(form, "bvlGeneralPanel", form->rect(), false, QFrame::Panel);
    // The working panel sits 2 pixels inside the general panel's bevel, and inside adds a further
    // 5-pixel margin for the columns.
    QWidget *working = Panel(form, "pnlWorkingPanel", form->rect().adjusted(2, 2, -2, -2));
    const QRect inside = working->rect().adjusted(5, 5, -5, -5);

    QWidget *left = Panel(working, "pnlLeft", QRect(inside.topLeft(), QSize(135, inside.height())));
    edDividend = InputRow(left, "pnlDividend", "lblDividend", "edDividend", 0, QStringLiteral("Делимое"));
    edDivider = InputRow(left, "pnlDivider", "lblDivider", "edDivider", 40, QStringLiteral("Делитель"));
    for (QLineEdit *e : {edDividend, edDivider}) {
        e->setFont(Font("Tahoma", 13));
        SetBackground(e, Qt::white);
        SetTextColor(e, Qt::black);
        e->setMaxLength(MaxDigits);
        e->setContextMenuPolicy(Qt::PreventContextMenu); // the empty menu
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &TfrmCalc::ComponentChange);
    }

    // Worked without a border correction: left spans x 5 to 139, so the notebook starts at 153.
    // Inside ends at 287, so the width is 288 - 153 = 135, the same as the input column.
    const int notebookLeft = left->geometry().right() + 1 + 13; // after the spacer lblNull
    _Notebook = new QStackedWidget(working);
    _Notebook->setObjectName(QStringLiteral("_Notebook"));
    _Notebook->setGeometry(notebookLeft, inside.top(), inside.right() + 1 - notebookLeft, inside.height());

    QWidget *please = new QWidget;
    please->setObjectName(QStringLiteral("Please"));
    lblPlease = Label(please, "lblPlease", Font("Times New Roman", 21, false, true), Qt::blue);
    lblPlease->setGeometry(0, 0, _Notebook->width(), _Notebook->height());
    lblPlease->setAlignment(Qt::AlignCenter);
    lblPlease->setWordWrap(true);

    QWidget *exec = new QWidget;
    exec->setObjectName(QStringLiteral("Exec"));
    btnExec = new TGlyphAboveButton(exec);
    btnExec->setObjectName(QStringLiteral("btnExec"));
    btnExec->setFont(Font("Tahoma", 19, true));
    SetTextColor(btnExec, Green);
    btnExec->SetFontColorMove(Teal);
    btnExec->SetFontStyleMove(TFontStyle::fsBold);
    btnExec->setIcon(MenuImage(ImageId::Division));
    btnExec->setAutoDefault(true);
    connect(btnExec, &QPushButton::clicked, this, &TfrmCalc::btnExecClick);

    QWidget *result = new QWidget;
    result->setObjectName(QStringLiteral("Result"));
    QWidget *pnlResult = Panel(result, "pnlResult", QRect(0, 0, _Notebook->width(), _Notebook->height()));
    edQuotient = InputRow(pnlResult, "pnlQuotient", "lblQuotient", "edQuotient", 0, QStringLiteral("Частное"));
    edResidue = InputRow(pnlResult, "pnlResidue", "lblResidue", "edResidue", 40, QStringLiteral("Остаток"));
    for (QLineEdit *e : {edQuotient, edResidue}) {
        e->setFont(Font("Tahoma", 13));
        e->setFrame(true);
        e->setFocusPolicy(Qt::StrongFocus); // a tab stop: else no key reaches the result
        QPalette p = e->palette();
        // The result fields take the working panel's colour, unlike the white of the two inputs.
        p.setColor(QPalette::Base, working->palette().color(QPalette::Window)); // the parent's colour
        e->setPalette(p);
    }
    for (QLineEdit *e : {edQuotient, edResidue})
        e->setGeometry(e->x(), e->y(), pnlResult->width(), e->height());
    // Only the quotient is read-only; the remainder stays editable within MaxDigits.
    edQuotient->setReadOnly(true);
    edQuotient->setContextMenuPolicy(Qt::PreventContextMenu);
    edResidue->setMaxLength(MaxDigits);

    // The order of adding sets the page indices: prompt 0, button 1, results 2.
    _Notebook->addWidget(please);
    _Notebook->addWidget(exec);
    _Notebook->addWidget(result);
    // Sized after its page has gone into the stack, to fill the whole notebook.
    btnExec->setGeometry(0, 0, _Notebook->width(), _Notebook->height());
    setTabOrder(edDividend, edDivider);
    setTabOrder(edDivider, btnExec);
    // Runs last because it looks up panels and labels by name, so they must all exist.
    FormCreate();
}

void TfrmCalc::FormCreate()
{
    // A name that is not found is skipped by the null check.
    for (const char *name : {"pnlGeneralPanel", "pnlWorkingPanel", "pnlLeft", "pnlDividend", "pnlDivider", "pnlResult",
                             "pnlQuotient", "pnlResidue"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
            SetCursorSlot(w, CursorSlot::Arrow3D);
    SetCursorSlot(this, CursorSlot::Arrow3D);
    SetCursorSlot(btnExec, CursorSlot::Hand3D);
    lblPlease->setText(QStringLiteral("Пожалуйста, введите число"));
    btnExec->setText(QStringLiteral("Разделить"));
    for (QLineEdit *e : {edDividend, edDivider, edQuotient, edResidue})
        e->setAccessibleName(findChild<QLabel *>(u"lbl"_qs + e->objectName().mid(2))->text());
}

// The current page's index, one of 0, 1 or 2.
int TfrmCalc::PageIndex() const
{
    return _Notebook->currentIndex();
}

void TfrmCalc::PlaceAndShow(const QWidget *mainWindow)
{
    ShowToolWindow(this, firstShow, mainWindow, CalcFirstPlace);
}

void TfrmCalc::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    setWindowTitle(QStringLiteral("Деление с остатком"));
    // Setting the texts fires textChanged and so ComponentChange, which reads two zeros. The page
    // is then set to the prompt explicitly as well.
    edDividend->setText(QStringLiteral("0"));
    edDivider->setText(QStringLiteral("0"));
    _Notebook->setCurrentIndex(pgPlease);
    edDividend->setFocus();
}

bool TfrmCalc::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Only key presses in the dividend or the divisor are handled here; everything else goes to
    // TVeskWindow.
    if (event->type() != QEvent::KeyPress || (edit != edDividend && edit != edDivider))
        return TVeskWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (IsEnterKey(key)) {
        // The next in tab order: the divisor, then the button while it shows.
        if (edit == edDividend)
            edDivider->setFocus(Qt::TabFocusReason);
        else if (_Notebook->currentIndex() == pgExec)
            btnExec->setFocus(Qt::TabFocusReason);
        else
            edDividend->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Whole numbers only: no decimals and at most MaxDigits characters.
    return FilterNumberKeyEvent(edit, key, 0, u'.', MaxDigits);
}

void TfrmCalc::ComponentChange()
{
    // Returns at once from a call made while another is still running.
    if (changing)
        return;
    changing = true;
    Dividend = ReadInt64Or0(edDividend->text());
    Divisor = ReadInt64Or0(edDivider->text());
    // For example, a dividend of 17 and a divisor of 5 show the button, while a zero in either
    // shows the prompt, so a division by zero is never offered.
    _Notebook->setCurrentIndex(Dividend != 0 && Divisor != 0 ? pgExec : pgPlease);
    changing = false;
}

void TfrmCalc::btnExecClick()
{
    if (Divisor == 0)
        return; // the button shows only beside a divisor; a guard all the same
    const DivModResult r = DivMod(Dividend, Divisor);
    edQuotient->setText(QString::number(r.Quotient));
    edResidue->setText(QString::number(r.Remainder));
    _Notebook->setCurrentIndex(pgResult);
    // The focus goes back to the divisor. Editing either input calls ComponentChange, which leaves
    // the result page for the button or the prompt.
    edDivider->setFocus();
}

} // namespace kovr
