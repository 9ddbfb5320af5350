// The numbered cursor slots: what each holds, the animation of the busy and
// move cursors, and the widgets that show them.
#include "kit/veskcursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace kovr;

namespace {

QImage Picture(const QCursor &cursor)
{
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool SameCursor(const QCursor &a, const QCursor &b)
{
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() && Picture(a) == Picture(b);
}

} // namespace

class TestVeskCursor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void filledSlots_data();
    void filledSlots();
    void unknownSlotsShowTheArrow_data();
    void unknownSlotsShowTheArrow();
    void framesDiffer_data();
    void framesDiffer();
    void animatedSlotKeepsWidgetsOnTheCurrentFrame();
    void widgetGivenAnotherCursorIsLeftAlone();
    void destroyedWidgetIsForgotten();
    void screenCursor();
    void nothingWrittenToTheTemporaryFolder();
    void uninstallEmptiesTheSlots();

private:
    QTemporaryDir Temp; // the temporary folder this test's process sees
};

void TestVeskCursor::initTestCase()
{
    QVERIFY(Temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(Temp.path()));
    qputenv("TMP", QFile::encodeName(Temp.path()));
    qputenv("TEMP", QFile::encodeName(Temp.path()));
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(Temp.path()).canonicalPath());
    InstallCursors();
    InstallCursors(); // a second call changes nothing
}

void TestVeskCursor::cleanupTestCase()
{
    UninstallCursors();
}

void TestVeskCursor::filledSlots_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("1 arrow") << 1 << 1 << QPoint(2, 2);
    QTest::newRow("2 hand") << 2 << 1 << QPoint(12, 2);
    QTest::newRow("3 busy") << 3 << 8 << QPoint(16, 16);
    QTest::newRow("6 move") << 6 << 4 << QPoint(16, 16);
}

void TestVeskCursor::filledSlots()
{
    QFETCH(int, number);
    const auto slot = CursorSlot(number);
    QFETCH(int, frames);
    QFETCH(QPoint, hotSpot);
    QVERIFY(CursorSlotFilled(slot));
    QCOMPARE(CursorFrameCount(slot), frames);
    const QCursor cursor = ScreenCursor(slot);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    QCOMPARE(cursor.hotSpot(), hotSpot);
    // The picture is drawn, not empty: some pixels opaque, the corners clear.
    const QImage image = Picture(cursor);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY(opaque > 40);
    QCOMPARE(qAlpha(image.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
}

void TestVeskCursor::unknownSlotsShowTheArrow_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("7") << 7;
    QTest::newRow("negative") << -21;
}

void TestVeskCursor::unknownSlotsShowTheArrow()
{
    QFETCH(int, number);
    const auto slot = CursorSlot(number);
    QVERIFY(!CursorSlotFilled(slot));
    QCOMPARE(CursorFrameCount(slot), 0);
    QCOMPARE(ScreenCursor(slot).shape(), Qt::ArrowCursor);
    QWidget widget;
    widget.setCursor(Qt::IBeamCursor);
    SetCursorSlot(&widget, slot);
    QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(CursorSlotOf(&widget), CursorSlot::None);
}

void TestVeskCursor::framesDiffer_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("busy") << 3;
    QTest::newRow("move") << 6;
}

void TestVeskCursor::framesDiffer()
{
    QFETCH(int, number);
    const auto slot = CursorSlot(number);
    // Watch one full round of frames through a widget showing the slot.
    QWidget widget;
    SetCursorSlot(&widget, slot);
    QList<QImage> seen{Picture(widget.cursor())};
    int frame = CursorFrame(slot);
    while (seen.size() < CursorFrameCount(slot)) {
        QVERIFY(QTest::qWaitFor([&] { return CursorFrame(slot) != frame; }, 5000));
        QCOMPARE(CursorFrame(slot), (frame + 1) % CursorFrameCount(slot));
        frame = CursorFrame(slot);
        const QImage picture = Picture(widget.cursor());
        QVERIFY2(!seen.contains(picture), qPrintable(QStringLiteral("frame %1 repeats").arg(frame)));
        seen.append(picture);
    }
}

