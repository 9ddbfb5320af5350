#include "ui/reference/refwindow.h"
#include "kit/metrics.h"
#include "placement/placement.h"

#include <QLabel>

namespace kovr {

void SetCaptionLook(TVeskWindow *window, int pixels, const QColor &text, const QColor &start, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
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
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

} // namespace kovr
