// Text on a screen that scales by 2 (QT_SCALE_FACTOR=2, or QT_FONT_DPI=192
// when the run sets it): every text drawn in an outline font at the scaled size,
// never a bitmap strike drawn at its own size with stretched spacing; and the
// cursors drawn at double size, not blown up.
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/metrics.h"
#include "kit/veskcursor.h"
#include "mainwindowfixture.h"
#include "ui/options/options.h"
#include "ui/reference/shortcuts.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace kovr;

namespace {

// The number of pixel rows that hold ink of a dark text on white.
int InkRows(const QImage &image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
    return rows;
}

bool Outline(const QFont &font)
{
    const QFontInfo info(font);
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

} // namespace

class TestLookScaled : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init() { StartRecording(); }
    void cleanup() { StopRecording(); }
    void lettersDrawnAtScale_data();
    void lettersDrawnAtScale();
    void everyWindowOutline();
    void cursorsDrawnAtScale_data();
    void cursorsDrawnAtScale();
};

void TestLookScaled::lettersDrawnAtScale_data()
{
    QTest::addColumn<QFont>("font");
    QFont byName(u"MS Sans Serif"_qs);
    byName.setPixelSize(13);
    QTest::newRow("asked for by name") << byName;
    QTest::newRow("unit selector") << SelectorFont();
    QTest::newRow("form font") << SansSerifFont(11);
    QTest::newRow("strike size 16") << SansSerifFont(16);
}

// Capital letters are at least 0.6 of the font's pixel size tall in any sans;
// a strike drawn unscaled is not even 1 of it tall on a screen of ratio 2.
void TestLookScaled::lettersDrawnAtScale()
{
    QFETCH(QFont, font);
    QCOMPARE(ScreenScale(), 2.0);
    QLabel label(u"НННН"_qs);
    label.setFont(font);
    label.setStyleSheet(u"background: white; color: black"_qs);
    label.adjustSize();
    const QImage drawn = label.grab().toImage();
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    const int rows = InkRows(drawn);
    const double least = 0.6 * font.pixelSize() * 2;
    QVERIFY2(rows >= least, qPrintable(QFontInfo(font).family() + u": "_qs + QString::number(rows) + u" rows, "_qs +
                                       QString::number(least) + u" expected"_qs));
    QVERIFY(Outline(font));
}

void TestLookScaled::everyWindowOutline()
{
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    LoadedSettings loaded = LoadSettings(path, CurrentWorkArea());
    TfrmOption options(loaded.Working, loaded.Record, path, window.get());
    TfrmKBD shortcuts(window.get(), true);
    int texts = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{window.get(), window->Search().ResultsWindow(),
                                                       window->Search().Keyboard(), &options, &shortcuts}) {
        const QList<QWidget *> children = w->findChildren<QWidget *>();
        for (QWidget *c : children) {
            if (!qobject_cast<QLabel *>(c) && !qobject_cast<QAbstractButton *>(c) && !qobject_cast<QComboBox *>(c) &&
                !qobject_cast<QLineEdit *>(c) && !qobject_cast<QAbstractItemView *>(c))
                continue;
            ++texts;
            QVERIFY2(Outline(c->font()), qPrintable(w->objectName() + u"/"_qs + c->objectName() + u": "_qs +
                                                    QFontInfo(c->font()).family()));
            // Fonts that lists give their rows.
            if (auto *view = qobject_cast<QAbstractItemView *>(c);
                view && view->model() && view->model()->rowCount() > 0)
                for (int column = 0; column < view->model()->columnCount(); ++column) {
                    const QVariant f = view->model()->index(0, column).data(Qt::FontRole);
                    if (f.isValid())
                        QVERIFY2(Outline(f.value<QFont>()), qPrintable(c->objectName()));
                }
        }
    }
    QVERIFY(texts > 50);
}

void TestLookScaled::cursorsDrawnAtScale_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("arrow") << 1 << QPoint(2, 2);
    QTest::newRow("hand") << 2 << QPoint(12, 2);
    QTest::newRow("busy") << 3 << QPoint(16, 16);
    QTest::newRow("move") << 6 << QPoint(16, 16);
}

void TestLookScaled::cursorsDrawnAtScale()
{
    QFETCH(int, number);
    QFETCH(QPoint, hotSpot);
    const auto slot = CursorSlot(number);
    for (int frame = 0; frame < CursorFrameCount(slot); ++frame) {
        QWidget shown;
        SetCursorSlot(&shown, slot);
        const QCursor cursor = shown.cursor();
        const QPixmap picture = cursor.pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(64, 64));
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
        // The hot spot stays on the same point of the drawing, in pixels.
        QCOMPARE(cursor.hotSpot(), hotSpot);
        // Drawn at this size: a 32 x 32 picture blown up would have every
        // two by two block of one colour.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        int mixed = 0;
        for (int y = 0; y < 64; y += 2)
            for (int x = 0; x < 64; x += 2) {
                const QRgb p = image.pixel(x, y);
                mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
            }
        QVERIFY2(mixed > 20, qPrintable(QString::number(mixed)));
        if (frame + 1 < CursorFrameCount(slot)) {
            const int now = CursorFrame(slot);
            QVERIFY(QTest::qWaitFor([&] { return CursorFrame(slot) != now; }, 5000));
        }
    }
}

int main(int argc, char **argv)
{
    // Ratio 2 by the scale factor unless the run gives it by the font DPI.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_SCALE_FACTOR", "2");
    TKovrApplication app(argc, argv);
    RegisterLookAlikeFonts();
    SystemMetrics(); // read once, as the program does at start
    InstallCursors();
    TestLookScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_scaled.moc"
