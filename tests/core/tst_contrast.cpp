// The contrast rule and the title-bar colours it chooses.
#include "core/look/contrast.h"

#include <QTest>

using namespace kovr;

Q_DECLARE_METATYPE(kovr::Rgb)

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void caption_data();
    void caption();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<Rgb>("a");
    QTest::addColumn<Rgb>("b");
    QTest::addColumn<double>("expected");
    // Values as the WCAG formula gives them.
    QTest::newRow("black on white") << Rgb{0, 0, 0} << Rgb{255, 255, 255} << 21.0;
    QTest::newRow("same") << Rgb{12, 200, 7} << Rgb{12, 200, 7} << 1.0;
    QTest::newRow("white on blue") << Rgb{255, 255, 255} << Rgb{0, 0, 255} << 8.59;
    QTest::newRow("yellow on aqua") << Rgb{255, 255, 0} << Rgb{0, 255, 255} << 1.17;
    QTest::newRow("yellow on light grey") << Rgb{255, 255, 0} << Rgb{240, 240, 240} << 1.06;
    QTest::newRow("grey 777 on white") << Rgb{0x77, 0x77, 0x77} << Rgb{255, 255, 255} << 4.48;
}

void TestContrast::ratio()
{
    QFETCH(Rgb, a);
    QFETCH(Rgb, b);
    QFETCH(double, expected);
    QVERIFY2(std::abs(ContrastRatio(a, b) - expected) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    QCOMPARE(ContrastRatio(a, b), ContrastRatio(b, a));
}

void TestContrast::caption_data()
{
    QTest::addColumn<Rgb>("start");
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<bool>("startKept");
    const Rgb blue{0, 0, 255}, aqua{0, 255, 255}, white{255, 255, 255}, yellow{255, 255, 0}, lime{0, 255, 0};
    QTest::newRow("white on blue") << blue << white << true;
    QTest::newRow("yellow on blue") << blue << yellow << true;
    QTest::newRow("blue on white") << white << blue << true;
    QTest::newRow("yellow on aqua") << aqua << yellow << false;
    QTest::newRow("yellow on white") << white << yellow << false;
    QTest::newRow("white on lime") << lime << white << false;
    QTest::newRow("black on black") << Rgb{0, 0, 0} << Rgb{0, 0, 0} << false;
    QTest::newRow("mid grey text") << Rgb{128, 128, 128} << Rgb{118, 118, 118} << false;
}

// Whatever is asked, the text can be read on every colour of the bar; a
// start that could be read on is kept, one that could not keeps its hue.
void TestContrast::caption()
{
    QFETCH(Rgb, start);
    QFETCH(Rgb, text);
    QFETCH(bool, startKept);
    const Rgb lightFace{240, 240, 240};
    const CaptionColors c = ReadableCaption(start, text, lightFace);
    QCOMPARE(c.Text, text);
    QVERIFY2(LowestContrastOnGradient(c.Start, c.End, c.Text) >= ReadableContrast,
             qPrintable(QString::number(LowestContrastOnGradient(c.Start, c.End, c.Text))));
    QCOMPARE(c.Start == start, startKept);
    // The colours the windows ask for: a changed start keeps its hue, and
    // the bar stays a gradient. Greys (the last rows) have no hue to keep.
    if (start.R == start.G && start.G == start.B)
        return;
    if (start.R == 0)
        QCOMPARE(c.Start.R, 0);
    if (start.B == 0)
        QCOMPARE(c.Start.B, 0);
    QVERIFY(!(c.End == c.Start));
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
