/*
 * Shows the hits of a search as a one-column list and lets the user jump to a unit from it.
 * SearchSession makes the results window on first use as a child of its owner and hands it its
 * goToUnit and striped callbacks. ShowResults passes the session's Hits to Fill, which turns them
 * into rows through ResultRows, loads them into SearchResultsModel and shows the window. The model
 * draws headings and hits differently and keeps each row's Data. A click, Enter or Space on a hit
 * row hands that Data to goToUnit, while heading rows are ignored. The session also makes the
 * on-screen keyboard on demand and, as it has no parent, deletes it itself.
 */
#include "ui/search/searchresults.h"

#include "core/catalogue/catalogue.h"
#include "core/text/helpers.h"
#include "kit/imagelists.h"
#include "kit/look.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/systemhelpers.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/search/searchdialog.h"
#include "ui/search/virtualkeyboard.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSizeGrip>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kovr {

// Flat list model over the rows built from the hits; each row is either a category heading or a
// hit, and the font, colour and reading text it returns depend on which.
class SearchResultsModel : public QAbstractListModel {
public:
    SearchResultsModel(std::function<bool()> striped, QObject *parent)
        : QAbstractListModel(parent), striped(std::move(striped))
    {
        headingFont = QFont(QStringLiteral("Tahoma"));
        headingFont.setPixelSize(15);
        headingFont.setBold(true);
        hitFont = QFont(QStringLiteral("Times New Roman"));
        hitFont.setPointSize(11);
        hitFont.setBold(false); // set, so that the list's bold does not show through
    }
    // Replaces all rows inside a model reset, so the view drops its selection and current index
    // and asks for every row again.
    void SetRows(std::vector<ResultRow> r)
    {
        beginResetModel();
        rows = std::move(r);
        endResetModel();
    }
    const std::vector<ResultRow> &Rows() const { return rows; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(rows.size()))
            return {};
        const ResultRow &row = rows[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return row.Text;
        case Qt::AccessibleTextRole: {
            // A hit is read with the category it was found in, which the eye
            // takes from the heading above it.
            const QString text = row.Text.simplified();
            // The loop runs only for hit rows and stops at the nearest heading above. With a
            // heading at row 0 and hits at rows 1 and 2, row 2 scans row 1, then row 0, and reads
            // as its own text, a dash and the heading's text. A hit with no heading above it reads
            // as its own text alone.
            for (int above = index.row() - 1; !row.Heading && above >= 0; --above)
                if (rows[size_t(above)].Heading)
                    return text + u" — "_qs + rows[size_t(above)].Text.simplified();
            return text;
        }
        case Qt::DecorationRole:
            if (row.Image != ImageId::None)
                return MenuImage(row.Image);
            return {};
        case Qt::FontRole:
            return row.Heading ? headingFont : hitFont;
        case Qt::ForegroundRole:
            return QBrush(row.Heading ? QColor(128, 0, 128) : QColor(Qt::blue));
        case Qt::BackgroundRole:
            // Headings count among the rows that are striped.
            if (striped && striped() && !IsEven(index.row())) {
                // The light 3-D colour: half way between the mid-light shade and white.
                const QColor mid = QApplication::palette().color(QPalette::Midlight);
                // Each channel is averaged with 255 by integer division: a mid-light of (200, 200,
                // 200) gives (227, 227, 227). Rows 1, 3, 5 and so on get this colour; even rows
                // keep the list's base colour.
                return QBrush(QColor((mid.red() + 255) / 2, (mid.green() + 255) / 2, (mid.blue() + 255) / 2));
            }
            return {};
        case Qt::UserRole:
            return row.Data;
        default:
            return {};
        }
    }

    // The header is hidden; assistive technology still finds it, named as the list.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (section == 0 && orientation == Qt::Horizontal &&
            (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
            return QStringLiteral("Результат поиска");
        return QAbstractListModel::headerData(section, orientation, role);
    }

private:
    // Asked at every background request rather than once, so the switch's current state applies
    // whenever the view next asks for data. An empty function means no striping.
    std::function<bool()> striped;
    std::vector<ResultRow> rows;
    QFont headingFont, hitFont;
};

