#include "ui/reference/shortcuts.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/veskcursor.h"
#include "ui/reference/refwindow.h"

#include <QFrame>
#include <QHeaderView>
#include <QSizeGrip>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kovr {

namespace {

const char *const Shortcuts[][2] = {
    {"Alt+F4", "Закрыть программу и “Выйти”"},
    {"", ""},
    {"Ctrl+F", "Найти единицу измерения"},
    {"Ctrl+U", "Инвертировать выбранные единицы"},
    {"Ctrl+Home", "Перейти в начало списка"},
    {"Ctrl+End", "Перейти в конец списка"},
    {"Ctrl+Space", "Настройка параметров обработки"},
};

QFont ActionFont()
{
    return SansSerifFont(13);
}

} // namespace

QFont TfrmKBD::KeyFont() const
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

TfrmKBD::TfrmKBD(const QWidget *owner, bool striped, QWidget *parent) : TVeskWindow(parent, true)
{
    setObjectName(QStringLiteral("frmKBD"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::cyan);
    auto *column = new QVBoxLayout(Client());
    column->setContentsMargins(5, 5, 6, 0);
    column->setSpacing(0);
    QVBoxLayout *inner = nullptr;
    QFrame *general = SunkenPanel(Client(), inner);
    listView = new QTreeWidget(general);
    listView->setObjectName(QStringLiteral("ListView"));
    listView->setAccessibleName(QStringLiteral("Сочетания клавиш"));
    listView->setRootIsDecorated(false);
    listView->setColumnCount(2);
    listView->setHeaderLabels({QStringLiteral("Клавиша"), QStringLiteral("Действие")});
    listView->header()->setStretchLastSection(true);
    listView->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    listView->setColumnWidth(0, TextWidthPx(QStringLiteral("Ctrl+Space"), KeyFont()) + 7);
    QPalette p = listView->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    listView->setPalette(p);
    int row = 0;
    for (const auto &entry : Shortcuts) {
        auto *item = new QTreeWidgetItem(listView, {QString::fromUtf8(entry[0]), QString::fromUtf8(entry[1])});
        item->setFont(0, KeyFont());
        item->setForeground(0, QColor(128, 0, 0));
        item->setFont(1, ActionFont());
        item->setForeground(1, Qt::blue);
        if (striped && row % 2 == 1)
            for (int c = 0; c < 2; ++c)
                item->setBackground(c, palette().color(QPalette::Light));
        ++row;
    }
    inner->addWidget(listView);
    column->addWidget(general, 1);
    column->addLayout(SizeGripRow(Client(), -6));
    for (QWidget *w : std::initializer_list<QWidget *>{this, general, listView})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    resize(359, 199);
    ApplyBorderCorrection();
    setMinimumSize(123, 141);
    PlaceOverOwner(this, owner);
}

void TfrmKBD::showEvent(QShowEvent *e)
{
    const QString title = QStringLiteral("Сочетания клавиш");
    setWindowTitle(title);
    Caption()->SetText(title);
    TVeskWindow::showEvent(e);
}

void ShowShortcuts(QWidget *owner, bool striped)
{
    TfrmKBD window(owner, striped, owner);
    window.exec();
}

} // namespace kovr
