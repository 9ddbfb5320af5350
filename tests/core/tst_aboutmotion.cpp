// The About window's entrances and exits as plans: the slides and the growth
// always end in place, a stage moves by one step, the exits leave the screen.
#include "core/placement/aboutmotion.h"

#include <QTest>

using namespace kovr;

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

class TestAboutMotion : public QObject {
    Q_OBJECT
private slots:
    void slidesAlwaysEnd_data();
    void slidesAlwaysEnd();
    void horizontalStep();
    void growthEndsAtFullSize();
    void entranceSteps();
    void entrances_data();
    void entrances();
    void exits_data();
    void exits();
};

void TestAboutMotion::slidesAlwaysEnd_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<int>("horizontal");
    QTest::newRow("3 with a zero step") << 3 << QPoint(0, 300) << 0;
    QTest::newRow("7 with a zero step") << 7 << QPoint(0, 300) << 0;
    QTest::newRow("2 with a zero step") << 2 << QPoint(0, 300) << 0;
    QTest::newRow("3 with a top target") << 3 << QPoint(400, 0) << HorizontalStepFor({400, 0}, 50);
    QTest::newRow("8 with a top target") << 8 << QPoint(400, 0) << HorizontalStepFor({400, 0}, 50);
    QTest::newRow("4 centred") << 4 << QPoint(401, 294) << HorizontalStepFor({401, 294}, 50);
    QTest::newRow("6 centred") << 6 << QPoint(401, 294) << HorizontalStepFor({401, 294}, 50);
    QTest::newRow("1 centred") << 1 << QPoint(401, 294) << HorizontalStepFor({401, 294}, 50);
}

void TestAboutMotion::slidesAlwaysEnd()
{
    QFETCH(int, kind);
    QFETCH(QPoint, target);
    QFETCH(int, horizontal);
    const WorkArea area{0, 0, 1280, 800};
    const Point goal{target.x(), target.y()};
    const Point start = SlideStart(kind, goal, 478, 212, area);
    const QList<Point> path = SlidePath(kind, start, goal, 50, horizontal);
    QVERIFY(!path.isEmpty());
    QVERIFY(path.size() < 100);
    QCOMPARE(path.last(), goal);
    // Every stage stays on the start's side of the target on both axes.
    for (const Point &p : path) {
        QVERIFY((p.X - goal.X) * (start.X - goal.X) >= 0);
        QVERIFY((p.Y - goal.Y) * (start.Y - goal.Y) >= 0);
    }
}

void TestAboutMotion::horizontalStep()
{
    QCOMPARE(HorizontalStepFor({401, 294}, 50), 68);
    QCOMPARE(HorizontalStepFor({400, 0}, 50), 50);
    QCOMPARE(HorizontalStepFor({0, 300}, 50), 0);
}

void TestAboutMotion::growthEndsAtFullSize()
{
    const QSize full(478, 212);
    const QList<QSize> sizes = GrowPath({150, 27}, full, 5, 11);
    QCOMPARE(sizes.last(), full);
    QCOMPARE(sizes.first(), QSize(161, 32));
    for (const QSize &s : sizes)
        QVERIFY(s.width() <= full.width() && s.height() <= full.height());
    QCOMPARE(GrowPath(full, full, 5, 11), QList<QSize>{full});
}

void TestAboutMotion::entranceSteps()
{
    const QRect target(401, 294, 478, 212);
    QCOMPARE(EntranceSteps(9, target).Vertical, 5);
    QCOMPARE(EntranceSteps(9, target).Horizontal, 11); // 478 / 212 x 5, rounded
    for (int kind : {0, 1, 2, 8}) {
        QCOMPARE(EntranceSteps(kind, target).Vertical, 50);
        QCOMPARE(EntranceSteps(kind, target).Horizontal, 68);
    }
}

