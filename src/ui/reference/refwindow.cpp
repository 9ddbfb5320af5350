#include "ui/reference/refwindow.h"
#include "core/placement/placement.h"
#include "kit/fonts.h"
#include "kit/look.h"
#include "kit/metrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace kovr {

void SetCaptionLook(TVeskWindow *window, int pixels, const QColor &text, const QColor &start, bool bold)
{
    QFont font = look::CaptionFont(pixels);
    font.setBold(bold);
    window->Caption()->SetCaptionFont(font, text);
    window->Caption()->SetStartColor(start);
}

void PlaceOverOwner(QWidget *window, const QWidget *owner)
{
    const WorkArea area = CurrentWorkArea();
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    const Point at = owner ? CenterOverRect(area, owner->x(), owner->y(), owner->height(), owner->width(), size.width(),
                                            size.height())
                           : PlaceOnWorkArea(area, size.width(), size.height());
    window->move(at.X, at.Y);
}

QLabel *MakeLabel(const QString &text, const char *face, int pixels, const QColor &color, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = PixelFont(QString::fromLatin1(face), pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

QHBoxLayout *SizeGripRow(QWidget *parent, int rightMargin)
{
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, rightMargin, 0);
    bottom->addStretch();
    auto *grip = new QSizeGrip(parent);
    grip->setObjectName(QStringLiteral("pnlResize"));
    grip->setFixedSize(8, 8);
    bottom->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    return bottom;
}

QFrame *SunkenPanel(QWidget *parent, QVBoxLayout *&inner)
{
    auto *general = new QFrame(parent);
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    inner = new QVBoxLayout(general);
    inner->setContentsMargins(1, 1, 1, 1);
    return general;
}

} // namespace kovr
