#include "ui/search/searchdialog.h"

#include "core/text/helpers.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovr {

int ComboSearchSource::Rows(Category category) const
{
    const QComboBox *combo = selector(category);
    return combo ? combo->count() : 0;
}

QString ComboSearchSource::Text(Category category, int row) const
{
    return selector(category)->itemText(row);
}

int32_t ComboSearchSource::Ref(Category category, int row) const
{
    return selector(category)->itemData(row, Qt::UserRole).toInt();
}

namespace {

using look::Font;

void SetColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

// A flat picture button of the row's left end, out of the Tab order.
QToolButton *ToolButton(QWidget *parent, const char *name, int left, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setGeometry(left, 2, 23, 22);
    button->setIcon(icon);
    // Tab stops like the other buttons, so that keys reach them; the style
    // frames the one with the focus.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A button of the row's right end: its place, its caption's colours, and its hint.
struct ButtonLook {
    const char *Name;
    QRect Geometry;
    QColor Font, FontMove;
    const char *Hint;
};

TVeskBitBtn *DialogButton(QWidget *parent, const ButtonLook &look, const QIcon &glyph, const QString &caption)
{
    auto *button = new TVeskBitBtn(glyph, caption, parent);
    button->setObjectName(QString::fromLatin1(look.Name));
    button->setGeometry(look.Geometry);
    button->SetFontColor(look.Font);
    button->SetFontColorMove(look.FontMove);
    button->setToolTip(HintToolTip(QString::fromUtf8(look.Hint)));
    return button;
}

QElapsedTimer &PaintClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

} // namespace

TfrmFndDlg::TfrmFndDlg(const QRect &ownerRect, const SearchSource &src, SearchSession &search, QWidget *parent)
    : TVeskWindow(parent, false), owner(ownerRect), source(src), session(search), keyboard(search.Keyboard())
{
    setObjectName(QStringLiteral("frmFndDlg"));
    setFont(Font("MS Sans Serif", 11));
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::yellow);
    Caption()->SetStartColor(Qt::blue);
    setWindowTitle(QStringLiteral("Найти указанный текст."));

    QVBoxLayout *column = BuildPanels();
    BuildFindRow(column);
    BuildGaugeRow(column);
    BuildButtons();
    ConnectControls();
    FillHistory();
    if (keyboard) {
        keyboard->TargetWindow = cmbFind->lineEdit();
        keyboard->SetStayOnTop(false);
        keyboard->SetShowEnter(false);
    }
    NameControlsByHints(this);

    // Right edges aligned with the owner, tops equal.
    adjustSize();
    move(std::max(0, owner.left() + owner.width() - width()), owner.top());
}

QVBoxLayout *TfrmFndDlg::BuildPanels()
{
    QWidget *client = Client();
    client->setFixedSize(355 + std::max(0, BorderCorrection()), 94 + std::max(0, BorderCorrection()));
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    pnlGeneralPanel = new QFrame(client);
    pnlGeneralPanel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    pnlGeneralPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clientLayout->addWidget(pnlGeneralPanel);
    auto *generalLayout = new QVBoxLayout(pnlGeneralPanel);
    generalLayout->setContentsMargins(1, 1, 1, 1);
    pnlWorkingPanel = new QWidget(pnlGeneralPanel);
    pnlWorkingPanel->setObjectName(QStringLiteral("pnlWorkingPanel"));
    generalLayout->addWidget(pnlWorkingPanel);
    auto *column = new QVBoxLayout(pnlWorkingPanel);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(0);
    for (QWidget *w : {static_cast<QWidget *>(this), client, static_cast<QWidget *>(pnlGeneralPanel), pnlWorkingPanel})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    return column;
}

void TfrmFndDlg::BuildFindRow(QVBoxLayout *column)
{
    auto *lblFind = new QLabel(QStringLiteral("Введите текст для поиска:"), pnlWorkingPanel);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setFixedHeight(15);
    lblFind->setFont(Font("Times New Roman", 12));
    SetColor(lblFind, QPalette::WindowText, QColor(128, 0, 0));
    column->addWidget(lblFind);

    pnlFind = new QWidget(pnlWorkingPanel);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    pnlFind->setFixedHeight(30);
    auto *findRow = new QHBoxLayout(pnlFind);
    findRow->setContentsMargins(0, 0, 0, 0);
    cmbFind = new QComboBox(pnlFind);
    cmbFind->setObjectName(QStringLiteral("cmbFind"));
    cmbFind->setEditable(true);
    cmbFind->setInsertPolicy(QComboBox::NoInsert);
    // The text stays as typed: no completion from the history, whose
    // case-blind matching would also make the box take an earlier text that
    // differs in case only when the box loses the focus. The history is in
    // the drop-down list.
    cmbFind->setCompleter(nullptr);
    cmbFind->setFont(Font("Tahoma", 15));
    cmbFind->setMinimumHeight(18 + 6);
    SetColor(cmbFind, QPalette::Base, Qt::white);
    SetColor(cmbFind, QPalette::Text, Qt::blue);
    cmbFind->setAccessibleName(lblFind->text());
    cmbFind->lineEdit()->setAccessibleName(lblFind->text());
    lblFind->setBuddy(cmbFind);
    findRow->addWidget(cmbFind);
    column->addWidget(pnlFind);
    SetCursorSlot(pnlFind, CursorSlot::Arrow3D);
    SetCursorSlot(cmbFind, CursorSlot::Hand3D);
}

