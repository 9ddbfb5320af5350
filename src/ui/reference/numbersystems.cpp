#include "ui/reference/numbersystems.h"
#include "kit/look.h"
#include "kit/veskcursor.h"
#include "ui/reference/refwindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kovr {

namespace {

const int ColumnWidths[4] = {63, 54, 74, 100};

} // namespace

TfrmComputer::TfrmComputer(const QWidget *owner, QWidget *parent) : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmComputer"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::cyan);
    QWidget *general = Client();
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setAutoFillBackground(true);
    general->setBackgroundRole(QPalette::ToolTipBase);
    auto *outer = new QVBoxLayout(general);
    outer->setContentsMargins(7, 7, 7, 7);
    auto *working = new QFrame(general);
    working->setObjectName(QStringLiteral("pnlWorkingPanel"));
    working->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->addWidget(working);
    auto *grid = new QGridLayout(working);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    // Columns 0, 2, 4, 6 hold texts; 1, 3, 5 the vertical bevels.
    for (int c = 0; c < 4; ++c) {
        grid->setColumnMinimumWidth(2 * c, ColumnWidths[c]);
        titles[c] = MakeLabel(QString(), "Times New Roman", 12, QColor(128, 0, 0), false, working);
        titles[c]->setObjectName(QStringLiteral("lbl_Title_%1").arg(c));
        titles[c]->setAlignment(Qt::AlignCenter);
        titles[c]->setFixedHeight(16);
        grid->addWidget(titles[c], 0, 2 * c);
    }
    for (int n = 0; n < 16; ++n) {
        QFrame *line = look::Bevel(working, "", QRect(), true);
        line->setObjectName(n == 0 ? QStringLiteral("Bevel_Title") : QStringLiteral("Bevel_Line_%1").arg(n - 1));
        line->setFixedHeight(2);
        grid->addWidget(line, 1 + 2 * n, 0, 1, 7);
        const QString texts[4] = {QString::number(n), QString::number(n, 2).rightJustified(4, u'0'),
                                  QString::number(n, 8), QString::number(n, 16).toUpper()};
        for (int c = 0; c < 4; ++c) {
            QLabel *cell = MakeLabel(texts[c], "Tahoma", 15, Qt::black, true, working);
            cell->setObjectName(QStringLiteral("lblLine_%1_%2").arg(n).arg(c));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFixedHeight(18);
            grid->addWidget(cell, 2 + 2 * n, 2 * c);
            cells[n][c] = cell;
        }
    }
    for (int c = 0; c < 3; ++c) {
        QFrame *line = look::Bevel(working, "", QRect(), true, QFrame::VLine);
        line->setFixedWidth(2);
        grid->addWidget(line, 0, 2 * c + 1, 33, 1);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{this, general, working})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    adjustSize();
    ApplyBorderCorrection();
    PlaceOverOwner(this, owner);
}

QStringList TfrmComputer::RowTexts(int n) const
{
    QStringList texts;
    for (QLabel *cell : cells[n])
        texts << cell->text();
    return texts;
}

void TfrmComputer::showEvent(QShowEvent *e)
{
    const QString title = QStringLiteral("Системы счисления");
    setWindowTitle(title);
    Caption()->SetText(title);
    const char *names[4] = {"Десятичная", "Двоичная", "Восьмеричная", "Шестнадцатеричная"};
    for (int c = 0; c < 4; ++c)
        titles[c]->setText(QString::fromUtf8(names[c]));
    TVeskWindow::showEvent(e);
}

void ShowNumberSystems(QWidget *owner)
{
    TfrmComputer window(owner, owner);
    window.exec();
}

} // namespace kovr