// Builds the list panel over a fixed-height button strip, wires the list and the buttons, and sets
// the first size. Where the window first appears is settled in Fill, not here.
TfrmFndRslt::TfrmFndRslt(std::function<void(int32_t)> goTo, std::function<bool()> striped, QWidget *parent)
    : TVeskWindow(parent, true), goToUnit(std::move(goTo))
{
    setObjectName(QStringLiteral("frmFndRslt"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(SansSerifFont(11));
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::yellow);
    Caption()->SetStartColor(Qt::blue);
    setWindowTitle(QStringLiteral("Результат поиска"));

    QWidget *client = Client();
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *general = new QWidget(client);
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->setContentsMargins(5, 5, 5, 5);
    auto *pnlListView = new QFrame(general);
    pnlListView->setObjectName(QStringLiteral("pnlListView"));
    pnlListView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *listLayout = new QVBoxLayout(pnlListView);
    listLayout->setContentsMargins(1, 1, 1, 1);
    listView = new QTreeView(pnlListView);
    listView->setObjectName(QStringLiteral("ListView"));
    // The model is the list view's child, so it is destroyed with the view.
    model = new SearchResultsModel(std::move(striped), listView);
    listView->setModel(model);
    listView->setHeaderHidden(true);
    listView->setRootIsDecorated(false);
    listView->setItemsExpandable(false);
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setAllColumnsShowFocus(true);
    listView->setIconSize(QSize(16, 16));
    listView->header()->setStretchLastSection(true);
    // Bold 15-pixel list font; the model's FontRole overrides it on every valid row.
    QFont listFont(QStringLiteral("Tahoma"));
    listFont.setPixelSize(15);
    listFont.setBold(true);
    listView->setFont(listFont);
    QPalette listPalette = listView->palette();
    // The list's background takes the tool-tip base colour of the application palette, and its
    // text colour is set to gray.
    listPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    listPalette.setColor(QPalette::Text, Qt::gray);
    listView->setPalette(listPalette);
    listView->setAccessibleName(QStringLiteral("Результат поиска"));
    listLayout->addWidget(listView);
    generalLayout->addWidget(pnlListView);
    column->addWidget(general, 1);

    auto *pnlButtons = new QWidget(client);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setFixedHeight(32);
    auto *buttonsRow = new QHBoxLayout(pnlButtons);
    buttonsRow->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(pnlButtons);
    btnHelp = new QToolButton(left);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoRaise(true);
    btnHelp->setGeometry(5, 4, 23, 22);
    btnHelp->setIcon(MenuImage(ImageId::Lifebuoy));
    // A tab stop: no other key reaches the help text.
    btnHelp->setFocusPolicy(Qt::TabFocus);
    btnHelp->setAccessibleName(QStringLiteral("Помощь"));
    look::Bevel(left, "", QRect(30, 4, 2, 25), false, QFrame::VLine);
    buttonsRow->addWidget(left, 1);
    auto *pnlButton = new QWidget(pnlButtons);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->setFixedWidth(85);
    // The resize corner lies under the button, as a picture behind it would.
    auto *grip = new QSizeGrip(pnlButton);
    grip->setObjectName(QStringLiteral("imgResize"));
    grip->setGeometry(69, 16, 16, 16);
    // Made after the grip, so as the later sibling it is drawn over it. The grip at x 69–85, y
    // 16–32 lies partly under the button's area at x 0–80, y 2–27.
    auto *close = new TVeskBitBtn(LoadButtonGlyph(ButtonGlyph::Cross), QStringLiteral("Закрыть"), pnlButton);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(0, 2, 80, 25);
    close->SetFontColorMove(look::Red);
    close->setToolTip(HintToolTip(QStringLiteral(" нажмите здесь, чтобы закрыть диалоговое окно |")));
    // Enter in the list is no click on the button.
    close->setAutoDefault(false);
    btnClose = close;
    buttonsRow->addWidget(pnlButton);
    column->addWidget(pnlButtons);

    // Every container and the list get the arrow cursor; the two buttons get the hand cursor
    // below.
    for (QWidget *w : {static_cast<QWidget *>(this), client, general, static_cast<QWidget *>(pnlListView), pnlButtons,
                       pnlButton, left, static_cast<QWidget *>(listView)})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    SetCursorSlot(btnHelp, CursorSlot::Hand3D);
    SetCursorSlot(btnClose, CursorSlot::Hand3D);

    connect(listView, &QAbstractItemView::clicked, this, &TfrmFndRslt::ListViewClick);
    // The filter lets eventFilter see key presses in the list before the view handles them.
    listView->installEventFilter(this);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnHelp, &QToolButton::clicked, this, [this] {
        ShowMsgOverForm(this,
                        QStringLiteral("Для перехода на найденную единицу измерения\rнеобходим клик мышкой на ней"),
                        MsgKind::Info);
    });
    NameControlsByHints(this);

    setMinimumSize(123, 123);
    // A negative border correction counts as zero, so the window never opens smaller than 444 by
    // 333.
    resize(444 + std::max(0, BorderCorrection()), 333 + std::max(0, BorderCorrection()));
}

