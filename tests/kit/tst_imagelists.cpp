// The main window's picture lists: every picture present, drawn and distinct.
#include "core/catalogue/catalogue.h"
#include "kit/imagelists.h"

#include <QDirIterator>
#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>

using namespace kovr;

namespace {

// Renders the icon at 16 by 16 and converts it to ARGB32, so pixel() returns plain red, green,
// blue and alpha values that the two counters below can read directly.
QImage Render16(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels whose alpha is above 32 out of 255, so faint antialiased edges do not count as
// drawn; a fully opaque 16 by 16 image gives 256.
int VisiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                ++count;
    return count;
}

// Counts pixels where the four channel differences together exceed 48. For example, red 200
// against 170 and alpha 255 against 230 sum to 55, so that pixel is counted. It reads b at a's
// coordinates, so b must be at least as large as a; Render16 makes both 16 by 16.
int DifferentPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
                          qAbs(qAlpha(p) - qAlpha(q));
            if (d > 48)
                ++count;
        }
    return count;
}

} // namespace

class TestImageLists : public QObject {
    Q_OBJECT

private slots:
    // Adds one row per menu picture and one for each of the two switch pictures. The ball flag
    // decides whether index goes to BallImage or is cast to ImageId for MenuImage.
    void picturesRenderAt16_data()
    {
        QTest::addColumn<bool>("ball");
        QTest::addColumn<int>("index");
        // The 42 here matches the MenuImageCount check in listSizeAndCaching, so a longer list
        // needs both raised.
        for (int i = 0; i < 42; ++i)
            QTest::addRow("menu %02d", i) << false << i;
        QTest::addRow("ball off") << true << 0;
        QTest::addRow("ball on") << true << 1;
    }

    void picturesRenderAt16()
    {
        QFETCH(bool, ball);
        QFETCH(int, index);
        const QIcon icon = ball ? BallImage(index) : MenuImage(ImageId(index));
        QVERIFY(!icon.isNull());
        const QImage image = Render16(icon);
        // The pixel thresholds below assume exactly 256 pixels, so the size is checked first.
        QCOMPARE(image.size(), QSize(16, 16));
        // A picture, not a speck: at least a sixth of the square is drawn.
        QVERIFY2(VisiblePixels(image) >= 256 / 6, qPrintable(QString::number(VisiblePixels(image))));
        // No solid backdrop: some of the square stays clear, so the picture sits on the menu's colour.
        QVERIFY(VisiblePixels(image) < 256);
    }

    // Uses indices just outside each list: ImageId::None, one past the last menu entry, the
    // no-group value NoImage, and one on either side of the two switch pictures.
    void indicesOutsideTheListsGiveNoPicture_data()
    {
        QTest::addColumn<bool>("ball");
        QTest::addColumn<int>("index");
        QTest::addRow("menu none") << false << int(ImageId::None);
        QTest::addRow("menu past the end") << false << MenuImageCount();
        QTest::addRow("menu 255, no group") << false << int(NoImage);
        QTest::addRow("ball -1") << true << -1;
        QTest::addRow("ball 2") << true << 2;
    }

    // Each of these indices must give a null icon, not some other picture.
    void indicesOutsideTheListsGiveNoPicture()
    {
        QFETCH(bool, ball);
        QFETCH(int, index);
        QVERIFY((ball ? BallImage(index) : MenuImage(ImageId(index))).isNull());
    }

    void listSizeAndCaching()
    {
        QCOMPARE(MenuImageCount(), 42);
        // Every group's picture lies inside the list.
        for (const tNotationData &group : NotationGroups)
            QVERIFY2(int(group.Image) >= 0 && int(group.Image) < MenuImageCount(), group.MenuCode);
        // Icons are made once: the same icon comes back.
        QCOMPARE(MenuImage(ImageId::Clipboard).cacheKey(), MenuImage(ImageId::Clipboard).cacheKey());
        // Equal cache keys show that both calls handed back an icon sharing the same pixmap data,
        // rather than a freshly built one.
        QCOMPARE(BallImage(1).cacheKey(), BallImage(1).cacheKey());
    }

    void groupPicturesAreDistinct()
    {
        QList<QImage> images;
        QSet<int> indices;
        // Renders the pictures in NotationGroups order, so images[a] belongs to NotationGroups[a]
        // when a failure names the pair.
        for (const tNotationData &group : NotationGroups) {
            indices.insert(int(group.Image));
            images << Render16(MenuImage(group.Image));
        }
        // A set as large as NotationGroupCount means no two groups share an image index. The pixel
        // comparison below then checks that different indices also look different.
        QCOMPARE(indices.size(), NotationGroupCount);
        // Told apart at a glance: a tenth of the square differs between any two.
        for (int a = 0; a < NotationGroupCount; ++a)
            for (int b = a + 1; b < NotationGroupCount; ++b)
                QVERIFY2(DifferentPixels(images[a], images[b]) >= 26,
                         qPrintable(QStringLiteral("%1 and %2 look alike")
                                        .arg(QLatin1String(NotationGroups[a].MenuCode),
                                             QLatin1String(NotationGroups[b].MenuCode))));
    }

    // The threshold of 26 is about a tenth of the 256 pixels, the same as between group pictures.
    void switchPicturesDiffer() { QVERIFY(DifferentPixels(Render16(BallImage(0)), Render16(BallImage(1))) >= 26); }

    void everyResourceIsAValid16PixelSvg()
    {
        MenuImage(ImageId::Door); // loads the resource
        QStringList menu, balls;
        // Walks every entry under :/images, including subfolders. Folders are skipped, every file
        // must be a valid SVG of default size 16 by 16, and a file outside menu or balls fails the
        // test.
        QDirIterator it(QStringLiteral(":/images"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isDir())
                continue;
            QVERIFY2(path.endsWith(QLatin1String(".svg")), qPrintable(path));
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            QCOMPARE(renderer.defaultSize(), QSize(16, 16));
            if (path.startsWith(QLatin1String(":/images/menu/")))
                menu << it.fileName();
            else if (path.startsWith(QLatin1String(":/images/balls/")))
                balls << it.fileName();
            else
                QFAIL(qPrintable(path));
        }
        // Sorting removes any dependence on iteration order; the zero-padded names then sort like
        // their numbers, so the menu files must be exactly 00.svg up to one below MenuImageCount.
        menu.sort();
        balls.sort();
        QStringList expected;
        // Width 2 with fill '0' turns 5 into "05".
        for (int i = 0; i < MenuImageCount(); ++i)
            expected << QStringLiteral("%1.svg").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(menu, expected);
        QCOMPARE(balls, (QStringList{QStringLiteral("0.svg"), QStringLiteral("1.svg")}));
    }
};

QTEST_MAIN(TestImageLists)
#include "tst_imagelists.moc"