void TfrmFndDlg::BuildGaugeRow(QVBoxLayout *column)
{
    auto *pnlGaugeButton = new QWidget(pnlWorkingPanel);
    pnlGaugeButton->setObjectName(QStringLiteral("pnlGaugeButton"));
    auto *gaugeRow = new QHBoxLayout(pnlGaugeButton);
    gaugeRow->setContentsMargins(0, 0, 0, 0);
    gaugeRow->setSpacing(0);
    gauge = new QProgressBar(pnlGaugeButton);
    gauge->setObjectName(QStringLiteral("Gauge"));
    gauge->setFont(Font("Tahoma", 29, true));
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setFormat(QStringLiteral("%p%"));
    gauge->setTextVisible(true);
    gauge->setStyleSheet(QStringLiteral("QProgressBar { background: red; color: black; border: none; }"
                                        "QProgressBar::chunk { background: lime; }"));
    gauge->setRange(0, SearchTotal());
    gauge->setValue(0);
    gauge->hide();
    gaugeRow->addWidget(gauge);
    pnlButtonAll = new QWidget(pnlGaugeButton);
    pnlButtonAll->setObjectName(QStringLiteral("pnlButtonAll"));
    gaugeRow->addWidget(pnlButtonAll);
    column->addWidget(pnlGaugeButton, 1);
    SetCursorSlot(pnlGaugeButton, CursorSlot::Arrow3D);
    SetCursorSlot(pnlButtonAll, CursorSlot::Arrow3D);
    SetCursorSlot(gauge, CursorSlot::Busy3D);
}

// The buttons' row in place of the gauge: help and keyboard at the left, find and close at the right.
void TfrmFndDlg::BuildButtons()
{
    auto *allColumn = new QVBoxLayout(pnlButtonAll);
    allColumn->setContentsMargins(0, 0, 0, 0);
    allColumn->addStretch();
    auto *pnlButtons = new QWidget(pnlButtonAll);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setFixedHeight(25);
    allColumn->addWidget(pnlButtons);
    auto *buttonsRow = new QHBoxLayout(pnlButtons);
    buttonsRow->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(pnlButtons);
    btnHelp = ToolButton(left, "btnHelp", 0, MenuImage(ImageId::Lifebuoy));
    btnHelp->setAccessibleName(QStringLiteral("Помощь"));
    look::Bevel(left, "", QRect(23, 0, 2, 25), false, QFrame::VLine);
    btnVirtual = ToolButton(left, "btnVirtual", 25, MenuImage(ImageId::Keyboard));
    btnVirtual->setToolTip(HintToolTip(QStringLiteral(" виртуальная клавиатура |")));
    look::Bevel(left, "", QRect(48, 0, 2, 25), false, QFrame::VLine);
    buttonsRow->addWidget(left, 1);

    auto *pnlButton = new QWidget(pnlButtons);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->setFixedWidth(160);
    btnFind = DialogButton(
        pnlButton,
        {"btnFind", QRect(0, 0, 75, 25), QColor(0, 0, 128), look::Teal, " нажмите здесь, чтобы начать поиск |"},
        MenuImage(ImageId::Magnifier), QStringLiteral("Найти"));
    btnClose = DialogButton(
        pnlButton,
        {"btnClose", QRect(80, 0, 80, 25), look::Red, look::Fuchsia, " нажмите здесь, чтобы закрыть диалоговое окно |"},
        LoadButtonGlyph(ButtonGlyph::Cross), QStringLiteral("Закрыть"));
    buttonsRow->addWidget(pnlButton);

    for (QWidget *w : {pnlButtons, pnlButton, left})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    for (QWidget *w : {static_cast<QWidget *>(btnFind), static_cast<QWidget *>(btnClose),
                       static_cast<QWidget *>(btnHelp), static_cast<QWidget *>(btnVirtual)})
        SetCursorSlot(w, CursorSlot::Hand3D);
}

void TfrmFndDlg::ConnectControls()
{
    connect(cmbFind, &QComboBox::editTextChanged, this, &TfrmFndDlg::ComponentChange);
    cmbFind->installEventFilter(this);
    cmbFind->lineEdit()->installEventFilter(this);
    connect(btnFind, &QPushButton::clicked, this, &TfrmFndDlg::btnFindClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnHelp, &QToolButton::clicked, this, &TfrmFndDlg::ShowRule);
    connect(btnVirtual, &QToolButton::clicked, this, &TfrmFndDlg::btnVirtualClick);
    // From the box to Find, then Close; the two small buttons
    // on the left come last, before the way leads back to the box.
    setTabOrder(cmbFind, btnFind);
    setTabOrder(btnFind, btnClose);
    setTabOrder(btnClose, btnHelp);
    setTabOrder(btnHelp, btnVirtual);
}

