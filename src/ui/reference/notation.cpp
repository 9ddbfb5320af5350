#include "ui/reference/notation.h"
#include "core/catalogue/catalogue.h"
#include "kit/imagelists.h"
#include "kit/veskcursor.h"
#include "ui/reference/refwindow.h"

#include <QFrame>
#include <QListWidget>
#include <QSizeGrip>
#include <QToolTip>
#include <QVBoxLayout>

namespace kovr {

namespace {
constexpr int RussianRow = 12;
}

TfrmNote::TfrmNote(const QWidget *owner, bool striped, QWidget *parent) : TVeskWindow(parent, true)
{
    setObjectName(QStringLiteral("frmNote"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::cyan);
    auto *column = new QVBoxLayout(Client());
    column->setContentsMargins(6, 7, 7, 0);
    column->setSpacing(0);
    QVBoxLayout *inner = nullptr;
    QFrame *general = SunkenPanel(Client(), inner);
    listView = new QListWidget(general);
    listView->setObjectName(QStringLiteral("ListView"));
    listView->setAccessibleName(QStringLiteral("Условные обозначения"));
    listView->setIconSize(QSize(16, 16));
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette p = listView->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    listView->setPalette(p);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(10);
    font.setBold(true);
    for (int g = 0; g < NotationGroupCount; ++g) {
        auto *item = new QListWidgetItem(MenuImage(NotationGroups[g].Image), QString::fromUtf8(NotationGroups[g].Name),
                                         listView);
        item->setFont(font);
        item->setForeground(QColor(128, 0, 128));
        if (striped && g % 2 == 1)
            item->setBackground(palette().color(QPalette::Light));
    }
    inner->addWidget(listView);
    column->addWidget(general, 1);
    column->addLayout(SizeGripRow(Client(), -7));
    for (QWidget *w : std::initializer_list<QWidget *>{this, general, listView})
        SetCursorSlot(w, CursorSlot::Arrow3D);

    resize(383, 232);
    ApplyBorderCorrection();
    setMinimumSize(123, 77);
    PlaceOverOwner(this, owner);
    listView->scrollToItem(listView->item(NotationGroupCount - 1));
    listView->setCurrentRow(RussianRow);
    listView->scrollToItem(listView->item(RussianRow));
}

void TfrmNote::showEvent(QShowEvent *e)
{
    const QString title = QStringLiteral("Условные обозначения");
    setWindowTitle(title);
    Caption()->SetText(title);
    TVeskWindow::showEvent(e);
    listView->scrollToItem(listView->currentItem());
}

void ShowNotationLegend(QWidget *owner, bool striped)
{
    TfrmNote window(owner, striped, owner);
    window.exec();
}

} // namespace kovr
