// The owner-drawn menus: colour arithmetic, the check mark, the measuring
// rules, and menus painted offscreen with those rules.
#include "kit/veskmenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <memory>

using namespace kovr;

namespace {

const QColor Gutter(200, 230, 170);
const QColor Back(250, 245, 230);
const QColor Aqua(0, 255, 255);

QColor Pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).toRgb();
}

QColor SystemColor(QPalette::ColorRole role)
{
    // Through 8-bit channels, as the pixels hold it.
    return QColor::fromRgba(QGuiApplication::palette().color(QPalette::Active, role).rgba());
}

QIcon SolidIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// A painter with colours no system palette has, so that every checked pixel
// tells which rule painted it.
std::unique_ptr<TVeskMenuStyle> TestPainter()
{
    auto painter = std::make_unique<TVeskMenuStyle>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter->SetFont(font);
    painter->FGutterColor = Gutter;
    painter->FBackColor = Back;
    painter->SetSelectColor(Aqua);
    return painter;
}

QImage Render(QMenu &menu)
{
    menu.resize(menu.sizeHint());
    return menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int GutterOf(const TVeskMenuStyle &painter, const QRect &item, bool separator = false, const TMenuImages &images = {})
{
    return MenuGutterWidth(QFontMetrics(painter.FFont).height(), item.height(), separator, images, painter.FMinHeight);
}

} // namespace

class TestVeskMenus : public QObject {
    Q_OBJECT
private slots:
    void lighten_data();
    void lighten();
    void darken_data();
    void darken();
    void painterDefaults();
    void checkMarkPixels();
    void disabledSilhouette();
    void gutterWidth_data();
    void gutterWidth();
    void measureItem_data();
    void measureItem();
    void imagePosition_data();
    void imagePosition();

    void popupItemsArePaintedByTheRules();
    void tickedItemsAndImages();
    void menuWidthFollowsTheWidestItem();
    void separatorHeightsInAMenu();
    void menuBarItems();
};

void TestVeskMenus::lighten_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("black 85%: 216.75 up") << QColor(0, 0, 0) << 85 << QColor(217, 217, 217);
    QTest::newRow("50%: halves go to the even neighbour") << QColor(0, 1, 2) << 50 << QColor(128, 128, 128);
    QTest::newRow("85%: 217.5 up, 220.5 down") << QColor(5, 25, 255) << 85 << QColor(218, 220, 255);
    QTest::newRow("highlight 65%") << QColor(0, 120, 215) << 65 << QColor(166, 208, 241);
    QTest::newRow("aqua 75%") << QColor(0, 255, 255) << 75 << QColor(191, 255, 255);
    QTest::newRow("button face 85%") << QColor(240, 240, 240) << 85 << QColor(253, 253, 253);
    QTest::newRow("0% keeps") << QColor(12, 34, 56) << 0 << QColor(12, 34, 56);
    QTest::newRow("100% is white") << QColor(12, 34, 56) << 100 << QColor(255, 255, 255);
    QTest::newRow("hsv colour taken as rgb") << QColor::fromHsv(0, 0, 128) << 50 << QColor(192, 192, 192);
    QTest::newRow("alpha kept") << QColor(0, 0, 0, 100) << 50 << QColor(128, 128, 128, 100);
}

void TestVeskMenus::lighten()
{
    QFETCH(QColor, color);
    QFETCH(int, percent);
    QFETCH(QColor, expected);
    QCOMPARE(Lighten(color, percent), expected);
}

void TestVeskMenus::darken_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("each channel") << QColor(200, 40, 60) << 50 << QColor(150, 0, 10);
    QTest::newRow("stops at 0") << QColor(10, 49, 50) << 50 << QColor(0, 0, 0);
    QTest::newRow("highlight") << QColor(0, 120, 215) << 50 << QColor(0, 70, 165);
    QTest::newRow("alpha kept") << QColor(100, 100, 100, 7) << 50 << QColor(50, 50, 50, 7);
}

