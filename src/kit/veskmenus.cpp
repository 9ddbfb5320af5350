#include "kit/veskmenus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <QVariant>
#include <algorithm>

namespace kovr {

namespace {

const char *const PainterProperty = "veskMenuPainter";
const char *const ImageSizeProperty = "veskMenuImageSize";

int LightenChannel(int v, int percent)
{
    // Exact in hundredths so that halves are real halves.
    const int n = 100 * v + percent * (255 - v);
    int q = n / 100, r = n % 100;
    if (r < 0) {
        r += 100;
        --q;
    }
    if (r > 50 || (r == 50 && q % 2 != 0))
        ++q;
    return std::clamp(q, 0, 255);
}

QPalette SystemPalette()
{
    return QGuiApplication::palette();
}

// The check mark in the form it is painted: black on transparent.
const QImage &PaintedCheckMark()
{
    static const QImage image = [] {
        QImage argb = CheckMarkBitmap().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (argb.pixel(x, y) != qRgb(0, 0, 0))
                    argb.setPixel(x, y, qRgba(0, 0, 0, 0));
        return argb;
    }();
    return image;
}

void SplitMenuText(const QString &text, QString *caption, QString *shortcut)
{
    const qsizetype tab = text.indexOf(u'\t');
    *caption = tab < 0 ? text : text.left(tab);
    *shortcut = tab < 0 ? QString() : text.mid(tab + 1);
}

// Whether a popup opens from a menu bar, directly or through other popups;
// the others are context menus.
bool OpensFromMenuBar(const QMenu *menu, int depth = 0)
{
    if (!menu || depth > 16)
        return false;
    for (QObject *object : menu->menuAction()->associatedObjects()) {
        if (qobject_cast<QMenuBar *>(object))
            return true;
        if (OpensFromMenuBar(qobject_cast<QMenu *>(object), depth + 1))
            return true;
    }
    return false;
}

// The shortcut column the popup adds to its items: the widest shortcut text
// it shows, measured in its own font as it does.
int ShortcutColumnWidth(const QMenu *menu)
{
    if (!menu)
        return 0;
    const QFontMetrics fm = menu->fontMetrics();
    const bool contextMenu = !OpensFromMenuBar(menu);
    int widest = 0;
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0)
            widest = std::max(widest, fm.horizontalAdvance(text.mid(tab + 1)));
        else if (!action->shortcut().isEmpty() && (action->isShortcutVisibleInContextMenu() || !contextMenu))
            widest = std::max(widest, fm.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
    }
    return widest;
}

// Asks the widgets showing an item to measure it again.
// The menus and bars that show the item measure it anew; a window that
// holds the item only for its shortcut shows nothing to measure.
void Remeasure(QAction *item)
{
    for (QObject *object : item->associatedObjects()) {
        if (qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object)) {
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(object, &changed);
        }
    }
}

} // namespace

QColor Lighten(const QColor &color, int percent)
{
    const QColor rgb = color.toRgb();
    return QColor(LightenChannel(rgb.red(), percent), LightenChannel(rgb.green(), percent),
                  LightenChannel(rgb.blue(), percent), rgb.alpha());
}

QColor Darken(const QColor &color, int amount)
{
    const QColor rgb = color.toRgb();
    return QColor(std::max(rgb.red() - amount, 0), std::max(rgb.green() - amount, 0), std::max(rgb.blue() - amount, 0),
                  rgb.alpha());
}

const char CheckMarkShape[] = "000000000000-000000000000-000000000000-000000001000-"
                              "000000011000-001000111000-001101110000-001111100000-"
                              "000111000000-000010000000-000000000000-000000000000";

QImage CheckMarkBitmap()
{
    QImage image(12, 12, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    const QList<QByteArray> rows = QByteArray(CheckMarkShape).split('-');
    for (int y = 0; y < 12 && y < rows.size(); ++y)
        for (int x = 0; x < 12 && x < rows[y].size(); ++x)
            if (rows[y][x] == '1')
                image.setPixel(x, y, 1);
    return image;
}

QImage DisabledSilhouette(const QImage &image, const QColor &shadow)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.fill(Qt::transparent);
    const QRgb dark = shadow.toRgb().rgb();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const int a = qAlpha(p);
            auto onWhite = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            if (onWhite(qRed(p)) != 255 || onWhite(qGreen(p)) != 255 || onWhite(qBlue(p)) != 255)
                result.setPixel(x, y, dark);
        }
    }
    return result;
}

