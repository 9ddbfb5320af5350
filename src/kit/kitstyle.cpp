#include "kit/kitstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace kovr {

namespace {

// One icon drawn as a path in a 16-unit square, sharp at any scale.
class PathIcon : public QIconEngine {
public:
    explicit PathIcon(QPainterPath path) : path(std::move(path)) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        p->scale(side / 16, side / 16);
        p->setPen(QPen(mode == QIcon::Disabled ? QColor(Qt::gray) : QColor(Qt::black), 1.6, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
        p->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, pm.rect(), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new PathIcon(path); }

private:
    QPainterPath path;
};

QPainterPath Cross()
{
    QPainterPath path;
    path.moveTo(4, 4);
    path.lineTo(12, 12);
    path.moveTo(12, 4);
    path.lineTo(4, 12);
    return path;
}

// The menu bar's "more items" button: a double chevron.
QPainterPath Chevrons()
{
    QPainterPath path;
    for (qreal x : {4.0, 9.0}) {
        path.moveTo(x, 4);
        path.lineTo(x + 4, 8);
        path.lineTo(x, 12);
    }
    return path;
}

} // namespace

QIcon TKitStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_TitleBarCloseButton:
        return QIcon(new PathIcon(Cross()));
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new PathIcon(Chevrons()));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace kovr