void TestVeskMenus::darken()
{
    QFETCH(QColor, color);
    QFETCH(int, amount);
    QFETCH(QColor, expected);
    QCOMPARE(Darken(color, amount), expected);
}

void TestVeskMenus::painterDefaults()
{
    TVeskMenuStyle painter;
    QCOMPARE(painter.FGutterColor, QColor(Qt::white));
    QCOMPARE(painter.FBackColor, Lighten(SystemColor(QPalette::Button), 85));
    QCOMPARE(painter.FSelectColor, Lighten(SystemColor(QPalette::Highlight), 65));
    QCOMPARE(painter.FCheckColor, Lighten(SystemColor(QPalette::Highlight), 75));
    QCOMPARE(painter.FMinWidth, 0);
    QCOMPARE(painter.FMinHeight, 18);
    QCOMPARE(painter.FFont, QApplication::font("QMenu"));

    painter.SetSelectColor(Aqua);
    QCOMPARE(painter.FSelectColor, Aqua);
    QCOMPARE(painter.FCheckColor, QColor(191, 255, 255));

    QVERIFY(SharedMenuPainter());
    QCOMPARE(SharedMenuPainter(), SharedMenuPainter());
}

void TestVeskMenus::checkMarkPixels()
{
    // Black pixels, row and column counted from 1 at the top left.
    const QList<QPoint> black = {{9, 4}, {8, 5}, {9, 5}, {3, 6}, {7, 6}, {8, 6}, {9, 6}, {3, 7}, {4, 7}, {6, 7}, {7, 7},
                                 {8, 7}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {4, 9}, {5, 9}, {6, 9}, {5, 10}};
    const QSet<QPoint> set(black.begin(), black.end());
    const QImage mark = CheckMarkBitmap();
    QCOMPARE(mark.size(), QSize(12, 12));
    QCOMPARE(mark.depth(), 1);
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 12; ++column) {
            const QColor expected = set.contains(QPoint(column, row)) ? Qt::black : Qt::white;
            if (Pixel(mark, column - 1, row - 1) != expected)
                QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
}

void TestVeskMenus::disabledSilhouette()
{
    QImage image(7, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255)); // white: background shows
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    image.setPixel(2, 0, qRgba(255, 0, 0, 255));
    image.setPixel(3, 0, qRgba(0, 0, 0, 0));         // transparent: background shows
    image.setPixel(4, 0, qRgba(254, 255, 255, 255)); // not quite white is dark
    image.setPixel(5, 0, qRgba(0, 0, 0, 1));         // faint, but not white on white
    image.setPixel(6, 0, qRgba(255, 255, 255, 128)); // half-transparent white is still white
    const QColor shadow(160, 160, 160);
    const QImage result = DisabledSilhouette(image, shadow);
    const bool dark[] = {false, true, true, false, true, true, false};
    for (int x = 0; x < 7; ++x) {
        const QColor p = result.pixelColor(x, 0);
        if (dark[x])
            QCOMPARE(p, shadow);
        else
            QCOMPARE(p.alpha(), 0);
    }
}

void TestVeskMenus::gutterWidth_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("imageSide"); // 0: no images
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("expected");
    QTest::newRow("item at least height") << 13 << 18 << false << 0 << 18 << 19;
    QTest::newRow("tall item") << 13 << 24 << false << 0 << 18 << 25;
    QTest::newRow("minimum height rules") << 13 << 18 << false << 0 << 30 << 31;
    QTest::newRow("separator, small font") << 13 << 5 << true << 0 << 18 << 19;
    QTest::newRow("separator, large font") << 20 << 5 << true << 0 << 18 << 25;
    QTest::newRow("images narrower than item") << 13 << 22 << false << 16 << 18 << 23;
    QTest::newRow("images wider than item") << 13 << 18 << false << 24 << 18 << 29;
    QTest::newRow("image separator") << 13 << 5 << true << 16 << 18 << 21;
    QTest::newRow("image separator raised to text") << 20 << 5 << true << 16 << 18 << 25;
}

