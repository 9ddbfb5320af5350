#include "ui/search/searchdialog.h"

#include "core/text/helpers.h"
#include "kit/imagelists.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/formlook.h"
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

QStringList SearchHistory;
std::vector<SearchHit> SearchResults;
QString SearchPattern;
int TfrmFndDlg::GaugePaintMs = 16;

int ComboSearchSource::Rows(Category category) const
{
    const QComboBox *combo = selector(Index(category));
    return combo ? combo->count() : 0;
}

QString ComboSearchSource::Text(Category category, int row) const
{
    return selector(Index(category))->itemText(row);
}

int32_t ComboSearchSource::Ref(Category category, int row) const
{
    return selector(Index(category))->itemData(row, Qt::UserRole).toInt();
}

namespace {

QFont Font(const char *family, int pixels, bool bold = false)
{
    QFont font = PixelFont(QString::fromLatin1(family), pixels);
    font.setBold(bold);
    return font;
}

void SetColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

QElapsedTimer &PaintClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

} // namespace

TfrmFndDlg::TfrmFndDlg(const QRect &ownerRect, const SearchSource &src, TfrmKbdVrtl *kbd, QWidget *parent)
    : TVeskWindow(parent, false), owner(ownerRect), source(src), keyboard(kbd)
{
    setObjectName(QStringLiteral("frmFndDlg"));
    setFont(Font("MS Sans Serif", 11));
    Caption()->SetCaptionFont(Font("Times New Roman", 19, true), Qt::yellow);
    Caption()->SetStartColor(Qt::blue);
    setWindowTitle(QStringLiteral("Найти указанный текст."));

    QWidget *client = Client();
    client->setFixedSize(355 + std::max(0, BorderCorrection), 94 + std::max(0, BorderCorrection));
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
    btnHelp = new QToolButton(left);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoRaise(true);
    btnHelp->setGeometry(0, 2, 23, 22);
    btnHelp->setIcon(MenuImage(2));
    btnHelp->setFocusPolicy(Qt::NoFocus);
    btnHelp->setAccessibleName(QStringLiteral("Помощь"));
    look::Bevel(left, "", QRect(23, 0, 2, 25), false, QFrame::VLine);
    btnVirtual = new QToolButton(left);
    btnVirtual->setObjectName(QStringLiteral("btnVirtual"));
    btnVirtual->setAutoRaise(true);
    btnVirtual->setGeometry(25, 2, 23, 22);
    btnVirtual->setIcon(MenuImage(3));
    btnVirtual->setFocusPolicy(Qt::NoFocus);
    btnVirtual->setToolTip(HintToolTip(QStringLiteral(" виртуальная клавиатура |")));
    look::Bevel(left, "", QRect(48, 0, 2, 25), false, QFrame::VLine);
    buttonsRow->addWidget(left, 1);
    auto *pnlButton = new QWidget(pnlButtons);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->setFixedWidth(160);
    auto *find = new TVeskBitBtn(MenuImage(10), QStringLiteral("Найти"), pnlButton);
    find->setObjectName(QStringLiteral("btnFind"));
    find->setGeometry(0, 0, 75, 25);
    find->SetFontColor(QColor(0, 0, 128));
    find->SetFontColorMove(QColor(0, 128, 128));
    find->setToolTip(HintToolTip(QStringLiteral(" нажмите здесь, чтобы начать поиск |")));
    btnFind = find;
    auto *close = new TVeskBitBtn(LoadButtonGlyph(0), QStringLiteral("Закрыть"), pnlButton);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(80, 0, 80, 25);
    close->SetFontColor(Qt::red);
    close->SetFontColorMove(Qt::magenta);
    close->setToolTip(HintToolTip(QStringLiteral(" нажмите здесь, чтобы закрыть диалоговое окно |")));
    btnClose = close;
    buttonsRow->addWidget(pnlButton);

    for (QWidget *w : {static_cast<QWidget *>(this), client, static_cast<QWidget *>(pnlGeneralPanel), pnlWorkingPanel,
                       pnlFind, pnlGaugeButton, pnlButtonAll, pnlButtons, pnlButton, left})
        SetCursorSlot(w, crArrow3D);
    for (QWidget *w :
         {static_cast<QWidget *>(cmbFind), static_cast<QWidget *>(btnFind), static_cast<QWidget *>(btnClose),
          static_cast<QWidget *>(btnHelp), static_cast<QWidget *>(btnVirtual)})
        SetCursorSlot(w, crHand3D);
    SetCursorSlot(gauge, crBusy3D);

    connect(cmbFind, &QComboBox::editTextChanged, this, &TfrmFndDlg::ComponentChange);
    cmbFind->installEventFilter(this);
    cmbFind->lineEdit()->installEventFilter(this);
    connect(btnFind, &QPushButton::clicked, this, &TfrmFndDlg::btnFindClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnHelp, &QToolButton::clicked, this, [this] {
        ShowMsgOverForm(
            this, QStringLiteral(" Текст для поиска не может быть пустым и \r должен содержать более одного символа."),
            MsgKind::Info);
    });
    connect(btnVirtual, &QToolButton::clicked, this, &TfrmFndDlg::btnVirtualClick);
    setTabOrder(cmbFind, btnFind);
    setTabOrder(btnFind, btnClose);

    // The history, newest first; the newest text shows in the box.
    {
        const QSignalBlocker quiet(cmbFind);
        cmbFind->addItems(SearchHistory);
        cmbFind->setCurrentIndex(SearchHistory.isEmpty() ? -1 : 0);
        if (SearchHistory.isEmpty())
            cmbFind->setEditText({});
    }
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

TfrmFndDlg::~TfrmFndDlg() = default;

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
    const bool wide = TextWidthPx(text, cmbFind->font()) + SystemMetrics.ScrollBarWidth > cmbFind->width();
    const QString hint = wide ? HintText(text) : QString();
    cmbFind->setProperty("hint", hint);
    cmbFind->setToolTip(hint.isEmpty() ? QString() : HintToolTip(hint));
    changing = false;
}

bool TfrmFndDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the box moves the focus on instead of typing.
    if ((watched == cmbFind || watched == cmbFind->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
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
        SetCursorSlot(w, on ? crBusy3D : crArrow3D);
    QCoreApplication::processEvents();
}

void TfrmFndDlg::Step()
{
    StepGauge(gauge);
    const qint64 now = PaintClock().elapsed();
    if (GaugePaintMs <= 0 || lastPaint < 0 || now - lastPaint >= GaugePaintMs) {
        gauge->repaint();
        lastPaint = now;
    }
}

void TfrmFndDlg::btnFindClick()
{
    if (busy || !btnFind->isEnabled())
        return;
    const QString text = cmbFind->currentText();
    AddToHistory(SearchHistory, text);
    {
        const QSignalBlocker quiet(cmbFind);
        cmbFind->clear();
        cmbFind->addItems(SearchHistory);
        cmbFind->setEditText(text);
    }
    SetBusy(true);
    SearchPattern = SearchLower(text);
    SearchResults.clear();
    lastPaint = -1;
    try {
        SearchResults = ScanSelectors(source, SearchPattern, [this] { Step(); });
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
    if (!SearchResults.empty()) {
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

bool ShowSearch(QWidget *owner, const SearchSource &source)
{
    const QRect rect = owner ? owner->frameGeometry() : QRect();
    TfrmFndDlg dialog(rect, source, SearchKeyboard(), owner);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    return dialog.SearchFound();
}

} // namespace kovr
