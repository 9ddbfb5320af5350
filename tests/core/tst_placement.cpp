// Window placement on a work area.
#include "core/placement/placement.h"

#include <QTest>

using namespace kovr;

// Registers kovr::Point with Qt's meta-type system so it can be a column type in the data rows.
Q_DECLARE_METATYPE(kovr::Point)

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void keepOnWorkArea_data();
    void keepOnWorkArea();
    void placeAndCentre();
    void placeBeside_data();
    void placeBeside();
};

void TestPlacement::keepOnWorkArea_data()
{
    QTest::addColumn<QList<int>>("window"); // left, top, width, height
    QTest::addColumn<Point>("expected");
    QTest::newRow("inside stays") << QList<int>{100, 100, 300, 200} << Point{100, 100};
    QTest::newRow("half off the left") << QList<int>{-150, 100, 300, 200} << Point{0, 100};
    QTest::newRow("touching the left edge") << QList<int>{0, 100, 300, 200} << Point{0, 100};
    // On the 1280 x 760 area a 300 x 200 window at top 700 would end at 900, so it moves up to 760
    // - 200 = 560; past the right it moves to 1280 - 300 = 980.
    QTest::newRow("past the bottom") << QList<int>{100, 700, 300, 200} << Point{100, 560};
    QTest::newRow("past the right") << QList<int>{1100, 100, 300, 200} << Point{980, 100};
    // A window whose far edges already lie on the area's edges keeps its place.
    QTest::newRow("exactly at the far edge moves") << QList<int>{980, 560, 300, 200} << Point{980, 560};
    // A window larger than the area is pinned to the area's top-left corner.
    QTest::newRow("larger than the area") << QList<int>{50, 50, 2000, 1000} << Point{0, 0};
}

void TestPlacement::keepOnWorkArea()
{
    QFETCH(QList<int>, window);
    QFETCH(Point, expected);
    const WorkArea area{0, 0, 1280, 760};
    QCOMPARE(KeepOnWorkArea(area, window[0], window[1], window[2], window[3]), expected);
}

void TestPlacement::placeAndCentre()
{
    const WorkArea area{0, 0, 1280, 760};
    // Centring truncates: (1280 - 545) / 2 = 367 and (760 - 323) / 2 = 218; Right and Bottom put
    // the far edges on the area's, 1280 - 400 = 880 and 760 - 200 = 560.
    QCOMPARE(PlaceOnWorkArea(area, 545, 323), (Point{367, 218}));
    QCOMPARE(PlaceOnWorkArea(area, 400, 200, HorzPlace::Right, VertPlace::Bottom), (Point{880, 560}));
    QCOMPARE(PlaceOnWorkArea(area, 1500, 900), (Point{0, 0}));
    // Centred over an owner large enough ...
    QCOMPARE(CenterOverRect(area, 100, 50, 400, 600, 200, 100), (Point{300, 200}));
    // ... else on the work area: a message window larger than its owner.
    QCOMPARE(CenterOverRect(area, 100, 50, 80, 600, 200, 100), (Point{540, 330}));
    // Over the owner the first case gives 100 + (600 - 200) / 2 = 300 and 50 + (400 - 100) / 2 =
    // 200. Here the owner's 150 is narrower than the 200-wide window, so the window is centred on
    // the area: (1280 - 200) / 2 = 540, (760 - 100) / 2 = 330. The last case gives -51 + (300 -
    // 200) / 2 = -1.
    QCOMPARE(CenterOverRect(area, 100, 50, 400, 150, 200, 100), (Point{540, 330}));
    // An owner placed so that the result is exactly -1 falls back too.
    QCOMPARE(CenterOverRect(area, -51, 10, 400, 300, 200, 100), (Point{540, 330}));
}

void TestPlacement::placeBeside_data()
{
    QTest::addColumn<QList<int>>("area");  // left, top, width, height
    QTest::addColumn<QList<int>>("owner"); // left, top, width
    QTest::addColumn<Point>("expected");   // of a window 444 x 333
    // The window goes right of the owner where it fits, else left of it, else against the area's
    // right edge; its top is the owner's top, kept inside the area.
    const QList<int> screen{0, 0, 1600, 1000};
    // 100 + 800 = 900, and 900 + 444 = 1344 stays within 1600.
    QTest::newRow("room on the right") << screen << QList<int>{100, 50, 800} << Point{900, 50};
    // 1500 + 444 passes 1600, so the window goes left: 700 - 444 = 256.
    QTest::newRow("room on the left only") << screen << QList<int>{700, 50, 800} << Point{256, 50};
    // Neither 1400 + 444 nor 300 - 444 fits, so the window lies at 1600 - 444 = 1156.
    QTest::newRow("no room either side") << screen << QList<int>{300, 50, 1100} << Point{1156, 50};
    // 900 + 333 passes 1000, so the top becomes 1000 - 333 = 667; a top of -40 rises to 0.
    QTest::newRow("owner low on the screen") << screen << QList<int>{100, 900, 800} << Point{900, 667};
    QTest::newRow("owner above the area") << screen << QList<int>{100, -40, 800} << Point{900, 0};
    // A second screen to the right, below a panel: its own edges hold.
    const QList<int> second{1600, 30, 1280, 994};
    // The second area runs from 1600 to 2880 across and from 30 down. Going left gives 2300 - 444
    // = 1856, and in the last row 1650 - 444 = 1206 falls short of 1600, so the window sits at
    // 2880 - 444 = 2436.
    QTest::newRow("second screen, right") << second << QList<int>{1700, 10, 600} << Point{2300, 30};
    QTest::newRow("second screen, left") << second << QList<int>{2300, 100, 500} << Point{1856, 100};
    QTest::newRow("second screen, over") << second << QList<int>{1650, 100, 1200} << Point{2436, 100};
}

void TestPlacement::placeBeside()
{
    QFETCH(QList<int>, area);
    QFETCH(QList<int>, owner);
    QFETCH(Point, expected);
    QCOMPARE(PlaceBeside(WorkArea{area[0], area[1], area[2], area[3]}, owner[0], owner[1], owner[2], 444, 333),
             expected);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