int MenuGutterWidth(int textHeight, int itemHeight, bool separator, const TMenuImages &images, int minHeight)
{
    int a;
    if (images.Present) {
        a = std::max(images.Size.width() + 4, itemHeight);
        if (separator)
            a = std::max(a, textHeight + 4);
    } else {
        a = separator ? textHeight + 4 : itemHeight;
    }
    return std::max(a, minHeight) + 1;
}

QSize MeasureMenuItem(int textHeight, int textWidth, bool separator, const TMenuImages &images, int minWidth,
                      int minHeight, QSize proposed)
{
    if (!images.Present) {
        int height = std::max(textHeight + 4, minHeight);
        const int width = std::max(minWidth, textWidth + height + 15);
        if (separator)
            height = height > 20 ? 11 : 5;
        return {width, height};
    }
    if (separator)
        return {proposed.width(), std::max(images.Size.height(), minHeight) > 20 ? 11 : 5};
    const int height = std::max(minHeight, std::max(textHeight, images.Size.height()) + 4);
    const int w = images.Size.width() < height ? height : images.Size.width() + 5;
    return {std::max(minWidth, textWidth + w + 15), height};
}

QPoint MenuImagePos(const QRect &item, int gutter, QSize image)
{
    // Centred in the gutter; integer division truncates towards zero.
    const int bottom = item.top() + item.height();
    return {item.left() + (gutter - 1 - image.width()) / 2, (item.top() + bottom - image.height()) / 2};
}

TVeskMenuStyle::TVeskMenuStyle(QStyle *base) : QProxyStyle(base)
{
    const QPalette system = SystemPalette();
    FFont = QApplication::font("QMenu");
    FGutterColor = Qt::white;
    FBackColor = Lighten(system.color(QPalette::Active, QPalette::Button), 85);
    FSelectColor = Lighten(system.color(QPalette::Active, QPalette::Highlight), 65);
    FCheckColor = Lighten(system.color(QPalette::Active, QPalette::Highlight), 75);
}

void TVeskMenuStyle::SetFont(const QFont &font)
{
    FFont = font;
}

void TVeskMenuStyle::SetSelectColor(const QColor &color)
{
    FSelectColor = color;
    FCheckColor = Lighten(color, 75);
}

void TVeskMenuStyle::HookItem(QAction *item)
{
    if (!item)
        return;
    item->setProperty(PainterProperty, QVariant::fromValue(QPointer<QObject>(this)));
    Remeasure(item);
}

void TVeskMenuStyle::HookTree(QWidget *menu)
{
    if (!menu)
        return;
    for (QAction *child : menu->actions()) {
        child->setProperty(PainterProperty, QVariant::fromValue(QPointer<QObject>(this)));
        if (child->menu())
            HookTree(child->menu());
    }
    // The menu's frame and empty area follow the painter of its items; the
    // new style has the menu measure all its items anew, once.
    if (menu->style() == this) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(menu, &changed);
    } else {
        menu->setStyle(this);
    }
}

void TVeskMenuStyle::HookChildren(QMenu *menu)
{
    HookTree(menu);
}

void TVeskMenuStyle::HookMenu(QMenuBar *menu)
{
    HookTree(menu);
}

void TVeskMenuStyle::HookMenu(QMenu *menu)
{
    HookChildren(menu);
}

void TVeskMenuStyle::HookItemTree(QMenu *item)
{
    if (!item)
        return;
    HookItem(item->menuAction());
    HookChildren(item);
}