void TestAboutMotion::entrances_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stages");
    // The window centred on a 1280 x 800 work area at (401, 294), 478 x 212.
    QTest::newRow("0 grows a pixel a stage") << 0 << 211;
    QTest::newRow("1 from above") << 1 << 11;
    QTest::newRow("2 from the top right") << 2 << 11;
    QTest::newRow("3 from the right") << 3 << 13;
    QTest::newRow("4 from the bottom right") << 4 << 11;
    QTest::newRow("5 from below") << 5 << 11;
    QTest::newRow("6 from the bottom left") << 6 << 11;
    QTest::newRow("7 from the left") << 7 << 13;
    QTest::newRow("8 from the top left") << 8 << 11;
    QTest::newRow("9 grows from the smallest window") << 9 << 30;
}

void TestAboutMotion::entrances()
{
    QFETCH(int, kind);
    const WorkArea area{0, 0, 1280, 800};
    const QRect target(401, 294, 478, 212);
    const QSize smallest(150, 27);
    const Steps steps = EntranceSteps(kind, target);
    const QRect start = EntranceStart(kind, target, smallest, area);
    if (kind == 0)
        QCOMPARE(start, QRect(target.topLeft(), QSize(478, 1)));
    else if (kind == 9)
        QCOMPARE(start, QRect(target.topLeft(), smallest));
    else
        QVERIFY(!QRect(0, 0, 1280, 800).intersects(start));

    const Motion motion = EntranceMotion(kind, start, target, steps);
    QCOMPARE(motion.Waits, kind != 0);
    QTEST(int(motion.Frames.size()), "stages");
    QCOMPARE(motion.Frames.last(), target);
    // Every stage but the last, which puts the window in place, is one step on.
    const QPoint way(Sign(target.x() - start.x()), Sign(target.y() - start.y()));
    QRect previous = start;
    for (qsizetype i = 0; i + 1 < motion.Frames.size(); ++i) {
        const QRect frame = motion.Frames[i];
        const QPoint moved = frame.topLeft() - previous.topLeft();
        const QSize grown = frame.size() - previous.size();
        if (kind == 0) {
            QCOMPARE(moved, QPoint());
            QCOMPARE(grown, QSize(0, 1));
        } else if (kind == 9) {
            QCOMPARE(moved, QPoint());
            QCOMPARE(grown, QSize(steps.Horizontal, steps.Vertical));
        } else {
            QCOMPARE(grown, QSize(0, 0));
            QCOMPARE(moved, QPoint(way.x() * steps.Horizontal, way.y() * steps.Vertical));
        }
        previous = frame;
    }
}

void TestAboutMotion::exits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<int>("stages");
    QTest::addColumn<QRect>("last");
    const QRect placed(401, 294, 478, 212);
    QTest::newRow("0 shrinks to a pixel") << 0 << placed << 211 << QRect(401, 294, 478, 1);
    QTest::newRow("5 drops below the screen") << 5 << placed << 11 << QRect(401, 844, 478, 212);
    QTest::newRow("9 dragged near the bottom") << 9 << placed.translated(0, 496) << 1 << QRect(401, 840, 478, 212);
    QTest::newRow("3 dragged below the bottom") << 3 << placed.translated(0, 526) << 0 << QRect();
}

void TestAboutMotion::exits()
{
    QFETCH(int, kind);
    QFETCH(QRect, from);
    const int bottom = 800;
    const Motion motion = ExitMotion(kind, from, bottom);
    QCOMPARE(motion.Waits, kind != 0);
    QTEST(int(motion.Frames.size()), "stages");
    if (motion.Frames.isEmpty())
        return;
    QTEST(motion.Frames.last(), "last");
    QRect previous = from;
    for (const QRect &frame : motion.Frames) {
        if (kind == 0) {
            QCOMPARE(frame.topLeft(), from.topLeft());
            QCOMPARE(frame.height(), previous.height() - 1);
        } else {
            // Down by a step while the top is still on the screen.
            QVERIFY(previous.y() < bottom);
            QCOMPARE(frame, previous.translated(0, SlideStep));
        }
        previous = frame;
    }
}

QTEST_GUILESS_MAIN(TestAboutMotion)
#include "tst_aboutmotion.moc"
