#include "kit/kitstyle.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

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

// The one palette object kept for these colours; palettes with brushes
// other than plain colours are used as they are.
const QPalette &Canonical(const QPalette &palette)
{
    static QHash<QByteArray, QPalette> known;
    QByteArray key;
    key.reserve(QPalette::NColorGroups * QPalette::NColorRoles * int(sizeof(QRgb)) + 1);
    // The group in use is part of the palette: a disabled button's must not
    // make an enabled one with the same colours draw grey.
    key.append(char(palette.currentColorGroup()));
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return palette;
            const QRgb rgb = brush.color().rgba();
            key.append(reinterpret_cast<const char *>(&rgb), sizeof rgb);
        }
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    if (known.size() >= 256) // a bound, should colours ever be made endlessly
        known.clear();
    return *known.insert(key, palette);
}

// Draws with the option's palette replaced by its canonical object for the
// duration of the call; the caller's option is left as it was.
template <typename Draw> void WithCanonicalPalette(const QStyleOption *option, Draw draw)
{
    if (!option) {
        draw();
        return;
    }
    auto *o = const_cast<QStyleOption *>(option);
    const QPalette own = o->palette;
    o->palette = Canonical(own);
    draw();
    o->palette = own;
}

} // namespace

void TKitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    WithCanonicalPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void TKitStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    WithCanonicalPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void TKitStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    WithCanonicalPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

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
