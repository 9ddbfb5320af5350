#include "kit/kitstyle.h"
#include "core/look/contrast.h"
#include "core/look/textcolours.h"
#include "kit/combodraw.h"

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
    explicit PathIcon(QPainterPath path, QColor color = Qt::black) : path(std::move(path)), color(std::move(color)) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        p->scale(side / 16, side / 16);
        p->setPen(
            QPen(mode == QIcon::Disabled ? QColor(Qt::gray) : color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

    QIconEngine *clone() const override { return new PathIcon(path, color); }

private:
    QPainterPath path;
    QColor color;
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
    key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * int(sizeof(QRgb)) + 1);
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

QIcon TitleCloseIcon(const QColor &color)
{
    return QIcon(new PathIcon(Cross(), color));
}

QPalette ProgramPalette()
{
    const QColor face(textcolours::Face.R, textcolours::Face.G, textcolours::Face.B), black(Qt::black),
        white(Qt::white), grey(0x6D, 0x6D, 0x6D);
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, face);
        p.setColor(g, QPalette::WindowText, off ? grey : black);
        p.setColor(g, QPalette::Base, off ? face : white);
        p.setColor(g, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        p.setColor(g, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(g, QPalette::ToolTipText, black);
        p.setColor(g, QPalette::PlaceholderText, grey);
        p.setColor(g, QPalette::Text, off ? grey : black);
        p.setColor(g, QPalette::Button, face);
        p.setColor(g, QPalette::ButtonText, off ? grey : black);
        p.setColor(g, QPalette::BrightText, white);
        p.setColor(g, QPalette::Light, white);
        p.setColor(g, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        p.setColor(g, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(g, QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(g, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        p.setColor(g, QPalette::Highlight,
                   off ? QColor(0xC8, 0xC8, 0xC8)
                       : QColor(textcolours::Highlight.R, textcolours::Highlight.G, textcolours::Highlight.B));
        p.setColor(g, QPalette::HighlightedText, off ? black : white);
        p.setColor(g, QPalette::Link, QColor(0, 0, 0xFF));
        p.setColor(g, QPalette::LinkVisited, QColor(0x80, 0, 0x80));
        p.setColor(g, QPalette::NoRole, face);
    }
    return p;
}

QColor FocusMarkColor(const QColor &ground, const QPalette &palette)
{
    // The mark meets the ground it is drawn on (a chosen row's, say) and the
    // grounds around it: the lists', the windows', the buttons'.
    QList<QColor> around{palette.color(QPalette::Base), palette.color(QPalette::Window),
                         palette.color(QPalette::Button)};
    if (ground.isValid())
        around.prepend(ground);
    auto lowest = [&around](const QColor &mark) {
        double low = 21;
        for (const QColor &c : around)
            low = std::min(
                low, ContrastRatio(Rgb{mark.red(), mark.green(), mark.blue()}, Rgb{c.red(), c.green(), c.blue()}));
        return low;
    };
    const QColor black(Qt::black), white(Qt::white);
    return lowest(black) >= lowest(white) ? black : white;
}

void TKitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // The base style's focus frame is a pale tint of the selection colour,
    // hardly seen on a chosen row or a button: a solid line instead.
    if (element == PE_FrameFocusRect) {
        const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
        if (!focus || !(focus->state & State_KeyboardFocusChange) || focus->rect.isEmpty())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(FocusMarkColor(focus->backgroundColor, focus->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(focus->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    WithCanonicalPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void TKitStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    WithCanonicalPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    // The base style shows a push button's focus only by its outline, which
    // a default button has anyway: the focus mark goes inside it too.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect mark;
        mark.QStyleOption::operator=(*option);
        mark.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        mark.backgroundColor = option->palette.color(QPalette::Button);
        drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
    }
}

void TKitStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // A tool button's picture fills it nearly whole and would cover a frame
    // drawn around it inside: the mark goes round the button's edge, last.
    if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option);
        tool && control == CC_ToolButton && (tool->state & State_HasFocus)) {
        QStyleOptionToolButton plain(*tool);
        plain.state &= ~State_HasFocus;
        drawComplexControl(control, &plain, painter, widget);
        QStyleOptionFocusRect mark;
        mark.QStyleOption::operator=(*tool);
        mark.backgroundColor = tool->palette.color(QPalette::Button);
        drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
        return;
    }
    WithCanonicalPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

int TKitStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup && qobject_cast<const TOwnerDrawCombo *>(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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