void TestVeskMenus::gutterWidth()
{
    QFETCH(int, textHeight);
    QFETCH(int, itemHeight);
    QFETCH(bool, separator);
    QFETCH(int, imageSide);
    QFETCH(int, minHeight);
    QFETCH(int, expected);
    const TMenuImages images{imageSide > 0, QSize(imageSide, imageSide)};
    QCOMPARE(MenuGutterWidth(textHeight, itemHeight, separator, images, minHeight), expected);
}

void TestVeskMenus::measureItem_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<QSize>("imageSize"); // empty: no images
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<QSize>("expected");
    const QSize none;
    QTest::newRow("item") << 13 << 60 << false << none << 0 << 18 << QSize(93, 18);
    QTest::newRow("item, minimum width") << 13 << 60 << false << none << 150 << 18 << QSize(150, 18);
    QTest::newRow("item, large font") << 20 << 60 << false << none << 0 << 18 << QSize(99, 24);
    QTest::newRow("separator") << 13 << 0 << true << none << 0 << 18 << QSize(33, 5);
    QTest::newRow("separator, large font") << 20 << 0 << true << none << 0 << 18 << QSize(39, 11);
    QTest::newRow("separator, min height 21") << 13 << 0 << true << none << 0 << 21 << QSize(36, 11);
    QTest::newRow("separator, min height 20") << 13 << 0 << true << none << 0 << 20 << QSize(35, 5);
    QTest::newRow("image separator, 16") << 13 << 0 << true << QSize(16, 16) << 0 << 18 << QSize(2, 5);
    QTest::newRow("image separator, 24") << 13 << 0 << true << QSize(24, 24) << 0 << 18 << QSize(2, 11);
    QTest::newRow("image item, 16") << 13 << 60 << false << QSize(16, 16) << 0 << 18 << QSize(95, 20);
    QTest::newRow("image item, wide images") << 13 << 60 << false << QSize(32, 16) << 0 << 18 << QSize(112, 20);
    QTest::newRow("image item, minimum height") << 13 << 60 << false << QSize(16, 16) << 0 << 26 << QSize(101, 26);
    QTest::newRow("image item, minimum width") << 13 << 60 << false << QSize(16, 16) << 200 << 18 << QSize(200, 20);
}

void TestVeskMenus::measureItem()
{
    QFETCH(int, textHeight);
    QFETCH(int, textWidth);
    QFETCH(bool, separator);
    QFETCH(QSize, imageSize);
    QFETCH(int, minWidth);
    QFETCH(int, minHeight);
    QFETCH(QSize, expected);
    const TMenuImages images{imageSize.isValid(), imageSize};
    QCOMPARE(MeasureMenuItem(textHeight, textWidth, separator, images, minWidth, minHeight, QSize(2, 2)), expected);
}

void TestVeskMenus::imagePosition_data()
{
    QTest::addColumn<QRect>("item");
    QTest::addColumn<int>("gutter");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("image") << QRect(0, 40, 150, 20) << 21 << QSize(16, 16) << QPoint(2, 42);
    QTest::newRow("check mark") << QRect(0, 40, 150, 20) << 21 << QSize(12, 12) << QPoint(4, 44);
    QTest::newRow("odd room, halves down") << QRect(0, 41, 150, 19) << 20 << QSize(16, 16) << QPoint(1, 42);
    QTest::newRow("image wider than gutter, towards zero")
        << QRect(0, 0, 150, 19) << 19 << QSize(25, 25) << QPoint(-3, -3);
    QTest::newRow("item not at the left edge") << QRect(3, 0, 150, 20) << 21 << QSize(16, 16) << QPoint(5, 2);
}

