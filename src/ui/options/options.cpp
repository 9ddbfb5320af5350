/*
 * Builds and runs the modal options dialog: four switch labels that toggle on/off options, a list
 * of digit counts, and save and close buttons. Every change edits the member copies, not the
 * working settings; each switch or list change refreshes that option's ball image, hint and
 * accessible state. Save is enabled only while copies differs from the working settings. Saving
 * hands copies to SaveOptions, writes the record to the settings file when that reports a save,
 * and accepts the dialog. ShowOptions returns that outcome only for an accepted dialog.
 */
#include "ui/options/options.h"

#include "core/placement/placement.h"
#include "core/text/helpers.h"
#include "kit/combodraw.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/metrics.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kovr {

using namespace look;

// An option's label: a hover label that a click, Space (it is a tab stop) or
// an assistive technology's toggle switches, announced as a check box with
// the option's state.
class TSwitchLabel : public TFocusLabel {
    Q_OBJECT
public:
    explicit TSwitchLabel(QWidget *parent) : TFocusLabel(parent)
    {
        // Tab reaches it; a click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }
    // Mirrors the option's copy; ShowSwitch sets it before it sends the state-change event,
    // because the accessible state reads it.
    bool Checked = false;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // Only a release inside the label counts, so pressing and then dragging off the label
        // switches nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit clicked();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // Space with no modifier other than the keypad flag toggles; any other key, or Space with
        // Shift or Ctrl, goes to the base label.
        if (e->key() == Qt::Key_Space && !(e->modifiers() & ~Qt::KeypadModifier))
            emit clicked();
        else
            TFocusLabel::keyPressEvent(e);
    }
};

namespace {

constexpr int ClientWidth = 315;
constexpr int ClientHeight = 188;

// Presents a switch label to assistive technology as a check box: the caption is its name, the
// tooltip flattened to one line is its description, Checked is its state, and both the press and
// toggle actions emit clicked, as a click would.
class SwitchLabelAccessible : public QAccessibleWidget {
public:
    explicit SwitchLabelAccessible(TSwitchLabel *label) : QAccessibleWidget(label, QAccessible::CheckBox) {}
    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const TSwitchLabel *>(widget());
        if (t == QAccessible::Name)
            return label->text();
        if (t == QAccessible::Description)
            return label->toolTip().simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const TSwitchLabel *>(widget())->Checked;
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction())
            emit static_cast<TSwitchLabel *>(widget())->clicked();
    }
};

// The test matches TSwitchLabel's class name inside namespace kovr; any other object gets null, so
// Qt falls back to its other factories.
QAccessibleInterface *SwitchLabelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("kovr::TSwitchLabel") && object && object->isWidgetType())
        return new SwitchLabelAccessible(static_cast<TSwitchLabel *>(object));
    return nullptr;
}

bool IsEnter(const QKeyEvent *e)
{
    // Return or keypad Enter, with no modifier except the keypad flag that keypad Enter carries.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier);
}

// Captions and object-name stems share one index, and CopyOf maps 0 to 3 onto the same options in
// the same order.
const char *const Captions[4] = {"Запускать только одно приложение", "Звуковой сигнал при запуске программы",
                                 "Выделить линии", "Показывать разделитель тысяч"};
const char *const Names[4] = {"One", "Beep", "Line", "Sprt"};