void TestVeskCursor::animatedSlotKeepsWidgetsOnTheCurrentFrame()
{
    QWidget a, b, still;
    SetCursorSlot(&a, CursorSlot::Busy3D);
    SetCursorSlot(&b, CursorSlot::Busy3D);
    SetCursorSlot(&still, CursorSlot::Hand3D);
    QCOMPARE(CursorSlotOf(&a), CursorSlot::Busy3D);
    QCOMPARE(CursorSlotOf(&still), CursorSlot::Hand3D);
    const QImage hand = Picture(still.cursor());
    for (int step = 0; step < 3; ++step) {
        const int frame = CursorFrame(CursorSlot::Busy3D);
        QVERIFY(QTest::qWaitFor([&] { return CursorFrame(CursorSlot::Busy3D) != frame; }, 5000));
        QVERIFY(SameCursor(a.cursor(), ScreenCursor(CursorSlot::Busy3D)));
        QVERIFY(SameCursor(b.cursor(), ScreenCursor(CursorSlot::Busy3D)));
    }
    QCOMPARE(Picture(still.cursor()), hand);

    // Switching a widget to a still slot takes it out of the animation.
    SetCursorSlot(&a, CursorSlot::Arrow3D);
    const int frame = CursorFrame(CursorSlot::Busy3D);
    QVERIFY(QTest::qWaitFor([&] { return CursorFrame(CursorSlot::Busy3D) != frame; }, 5000));
    QVERIFY(SameCursor(a.cursor(), ScreenCursor(CursorSlot::Arrow3D)));
    QCOMPARE(CursorSlotOf(&a), CursorSlot::Arrow3D);
}

void TestVeskCursor::widgetGivenAnotherCursorIsLeftAlone()
{
    QWidget widget, watcher;
    SetCursorSlot(&widget, CursorSlot::Move3D);
    SetCursorSlot(&watcher, CursorSlot::Move3D); // keeps the animation going
    widget.setCursor(Qt::IBeamCursor);
    QCOMPARE(CursorSlotOf(&widget), CursorSlot::None);
    for (int step = 0; step < 2; ++step) {
        const int frame = CursorFrame(CursorSlot::Move3D);
        QVERIFY(QTest::qWaitFor([&] { return CursorFrame(CursorSlot::Move3D) != frame; }, 5000));
    }
    QCOMPARE(widget.cursor().shape(), Qt::IBeamCursor);
    QVERIFY(SameCursor(watcher.cursor(), ScreenCursor(CursorSlot::Move3D)));
}

void TestVeskCursor::destroyedWidgetIsForgotten()
{
    auto *widget = new QWidget;
    QWidget watcher;
    SetCursorSlot(widget, CursorSlot::Busy3D);
    SetCursorSlot(&watcher, CursorSlot::Busy3D);
    delete widget;
    // The next frames must not touch the deleted widget.
    for (int step = 0; step < 2; ++step) {
        const int frame = CursorFrame(CursorSlot::Busy3D);
        QVERIFY(QTest::qWaitFor([&] { return CursorFrame(CursorSlot::Busy3D) != frame; }, 5000));
    }
    QVERIFY(SameCursor(watcher.cursor(), ScreenCursor(CursorSlot::Busy3D)));
}

void TestVeskCursor::screenCursor()
{
    QCOMPARE(ScreenCursorSlot(), CursorSlot::None);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    SetScreenCursor(CursorSlot::Move3D);
    QCOMPARE(ScreenCursorSlot(), CursorSlot::Move3D);
    QVERIFY(QGuiApplication::overrideCursor());
    const int frame = CursorFrame(CursorSlot::Move3D);
    QVERIFY(QTest::qWaitFor([&] { return CursorFrame(CursorSlot::Move3D) != frame; }, 5000));
    QVERIFY(SameCursor(*QGuiApplication::overrideCursor(), ScreenCursor(CursorSlot::Move3D)));

    // Released after a drag: back to the hourglass, then to the windows' own.
    SetScreenCursor(CursorSlot::Busy3D);
    QVERIFY(SameCursor(*QGuiApplication::overrideCursor(), ScreenCursor(CursorSlot::Busy3D)));
    SetScreenCursor(CursorSlot::None);
    QCOMPARE(ScreenCursorSlot(), CursorSlot::None);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestVeskCursor::nothingWrittenToTheTemporaryFolder()
{
    UninstallCursors();
    InstallCursors();
    QCOMPARE(QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestVeskCursor::uninstallEmptiesTheSlots()
{
    QWidget widget;
    SetCursorSlot(&widget, CursorSlot::Busy3D);
    SetScreenCursor(CursorSlot::Busy3D);
    UninstallCursors();
    QVERIFY(!CursorSlotFilled(CursorSlot::Busy3D));
    QCOMPARE(ScreenCursor(CursorSlot::Hand3D).shape(), Qt::ArrowCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    InstallCursors();
    QVERIFY(CursorSlotFilled(CursorSlot::Busy3D));
}

QTEST_MAIN(TestVeskCursor)
#include "tst_veskcursor.moc"