void TestVeskMenus::imagePosition()
{
    QFETCH(QRect, item);
    QFETCH(int, gutter);
    QFETCH(QSize, image);
    QFETCH(QPoint, expected);
    QCOMPARE(MenuImagePos(item, gutter, image), expected);
}

void TestVeskMenus::popupItemsArePaintedByTheRules()
{
    auto painter = TestPainter();
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("&Открыть"));
    QAction *save = menu.addAction(QStringLiteral("Сохранить"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *separator = menu.addSeparator();
    QAction *disabled = menu.addAction(QStringLiteral("Недоступно"));
    disabled->setEnabled(false);
    QAction *enabled = menu.addAction(QStringLiteral("Доступно"));
    painter->HookMenu(&menu);
    menu.setActiveAction(open);
    const QImage image = Render(menu);

    // Unselected item: gutter of width G, then the text area.
    const QRect r = menu.actionGeometry(save);
    const int g = GutterOf(*painter, r);
    QCOMPARE(Pixel(image, r.left(), r.top() + 1), Gutter);
    QCOMPARE(Pixel(image, r.left() + g - 1, r.top() + 1), Gutter);
    QCOMPARE(Pixel(image, r.left() + g, r.top() + 1), Back);
    QCOMPARE(Pixel(image, r.right(), r.bottom()), Back);

    // Selected item: the whole item in the select colour inside the pen.
    const QRect s = menu.actionGeometry(open);
    const QColor pen = Darken(SystemColor(QPalette::Highlight), 50);
    QCOMPARE(Pixel(image, s.left(), s.top()), pen);
    QCOMPARE(Pixel(image, s.right(), s.bottom()), pen);
    QCOMPARE(Pixel(image, s.left() + 1, s.top() + 1), Aqua);
    QCOMPARE(Pixel(image, s.left() + g, s.top() + 1), Aqua);
    QCOMPARE(Pixel(image, s.right() - 1, s.bottom() - 1), Aqua);

    // The shortcut ends 5 pixels left of the item's right edge.
    int inkRight = -1;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + g; x <= r.right(); ++x)
            if (Pixel(image, x, y) != Back)
                inkRight = std::max(inkRight, x);
    QVERIFY2(inkRight <= r.right() - 5 && inkRight >= r.right() - 8, qPrintable(QString::number(r.right() - inkRight)));

    // Separator: 5 pixels high, a line in the shadow colour from G + 5 on.
    const QRect line = menu.actionGeometry(separator);
    QCOMPARE(line.height(), 5);
    const int gs = GutterOf(*painter, line, true);
    const int middle = line.top() + line.height() / 2;
    QCOMPARE(Pixel(image, line.left() + gs + 5, middle), SystemColor(QPalette::Dark));
    QCOMPARE(Pixel(image, line.right(), middle), SystemColor(QPalette::Dark));
    QCOMPARE(Pixel(image, line.left() + gs + 4, middle), Back);
    QCOMPARE(Pixel(image, line.left() + gs + 5, middle - 1), Back);

    // Disabled text is grey, enabled text black.
    auto darkest = [&](const QRect &item) {
        int least = 255;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left() + g; x <= item.right(); ++x)
                least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    const int grey = darkest(menu.actionGeometry(disabled));
    QVERIFY2(grey >= 128 && grey < 170, qPrintable(QString::number(grey)));
    QVERIFY(darkest(menu.actionGeometry(enabled)) < 60);
}