// The digit list's items: "???" in red for the automatic format, the digits
// in the list's colour, right-aligned five pixels from the edge.
void DrawDigitItem(QPainter *p, const QRect &r, const QModelIndex &index, bool selected)
{
    const QPalette palette = QApplication::palette();
    p->fillRect(r, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::ToolTipBase));
    const QString text = index.data().toString().trimmed();
    QColor color = selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::black);
    // Row 0 is the automatic format, drawn in red; rows 1 to 9 are the digit counts.
    if (index.row() == 0)
        color = ToColor(selected ? textcolours::RedOnHighlight : textcolours::RedOnInfo);
    p->setPen(color);
    const int width = p->fontMetrics().horizontalAdvance(text);
    // The text box ends five pixels left of the right edge, which right-aligns a left-aligned
    // draw: with right edge 59 and text width 8, it spans x 46 to 54.
    p->drawText(QRect(r.right() - width - 5, r.top(), width + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

TfrmOption::TfrmOption(WorkingSettings &w, tSettings &r, const QString &path, QWidget *owner)
    : TVeskWindow(owner), working(w), record(r), settingsPath(path)
{
    // The static's initializer runs once per process, however many dialogs are made.
    static const bool factory = [] {
        QAccessible::installFactory(SwitchLabelFactory);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("frmOption"));
    setModal(true);
    setFont(Font("MS Sans Serif", 11));
    Caption()->SetCaptionFont(look::CaptionFont(16), Qt::yellow);
    Caption()->SetStartColor(Aqua);

    QWidget *form = Client();
    form->setObjectName(QStringLiteral("pnlGeneralPanel"));
    // BorderCorrection is added to both sides; inside then keeps a 5-pixel margin within the form.
    form->setFixedSize(ClientWidth + BorderCorrection(), ClientHeight + BorderCorrection());
    const QRect inside = form->rect().adjusted(5, 5, -5, -5);

    for (int i = 0; i < 4; ++i) {
        images[i] = new QLabel(form);
        images[i]->setObjectName(u"img"_qs + QLatin1String(Names[i]));
        // Rows are 20 pixels apart: option i has its ball at x 10 and its label at x 30, both at y
        // 10+20i, so the fourth sits at y 70.
        images[i]->setGeometry(10, 10 + 20 * i, 16, 16);
        labels[i] = new TSwitchLabel(form);
        labels[i]->setObjectName(u"lbl"_qs + QLatin1String(Names[i]));
        labels[i]->move(30, 10 + 20 * i);
        labels[i]->setFont(Font("MS Sans Serif", 13));
        labels[i]->SetFontColor(Qt::blue);
        labels[i]->SetFontColorMove(Teal);
        connect(labels[i], &TSwitchLabel::clicked, this, [this, i] { SwitchOption(i); });
    }

    // From the bottom up: the buttons, the bevel, the digit list, its heading.
    const int buttonsTop = inside.bottom() + 1 - 32;
    QWidget *pnlButtons = Panel(form, "pnlButtons", QRect(inside.left(), buttonsTop, inside.width(), 32));
    Bevel(form, "BevelForm", QRect(inside.left(), buttonsTop - 2, inside.width(), 2), true);
    QWidget *pnlDigits = Panel(form, "pnlDigits", QRect(inside.left(), buttonsTop - 2 - 32, inside.width(), 32));
    lblDigits = Label(form, "lblDigits", Font("Times New Roman", 15), Maroon);
    lblDigits->setGeometry(inside.left(), pnlDigits->y() - 17, inside.width(), 17);
    lblDigits->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    cmbDigits = new TOwnerDrawCombo(DrawDigitItem, 20, pnlDigits);
    cmbDigits->setObjectName(QStringLiteral("cmbDigits"));
    cmbDigits->setGeometry(0, 0, 60, 26);
    cmbDigits->setMaxVisibleItems(11);
    cmbDigits->setFont(Font("Tahoma", 15, true));
    cmbDigits->setFocusPolicy(Qt::StrongFocus); // a tab stop: else no key reaches it
    lblDigitsHelp = Label(pnlDigits, "lblDigitsHelp", Font("Times New Roman", 13), Teal);
    lblDigitsHelp->move(66, 6);

    // Right-aligned in the button row: 175 pixels wide, holding two 85-pixel buttons with 5
    // between.
    QWidget *pnlButton = Panel(pnlButtons, "pnlButton", QRect(pnlButtons->width() - 175, 0, 175, 32));
    btnSave = new TVeskBitBtn(pnlButton);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(0, 7, 85, 25);
    SetTextColor(btnSave, Green);
    btnSave->SetFontColorMove(Teal);
    btnClose = new TVeskBitBtn(pnlButton);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(90, 7, 85, 25);
    SetTextColor(btnClose, Red);
    btnClose->SetFontColorMove(Fuchsia);
    for (TVeskBitBtn *b : {btnSave, btnClose}) {
        // Tab stops, so that Tab and Space reach them; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        // Neither button becomes the dialog's default on focus; Enter is decided in WindowKey
        // instead.
        b->setAutoDefault(false);
    }
    // Tab visits the four switches, then the digit list, Save and Close.
    QWidget *const chain[] = {labels[0], labels[1], labels[2], labels[3], cmbDigits, btnSave, btnClose};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    connect(btnSave, &QPushButton::clicked, this, &TfrmOption::btnSaveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // Placed over the owner, or centred on the work area when it is smaller or absent.
    adjustSize();
    const WorkArea area = CurrentWorkArea();
    const QRect o = owner ? owner->frameGeometry() : QRect();
    const QSize size = this->size(); // frameless: the frame is the window
    // CenterOverRect takes the owner's left, top, height and width, then the dialog's width and
    // height.
    const Point p = owner ? CenterOverRect(area, o.left(), o.top(), o.height(), o.width(), size.width(), size.height())
                          : PlaceOnWorkArea(area, size.width(), size.height());
    move(p.X, p.Y);

    // The copies and the controls.
    copies = CopiesOf(working);
    for (QWidget *w : std::initializer_list<QWidget *>{this, form, pnlDigits, pnlButtons, pnlButton})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    for (QWidget *w :
         std::initializer_list<QWidget *>{labels[0], labels[1], labels[2], labels[3], cmbDigits, btnSave, btnClose})
        SetCursorSlot(w, CursorSlot::Hand3D);
    // Each initial hint offers the opposite of the option's current state: an option that is on
    // offers “НЕТ”, one that is off offers “ДА”.
    for (int i = 0; i < 4; ++i) {
        labels[i]->setText(QString::fromUtf8(Captions[i]));
        labels[i]->adjustSize();
        // Before the first click the hint has one blank before the value; the
        // switch hint that a click sets has two.
        ShowSwitch(i, QStringLiteral(" нажмите здесь, чтобы установить ") +
                          (CopyOf(i) ? QStringLiteral("“НЕТ”") : QStringLiteral("“ДА”")) + QStringLiteral(" |"));
    }
    lblDigits->setText(QStringLiteral("Количество значащих цифр после запятой"));
    lblDigitsHelp->setText(QStringLiteral("формат выбирается автоматически"));
    lblDigitsHelp->adjustSize();
    cmbDigits->addItem(QStringLiteral("???"));
    for (int n = 1; n <= 9; ++n)
        cmbDigits->addItem(QString::number(n));
    // The value is clamped to the list's range, so 12 selects 9. The change signal is connected
    // only below, so this selection leaves copies untouched.
    cmbDigits->setCurrentIndex(std::clamp(copies.Digits, 0, 9));
    cmbDigits->setAccessibleName(lblDigits->text());
    lblDigitsHelp->setVisible(cmbDigits->currentIndex() == 0);
    connect(cmbDigits, &QComboBox::currentIndexChanged, this, &TfrmOption::ComboBoxChange);
    btnSave->setText(QStringLiteral("Сохранить"));
    btnSave->setToolTip(HintToolTip(QStringLiteral(" закрыть окно и сохранить все \r изменения, сделанные Вами |")));
    btnClose->setText(QStringLiteral("Закрыть"));
    btnClose->setToolTip(HintToolTip(QStringLiteral(" закрыть окно без сохранения \r внесенных Вами изменений |")));
    btnClose->setIcon(LoadButtonGlyph(ButtonGlyph::Cross));
    NameControlsByHints(this);
}

bool TfrmOption::IsWindowKey(const QKeyEvent *e) const
{
    // Claiming Enter as a window key routes it to WindowKey rather than to the focused control.
    return IsEnter(e) || TVeskWindow::IsWindowKey(e);
}

// Enter saves, as the save button does; on the focused close button it closes.
void TfrmOption::WindowKey(QKeyEvent *e)
{
    if (!IsEnter(e))
        TVeskWindow::WindowKey(e);
    else if (focusWidget() == btnClose)
        reject();
    else
        btnSaveClick();
}

// Returns a reference into copies, so callers flip the field in place; 0 to 2 pick the first three
// options, and any other index picks the thousands grouping.
bool &TfrmOption::CopyOf(int which)
{
    switch (which) {
    case 0:
        return copies.OneInstance;
    case 1:
        return copies.StartSound;
    case 2:
        return copies.StripedRows;
    default:
        return copies.ThousandsGrouping;
    }
}

void TfrmOption::ShowSwitch(int which, const QString &hint)
{
    const bool on = CopyOf(which);
    // Ball image 1 shows on and 0 shows off.
    images[which]->setPixmap(BallImage(on ? 1 : 0).pixmap(16, 16));
    labels[which]->Checked = on;
    labels[which]->setProperty("hint", hint); // the whole hint; the tooltip is the part before the bar
    labels[which]->setToolTip(HintToolTip(hint));
    // Only the checked flag is marked as changed, so assistive tools re-read the label's state,
    // which the accessible class takes from Checked set above.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(labels[which], changed);
    QAccessible::updateAccessibility(&event);
}

void TfrmOption::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    setWindowTitle(QStringLiteral("Настройка параметров обработки"));
    // Checked at every showing, so Save starts disabled until something differs.
    UpdateSaveButton();
}

void TfrmOption::SwitchOption(int which)
{
    bool &copy = CopyOf(which);
    copy = !copy;
    // The hint comes from SwitchHint for the new value and replaces the one-blank hint set at
    // construction.
    ShowSwitch(which, SwitchHint(copy));
    UpdateSaveButton();
}

void TfrmOption::ComboBoxChange(int index)
{
    // The index is stored as it stands: 0 means automatic, and 1 to 9 are the digit count.
    copies.Digits = index;
    lblDigitsHelp->setVisible(index == 0);
    UpdateSaveButton();
}

void TfrmOption::UpdateSaveButton()
{
    // Switching one option twice brings copies back to the working values and disables Save again.
    btnSave->setEnabled(copies != CopiesOf(working));
}

void TfrmOption::btnSaveClick()
{
    // The file is written only when SaveOptions reports Saved; the dialog is accepted either way.
    outcome = SaveOptions(copies, working, record);
    if (outcome.Saved)
        SaveSettings(settingsPath, record);
    accept();
}

OptionsOutcome ShowOptions(QWidget *owner, WorkingSettings &working, tSettings &record, const QString &settingsPath)
{
    TfrmOption dialog(working, record, settingsPath, owner);
    dialog.exec();
    // exec blocks until the dialog is accepted or rejected; a rejected or closed dialog yields a
    // default OptionsOutcome.
    return dialog.result() == QDialog::Accepted ? dialog.Outcome() : OptionsOutcome{};
}

} // namespace kovr

#include "options.moc"