TMenuImages TVeskMenuStyle::ImagesOf(const QWidget *menu) const
{
    TMenuImages images;
    const auto *popup = qobject_cast<const QMenu *>(menu);
    if (!popup)
        return images;
    const QVariant fixed = popup->property(ImageSizeProperty);
    if (fixed.isValid() && fixed.toSize().isValid()) {
        images.Present = true;
        images.Size = fixed.toSize();
        return images;
    }
    if (QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus))
        return images;
    for (const QAction *action : popup->actions()) {
        if (action->isVisible() && !action->icon().isNull() && action->isIconVisibleInMenu()) {
            const int side = pixelMetric(PM_SmallIconSize, nullptr, menu);
            images.Present = true;
            images.Size = QSize(side, side);
            break;
        }
    }
    return images;
}

const TVeskMenuStyle *TVeskMenuStyle::PainterFor(const QStyleOptionMenuItem *item, const QWidget *widget,
                                                 bool byRect) const
{
    QList<QAction *> actions;
    QAction *found = nullptr;
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
        if (byRect)
            found = bar->actionAt(item->rect.center());
        actions = bar->actions();
    } else if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
        if (byRect)
            found = menu->actionAt(item->rect.center());
        actions = menu->actions();
    }
    // While measuring the option carries no item rectangle: find the item by its text.
    if (!found && !byRect) {
        const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
        for (QAction *action : actions) {
            if (!action->isVisible() || action->isSeparator() != separator)
                continue;
            if (item->text == action->text() || item->text.startsWith(action->text() + u'\t')) {
                found = action;
                break;
            }
        }
    }
    if (found) {
        const auto owner = found->property(PainterProperty).value<QPointer<QObject>>();
        if (const auto *painter = qobject_cast<const TVeskMenuStyle *>(owner.data()))
            return painter;
    }
    return this;
}

QSize TVeskMenuStyle::MeasurePopupItem(const QStyleOptionMenuItem *item, const QSize &contentsSize,
                                       const QWidget *widget) const
{
    QString caption, shortcut;
    SplitMenuText(item->text, &caption, &shortcut);
    const QFontMetrics fm(FFont);
    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    QSize size = MeasureMenuItem(fm.height(), fm.horizontalAdvance(caption + shortcut), separator, ImagesOf(widget),
                                 FMinWidth, FMinHeight, contentsSize);
    // The popup widens every item by its widest shortcut on its own; taking
    // that off here leaves the menu exactly as wide as its widest item.
    // A width of 0 would hide the item.
    size.setWidth(std::max(1, size.width() - ShortcutColumnWidth(qobject_cast<const QMenu *>(widget))));
    return size;
}

QSize TVeskMenuStyle::MeasureBarItem(const QStyleOptionMenuItem *item, const QSize &contentsSize,
                                     const QWidget *widget) const
{
    const QFontMetrics fm(FFont);
    // The width is the caption's; margins and height are the base style's.
    return QProxyStyle::sizeFromContents(CT_MenuBarItem, item,
                                         QSize(fm.horizontalAdvance(item->text), contentsSize.height()), widget);
}