void TestVeskMenus::tickedItemsAndImages()
{
    auto painter = TestPainter();
    QMenu menu;
    QAction *plainTicked = menu.addAction(QStringLiteral("Полосы"));
    plainTicked->setCheckable(true);
    plainTicked->setChecked(true);
    QMenu withImages;
    QAction *imageTicked = withImages.addAction(SolidIcon(Qt::red), QStringLiteral("С картинкой"));
    imageTicked->setCheckable(true);
    imageTicked->setChecked(true);
    QAction *imageDisabled = withImages.addAction(SolidIcon(Qt::red), QStringLiteral("Недоступно"));
    imageDisabled->setEnabled(false);
    QAction *imageEnabled = withImages.addAction(SolidIcon(Qt::red), QStringLiteral("Доступно"));
    painter->HookMenu(&menu);
    painter->HookMenu(&withImages);

    // Ticked item without an image: the check box and the check mark in it.
    {
        const QImage image = Render(menu);
        const QRect r = menu.actionGeometry(plainTicked);
        const int g = GutterOf(*painter, r);
        const QColor pen = Darken(SystemColor(QPalette::Highlight), 50);
        QCOMPARE(Pixel(image, r.left() + 1, r.top() + 1), pen);
        QCOMPARE(Pixel(image, r.left() + g - 3, r.bottom() - 1), pen);
        QCOMPARE(Pixel(image, r.left() + 2, r.top() + 2), QColor(191, 255, 255));
        QCOMPARE(Pixel(image, r.left(), r.top()), Gutter);
        const QPoint at = MenuImagePos(r, g, QSize(12, 12));
        const QImage mark = CheckMarkBitmap();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QColor expected =
                    Pixel(mark, x, y) == QColor(Qt::black) ? QColor(Qt::black) : QColor(191, 255, 255);
                QCOMPARE(Pixel(image, at.x() + x, at.y() + y), expected);
            }
    }

    // With images: the image instead of the check mark, a silhouette when disabled.
    {
        const QImage image = Render(withImages);
        const TMenuImages images{true, QSize(16, 16)};
        const QRect t = withImages.actionGeometry(imageTicked);
        QCOMPARE(t.height(), 20);
        const int g = GutterOf(*painter, t, false, images);
        const QPoint at = MenuImagePos(t, g, QSize(16, 16));
        QCOMPARE(Pixel(image, at.x(), at.y()), QColor(Qt::red));
        QCOMPARE(Pixel(image, at.x() + 15, at.y() + 15), QColor(Qt::red));
        const QPoint mark = MenuImagePos(t, g, QSize(12, 12));
        QCOMPARE(Pixel(image, mark.x() + 8, mark.y() + 3), QColor(Qt::red));

        const QRect d = withImages.actionGeometry(imageDisabled);
        const QPoint dat = MenuImagePos(d, g, QSize(16, 16));
        QCOMPARE(Pixel(image, dat.x() + 8, dat.y() + 8), SystemColor(QPalette::Dark));
        QCOMPARE(Pixel(image, dat.x() - 1, dat.y() + 8), Gutter);

        const QRect e = withImages.actionGeometry(imageEnabled);
        const QPoint eat = MenuImagePos(e, g, QSize(16, 16));
        QCOMPARE(Pixel(image, eat.x() + 8, eat.y() + 8), QColor(Qt::red));
    }
}

void TestVeskMenus::menuWidthFollowsTheWidestItem()
{
    auto painter = TestPainter();
    QMenu menu;
    menu.addAction(QStringLiteral("Короткий"));
    QAction *withShortcut = menu.addAction(QStringLiteral("Пункт с клавишами"));
    withShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    menu.addAction(QStringLiteral("Самый длинный пункт этого меню"));
    painter->HookMenu(&menu);
    menu.resize(menu.sizeHint());

    const QFontMetrics fm(painter->FFont);
    int widest = 0;
    for (QAction *action : menu.actions()) {
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        widest = std::max(
            widest, MeasureMenuItem(fm.height(), fm.horizontalAdvance(action->text() + shortcut), false, {}, 0, 18, {})
                        .width());
    }
    for (QAction *action : menu.actions())
        QCOMPARE(menu.actionGeometry(action).width(), widest);

    painter->FMinWidth = 600;
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(&menu, &changed);
    QCOMPARE(menu.actionGeometry(withShortcut).width(), 600);
}