const std::vector<ResultRow> &TfrmFndRslt::Rows() const
{
    return model->Rows();
}

void TfrmFndRslt::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    setWindowTitle(QStringLiteral("Результат поиска"));
}

void TfrmFndRslt::Fill(const std::vector<SearchHit> &hits)
{
    // Hidden before the reset and shown after it, then activated, so each Fill brings the window
    // back up even when it was already visible.
    hide();
    model->SetRows(ResultRows(hits));
    // The first showing opens beside the main window, on its screen; later
    // ones where the user left the window.
    if (!placed) {
        placed = true;
        // With no parent the first Fill leaves the window where the system puts it, but placed is
        // still set, so no later Fill places it either.
        if (const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
            const QRect frame = owner->frameGeometry();
            const Point p = PlaceBeside(WorkAreaOf(owner), frame.left(), frame.top(), frame.width(),
                                        frameGeometry().width(), frameGeometry().height());
            move(p.X, p.Y);
        }
    }
    show();
    activateWindow();
    RefreshListViewLayout(listView);
    // A new search starts at its first row, not where the last one was left.
    listView->scrollToTop();
    listView->horizontalScrollBar()->setValue(listView->horizontalScrollBar()->minimum());
}

// Enter and Space on a row do what a click does.
bool TfrmFndRslt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listView && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        // Any modifier other than the keypad one lets the key through, so Enter on the keypad
        // counts but Shift+Enter does not.
        if (press && !(key->modifiers() & ~Qt::KeypadModifier)) {
            const QModelIndex current = listView->currentIndex();
            // The current row is made the selected one, since ListViewClick reads the selection,
            // not the current index.
            if (current.isValid())
                listView->selectionModel()->select(current,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ListViewClick();
            // Consumed, so the view does not also act on Enter or Space.
            return true;
        }
    }
    return TVeskWindow::eventFilter(watched, event);
}

// A heading row is no unit: a click on it does nothing.
void TfrmFndRslt::ListViewClick()
{
    // The bounds check covers the case of no selection, which gives a negative index.
    const int row = FirstSelectedIndex(listView);
    if (row < 0 || row >= int(model->Rows().size()))
        return;
    const ResultRow &hit = model->Rows()[size_t(row)];
    // goToUnit may be empty; then a click on a hit does nothing either.
    if (!hit.Heading && goToUnit)
        goToUnit(hit.Data);
}

SearchSession::SearchSession(QWidget *owner, std::function<void(int32_t)> goToUnit, std::function<bool()> striped)
    : owner(owner), goToUnit(std::move(goToUnit)), striped(std::move(striped))
{
}

SearchSession::~SearchSession()
{
    // The keyboard has no parent, so the session deletes it; the results window is the owner's
    // child and is destroyed with the owner. QPointer becomes null if a window is destroyed first,
    // and deleting null does nothing.
    delete keyboard;
}

TfrmFndRslt *SearchSession::ResultsWindow()
{
    if (!results)
        results = new TfrmFndRslt(goToUnit, striped, owner);
    return results;
}

TfrmKbdVrtl *SearchSession::Keyboard()
{
    if (!keyboard)
        keyboard = new TfrmKbdVrtl();
    return keyboard;
}

void SearchSession::ShowResults()
{
    // Makes the window if needed, so the first search's results also decide its first position.
    ResultsWindow()->Fill(Hits);
}

void SearchSession::HideWindows()
{
    // Each check skips a window never made or already destroyed.
    if (results)
        results->hide();
    if (keyboard)
        keyboard->hide();
}

} // namespace kovr