// The history, newest first; the newest text shows in the box.
void TfrmFndDlg::FillHistory()
{
    const QSignalBlocker quiet(cmbFind);
    cmbFind->addItems(session.History);
    cmbFind->setCurrentIndex(session.History.isEmpty() ? -1 : 0);
    if (session.History.isEmpty())
        cmbFind->setEditText({});
}

TfrmFndDlg::~TfrmFndDlg() = default;

void TfrmFndDlg::ShowRule()
{
    ShowMsgOverForm(
        this, QStringLiteral(" Текст для поиска не может быть пустым и \r должен содержать более одного символа."),
        MsgKind::Info);
}

void TfrmFndDlg::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    if (!activated) {
        activated = true;
        ComponentChange();
        cmbFind->setFocus();
        cmbFind->lineEdit()->selectAll();
    }
}

void TfrmFndDlg::ComponentChange()
{
    if (changing)
        return;
    changing = true;
    const QString text = cmbFind->currentText();
    btnFind->setEnabled(CanSearch(text));
    // A text wider than the box is shown whole in the hint.
    const bool wide = TextWidthPx(text, cmbFind->font()) + SystemMetrics().ScrollBarWidth > cmbFind->width();
    const QString hint = wide ? HintText(text) : QString();
    cmbFind->setProperty("hint", hint);
    cmbFind->setToolTip(hint.isEmpty() ? QString() : HintToolTip(hint));
    changing = false;
}

bool TfrmFndDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the box searches at once; a text that cannot be searched
    // gets the rule said, as the help button says it.
    if ((watched == cmbFind || watched == cmbFind->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (btnFind->isEnabled())
                btnFindClick();
            else
                ShowRule();
            return true;
        }
    }
    return TVeskWindow::eventFilter(watched, event);
}

void TfrmFndDlg::SetBusy(bool on)
{
    busy = on;
    cmbFind->setEnabled(!on);
    gauge->setValue(0);
    gauge->setVisible(on);
    pnlButtonAll->setVisible(!on);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(pnlGeneralPanel), pnlWorkingPanel, pnlFind})
        SetCursorSlot(w, on ? CursorSlot::Busy3D : CursorSlot::Arrow3D);
    QCoreApplication::processEvents();
}

void TfrmFndDlg::Step()
{
    StepGauge(gauge);
    const qint64 now = PaintClock().elapsed();
    const int paintMs = Timing().GaugePaintMs;
    if (paintMs <= 0 || lastPaint < 0 || now - lastPaint >= paintMs) {
        gauge->repaint();
        lastPaint = now;
    }
}

void TfrmFndDlg::btnFindClick()
{
    if (busy || !btnFind->isEnabled())
        return;
    const QString text = cmbFind->currentText();
    AddToHistory(session.History, text);
    {
        const QSignalBlocker quiet(cmbFind);
        cmbFind->clear();
        cmbFind->addItems(session.History);
        cmbFind->setEditText(text);
    }
    SetBusy(true);
    session.Pattern = SearchLower(text);
    session.Hits.clear();
    lastPaint = -1;
    try {
        session.Hits = ScanSelectors(source, session.Pattern, [this] { Step(); });
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
    if (!session.Hits.empty()) {
        found = true;
        accept();
    } else {
        ShowMsgOverRect(owner.left(), owner.top(), owner.height(), owner.width(),
                        QStringLiteral("Указанный текст не найден"), MsgKind::Info);
    }
}

void TfrmFndDlg::btnVirtualClick()
{
    if (!keyboard)
        return;
    const QRect g = frameGeometry();
    const Point p = KeyboardPlace(CurrentWorkArea(), g.left(), g.top(), g.width(), g.height(), keyboard->DesignWidth(),
                                  keyboard->DesignHeight());
    if (!keyboard->IsOpen())
        keyboard->SetPosition(QPoint(p.X, p.Y));
    keyboard->show();
    // Raised at every opening, the first included: without a window manager
    // nothing else puts a newly shown window above the others.
    keyboard->raise();
}

bool TfrmFndDlg::IsWindowKey(const QKeyEvent *e) const
{
    return TVeskWindow::IsWindowKey(e);
}

void TfrmFndDlg::WindowKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        TVeskWindow::WindowKey(e);
}

// Every way of closing comes here: the button, Escape and the close box.
void TfrmFndDlg::reject()
{
    if (busy) {
        ReportAbortIgnored(this);
        return;
    }
    TVeskWindow::reject();
}

void TfrmFndDlg::done(int result)
{
    if (keyboard)
        keyboard->hide();
    TVeskWindow::done(result);
}

bool ShowSearch(QWidget *owner, SearchSession &session, const SearchSource &source)
{
    const QRect rect = owner ? owner->frameGeometry() : QRect();
    TfrmFndDlg dialog(rect, source, session, owner);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    return dialog.SearchFound();
}

} // namespace kovr