void TestVeskMenus::separatorHeightsInAMenu()
{
    auto painter = TestPainter();
    QMenu menu;
    menu.addAction(QStringLiteral("Пункт"));
    QAction *separator = menu.addSeparator();
    menu.addAction(QStringLiteral("Ещё пункт"));
    painter->HookMenu(&menu);
    QCOMPARE(menu.actionGeometry(separator).height(), 5);

    SetMenuImageSize(&menu, QSize(24, 24));
    QCOMPARE(menu.actionGeometry(separator).height(), 11);
    SetMenuImageSize(&menu, QSize(16, 16));
    QCOMPARE(menu.actionGeometry(separator).height(), 5);
}

void TestVeskMenus::menuBarItems()
{
    auto shared = TestPainter();
    auto own = TestPainter();
    own->SetSelectColor(QColor(255, 0, 255));
    QMenuBar bar;
    QMenu *file = bar.addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("Выход"));
    QMenu *help = bar.addMenu(QStringLiteral("&Справка"));
    help->addAction(QStringLiteral("О программе"));
    shared->HookMenu(&bar);
    own->HookItemTree(help);
    bar.resize(400, bar.sizeHint().height());
    QCOMPARE(help->style(), own.get());
    QCOMPARE(file->style(), shared.get());

    const QImage plain = bar.grab().toImage();
    const QRect fileRect = bar.actionGeometry(file->menuAction());
    QCOMPARE(Pixel(plain, fileRect.left() + 1, fileRect.top() + 1), SystemColor(QPalette::Button));
    QCOMPARE(Pixel(plain, bar.width() - 2, fileRect.center().y()), SystemColor(QPalette::Button));
    // The caption is measured in the painter's font.
    const int textWidth = QFontMetrics(shared->FFont).horizontalAdvance(file->title());
    QVERIFY(fileRect.width() >= textWidth);

    // The last painter hooked to an item draws it, also on the bar.
    auto draw = [&](QAction *action, QStyle::State state) {
        QImage image(bar.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.rect = bar.actionGeometry(action);
        option.text = action->text();
        option.state = QStyle::State_Enabled | state;
        bar.style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, &bar);
        return image;
    };
    const QRect helpRect = bar.actionGeometry(help->menuAction());
    const QColor pen = Darken(SystemColor(QPalette::Highlight), 50);
    const QImage hot = draw(help->menuAction(), QStyle::State_Selected);
    QCOMPARE(Pixel(hot, helpRect.left(), helpRect.top()), pen);
    QCOMPARE(Pixel(hot, helpRect.left() + 1, helpRect.top() + 1), QColor(255, 0, 255));
    const QImage hotFile = draw(file->menuAction(), QStyle::State_Selected);
    QCOMPARE(Pixel(hotFile, fileRect.left() + 1, fileRect.top() + 1), Aqua);

    // Pressed (its menu open): a lighter face with a dark edge left, top and right.
    const QImage pressed = draw(file->menuAction(), QStyle::State_Selected | QStyle::State_Sunken);
    const QColor edge = Darken(SystemColor(QPalette::Dark), 50);
    QCOMPARE(Pixel(pressed, fileRect.left(), fileRect.bottom()), edge);
    QCOMPARE(Pixel(pressed, fileRect.left(), fileRect.top()), edge);
    QCOMPARE(Pixel(pressed, fileRect.right(), fileRect.top()), edge);
    QCOMPARE(Pixel(pressed, fileRect.right(), fileRect.bottom()), edge);
    QCOMPARE(Pixel(pressed, fileRect.left() + 1, fileRect.bottom()), Lighten(SystemColor(QPalette::Button), 50));
    QCOMPARE(Pixel(pressed, fileRect.left() + 1, fileRect.top() + 1), Lighten(SystemColor(QPalette::Button), 50));
}

QTEST_MAIN(TestVeskMenus)
#include "tst_veskmenus.moc"