QSize TVeskMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                       const QWidget *widget) const
{
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
        if (type == CT_MenuItem)
            return PainterFor(item, widget, false)->MeasurePopupItem(item, contentsSize, widget);
        if (type == CT_MenuBarItem && !item->text.isEmpty())
            return PainterFor(item, widget, false)->MeasureBarItem(item, contentsSize, widget);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

void TVeskMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    switch (element) {
    case CE_MenuItem:
        if (item && item->menuItemType != QStyleOptionMenuItem::EmptyArea &&
            item->menuItemType != QStyleOptionMenuItem::TearOff &&
            item->menuItemType != QStyleOptionMenuItem::Scroller) {
            PainterFor(item, widget, true)->DrawItem(item, painter, widget, false);
            return;
        }
        break;
    case CE_MenuBarItem:
        if (item) {
            PainterFor(item, widget, true)->DrawItem(item, painter, widget, true);
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, SystemPalette().color(QPalette::Active, QPalette::Button));
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TVeskMenuStyle::DrawItem(const QStyleOptionMenuItem *item, QPainter *painter, const QWidget *widget,
                              bool menuBar) const
{
    const QPalette system = SystemPalette();
    const QColor highlight = system.color(QPalette::Active, QPalette::Highlight);
    const QColor face = system.color(QPalette::Active, QPalette::Button);
    const QColor shadow = system.color(QPalette::Active, QPalette::Dark);
    const QColor pen = Darken(highlight, 50);

    const QRect rect = item->rect;
    int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width(); // exclusive, like bottom
    const int bottom = rect.top() + rect.height();

    const bool selected = item->state & State_Selected;
    const bool pressed = menuBar && selected && (item->state & State_Sunken);
    const bool enabled = item->state & State_Enabled;
    const bool ticked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    const bool isDefault = item->menuItemType == QStyleOptionMenuItem::DefaultItem;
    const TMenuImages images = menuBar ? TMenuImages{} : ImagesOf(widget);
    const int gutter = MenuGutterWidth(QFontMetrics(FFont).height(), rect.height(), separator, images, FMinHeight);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(FFont);

    if (pressed) {
        painter->fillRect(rect, Lighten(face, 50));
        painter->setPen(Darken(shadow, 50));
        const QPoint edge[] = {{left, bottom - 1}, {left, top}, {right - 1, top}, {right - 1, bottom - 1}};
        painter->drawPolyline(edge, 4);
    } else if (selected) { // a selected popup item or a hot menu-bar item
        painter->setPen(pen);
        painter->setBrush(FSelectColor);
        painter->drawRect(QRect(left, top, rect.width() - 1, rect.height() - 1));
    } else if (menuBar) {
        painter->fillRect(rect, face);
    } else {
        painter->fillRect(QRect(left, top, gutter, rect.height()), FGutterColor);
        painter->fillRect(QRect(left + gutter, top, right - left - gutter, rect.height()), FBackColor);
    }

    if (ticked) {
        painter->setPen(pen);
        painter->setBrush(FCheckColor);
        painter->drawRect(QRect(left + 1, top + 1, gutter - 4, rect.height() - 3));
    }

    if (!menuBar) {
        if (images.Present && !item->icon.isNull()) {
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            const QPixmap image = item->icon.pixmap(images.Size, ratio, QIcon::Normal, ticked ? QIcon::On : QIcon::Off);
            const QPoint at = MenuImagePos(rect, gutter, images.Size);
            if (enabled)
                painter->drawPixmap(at, image);
            else
                painter->drawImage(at, DisabledSilhouette(image.toImage(), shadow));
        } else if (ticked) {
            painter->drawImage(MenuImagePos(rect, gutter, QSize(12, 12)), PaintedCheckMark());
        }
    }

    QFont font = FFont;
    if (isDefault)
        font.setBold(true);
    painter->setFont(font);
    const QColor textColor = enabled ? QColor(Qt::black) : QColor(128, 128, 128);
    painter->setPen(textColor);
    painter->setBrush(Qt::NoBrush);

    if (!menuBar)
        left += gutter + 5;

    if (separator) {
        painter->setPen(shadow);
        const int middle = top + (bottom - top) / 2;
        painter->drawLine(left, middle, right - 1, middle);
    } else {
        QString caption, shortcut;
        SplitMenuText(item->text, &caption, &shortcut);
        const QFontMetrics fm(font);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
        QRect textRect(left, top, right - left, bottom - top);
        painter->drawText(textRect, flags | (menuBar ? Qt::AlignHCenter : Qt::AlignLeft),
                          fm.elidedText(caption, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic));
        if (!shortcut.isEmpty()) {
            textRect.setRight(textRect.right() - 5);
            painter->drawText(textRect, flags | Qt::AlignRight,
                              fm.elidedText(shortcut, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic));
        }
        // The platform's menus draw the submenu arrow themselves; so do we.
        if (!menuBar && item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int x = right - 9, y = top + rect.height() / 2;
            const QPoint arrow[] = {{x, y - 3}, {x + 3, y}, {x, y + 3}};
            painter->setBrush(textColor);
            painter->drawPolygon(arrow, 3);
        }
    }
    painter->restore();
}

void SetMenuImageSize(QMenu *menu, QSize size)
{
    if (!menu)
        return;
    menu->setProperty(ImageSizeProperty, size);
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(menu, &changed);
}

TVeskMenuStyle *SharedMenuPainter()
{
    static QPointer<TVeskMenuStyle> shared;
    if (!shared) {
        shared = new TVeskMenuStyle;
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}

} // namespace kovr
