/*
 * Draws popup menus in the program's own look by wrapping a copy of the application's current
 * style and overriding four of its hooks. Menu items get fixed heights and a width that fits their
 * text after the icon column. The menu frame is one pixel wide with a darker bottom and right
 * edge. Items are painted on white, the selected one boxed in aqua and blue. Every other element,
 * control and metric goes to the wrapped style.
 */
#include "kit/popuppainter.h"
#include "core/look/textcolours.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace kovr {

// The proxy creates its base style from the current style's name rather than wrapping the
// application's style object itself.
TPopupPainter::TPopupPainter() : QProxyStyle(QApplication::style()->name()) {}

QSize TPopupPainter::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // Separators are 3 pixels high and items 22; the width is at least the 27-pixel icon
        // column, the whole item text including any shortcut after a tab, and 12 pixels more, so a
        // 60-pixel text needs 99.
        s.setHeight(item && item->menuItemType == QStyleOptionMenuItem::Separator ? 3 : 22);
        s.setWidth(std::max(s.width(), 27 + item->fontMetrics.horizontalAdvance(item->text) + 12));
    }
    return s;
}

// A raised frame, so that a white menu stands out over the white lists.
void TPopupPainter::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *p,
                                  const QWidget *widget) const
{
    if (element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        return;
    }
    const QRect r = option->rect.adjusted(0, 0, -1, -1);
    p->save();
    p->setPen(QColor(128, 128, 128));
    p->drawRect(r);
    p->setPen(QColor(64, 64, 64));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    p->restore();
}

int TPopupPainter::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // A one-pixel panel matches the single-pixel outline that drawPrimitive draws.
    if (metric == PM_MenuPanelWidth)
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TPopupPainter::drawControl(ControlElement element, const QStyleOption *option, QPainter *p,
                                const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, p, widget);
        return;
    }
    const QRect r = item->rect;
    p->save();
    p->fillRect(r, Qt::white);
    // A separator is never drawn as selected, even when the state says so.
    const bool selected = (item->state & State_Selected) && item->menuItemType != QStyleOptionMenuItem::Separator;
    QColor text(0, 0, 128);
    if (selected) {
        p->setBrush(QColor(0, 255, 255));
        p->setPen(Qt::blue);
        p->drawRect(r.adjusted(0, 0, -1, -1));
        text = QColor(textcolours::TealOnAqua.R, textcolours::TealOnAqua.G, textcolours::TealOnAqua.B);
    } else {
        // A separator is a single line starting right of the icon column, one pixel below the
        // item's top, in the disabled text colour.
        p->fillRect(QRect(r.left(), r.top(), 25, r.height()), Qt::white);
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            p->setPen(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
            p->drawLine(r.left() + 26, r.top() + 1, r.right(), r.top() + 1);
            p->restore();
            return;
        }
    }
    QFont font = item->font;
    // Only the menu's default item is bold.
    font.setBold(item->menuItemType == QStyleOptionMenuItem::DefaultItem);
    p->setFont(font);
    if (!item->icon.isNull())
        item->icon.paint(p, QRect(r.left() + 3, r.top() + 3, 16, 16));
    p->setPen(text);
    // Only the text before the first tab is drawn, so shortcuts do not show; every ampersand is
    // removed, so no mnemonic is underlined and "&&" shows nothing.
    QString caption = item->text.left(item->text.indexOf(u'\t') < 0 ? item->text.size() : item->text.indexOf(u'\t'));
    caption.remove(u'&');
    p->drawText(QRect(r.left() + 27, r.top() + 3, r.width() - 27, r.height() - 3), Qt::AlignLeft | Qt::AlignTop,
                caption);
    p->restore();
}

} // namespace kovr
