// The contrast rule and the title-bar colours it chooses.
#include "core/look/contrast.h"
#include "core/look/textcolours.h"

#include <QTest>

using namespace kovr;

// Rgb must be registered as a metatype before it can be used as a QTest data column and read with
// QFETCH.
Q_DECLARE_METATYPE(kovr::Rgb)

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void caption_data();
    void caption();
    void windowText_data();
    void windowText();
    void leastChange_data();
    void leastChange();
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
    // Grey 777 on white comes out at about 4.48, just under 4.5, so a colour can look dark yet
    // fall short of the rule.
    QTest::newRow("grey 777 on white") << Rgb{0x77, 0x77, 0x77} << Rgb{255, 255, 255} << 4.48;
}

void TestContrast::ratio()
{
    QFETCH(Rgb, a);
    QFETCH(Rgb, b);
    QFETCH(double, expected);
    // The 0.01 tolerance matches the two decimals of the expected values. For example, white on
    // blue gives (1 + 0.05) / (0.0722 + 0.05), which is about 8.59. The second check requires the
    // ratio to be the same whichever colour comes first.
    QVERIFY2(std::abs(ContrastRatio(a, b) - expected) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    QCOMPARE(ContrastRatio(a, b), ContrastRatio(b, a));
}

void TestContrast::caption_data()
{
    QTest::addColumn<Rgb>("start");
    QTest::addColumn<Rgb>("text");
    // startKept says whether ReadableCaption must return the asked-for start colour unchanged.
    QTest::addColumn<bool>("startKept");
    const Rgb blue{0, 0, 255}, aqua{0, 255, 255}, white{255, 255, 255}, yellow{255, 255, 0}, lime{0, 255, 0};
    QTest::newRow("white on blue") << blue << white << true;
    QTest::newRow("yellow on blue") << blue << yellow << true;
    QTest::newRow("blue on white") << white << blue << true;
    QTest::newRow("yellow on aqua") << aqua << yellow << false;
    QTest::newRow("yellow on white") << white << yellow << false;
    QTest::newRow("white on lime") << lime << white << false;
    // Both grey rows end the test after the readability and kept checks, because the early return
    // below skips the hue checks for them.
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
    // The third argument is the light window face. The returned text is always the asked-for text;
    // only the bar colours may move.
    const CaptionColors c = ReadableCaption(start, text, lightFace);
    QCOMPARE(c.Text, text);
    // The lowest contrast across the whole gradient from Start to End must reach ReadableContrast,
    // not just the contrast at the start.
    QVERIFY2(LowestContrastOnGradient(c.Start, c.End, c.Text) >= ReadableContrast,
             qPrintable(QString::number(LowestContrastOnGradient(c.Start, c.End, c.Text))));
    QCOMPARE(c.Start == start, startKept);
    // The colours the windows ask for: a changed start keeps its hue, and
    // the bar stays a gradient. Greys (the last rows) have no hue to keep.
    if (start.R == start.G && start.G == start.B)
        return;
    // The hue is checked through its zero channels. Aqua {0, 255, 255}, for example, must keep R
    // at 0; blue must keep both R and B... rather, blue {0, 0, 255} must keep R at 0, and white on
    // lime must keep B at 0.
    if (start.R == 0)
        QCOMPARE(c.Start.R, 0);
    if (start.B == 0)
        QCOMPARE(c.Start.B, 0);
    QVERIFY(!(c.End == c.Start));
}

// Every text colour the windows draw on a light ground, with that ground.
void TestContrast::windowText_data()
{
    using namespace textcolours;
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<Rgb>("ground");
    const Rgb black{0, 0, 0}, blue{0, 0, 255}, navy{0, 0, 128}, maroon{128, 0, 0}, purple{128, 0, 128},
        green{0, 128, 0};
    // Each row pairs a text colour with the ground it is drawn on. windowText only requires their
    // ratio to reach ReadableContrast.
    QTest::newRow("body text") << black << Face;
    QTest::newRow("options switches") << blue << Face;
    QTest::newRow("options digits heading") << maroon << Face;
    QTest::newRow("options digits note") << TealOnFace << Face;
    QTest::newRow("save and run buttons") << green << Face;
    QTest::newRow("save and run buttons, hovered") << TealOnFace << Face;
    QTest::newRow("close buttons") << RedOnFace << Face;
    QTest::newRow("close buttons, hovered") << FuchsiaOnFace << Face;
    QTest::newRow("search button") << navy << Face;
    QTest::newRow("search button, hovered") << TealOnFace << Face;
    QTest::newRow("information links, hovered") << TealOnFace << Face;
    QTest::newRow("angle window values") << navy << Face;
    QTest::newRow("angle window point") << purple << Face;
    QTest::newRow("angle window error") << RedOnFace << Face;
    QTest::newRow("overflow marker") << RedOnFace << White;
    // Striped rows are drawn on {0xF1, 0xF1, 0xF1}, so the overflow marker is checked on that
    // ground as well as on white.
    QTest::newRow("overflow marker, striped row") << RedOnFace << Rgb{0xF1, 0xF1, 0xF1};
    QTest::newRow("message title, warning") << RedOnFace << Face;
    QTest::newRow("About system version") << OliveOnFace << Face;
    QTest::newRow("digit list automatic") << RedOnInfo << Info;
    QTest::newRow("menu item chosen") << TealOnAqua << Aqua;
    QTest::newRow("menu item") << navy << White;
    QTest::newRow("category caption") << White << CategoryGround;
    QTest::newRow("category yellow mark") << MarkYellow << CategoryGround;
    QTest::newRow("category aqua mark") << MarkAqua << CategoryGround;
    QTest::newRow("category caption, chosen") << White << Highlight;
    QTest::newRow("category yellow mark, chosen") << MarkYellow << Highlight;
    QTest::newRow("category aqua mark, chosen") << AquaOnHighlight << Highlight;
    QTest::newRow("digit list automatic, chosen") << RedOnHighlight << Highlight;
    // This row and the other ShapeGround rows check light text on the running window's ground.
    QTest::newRow("running window name") << Rgb{0, 255, 255} << ShapeGround;
    QTest::newRow("running window text") << White << ShapeGround;
    QTest::newRow("offline message") << Rgb{255, 255, 0} << ShapeGround;
    QTest::newRow("running window close, hovered") << FuchsiaOnFace << Face;
}

void TestContrast::windowText()
{
    QFETCH(Rgb, text);
    QFETCH(Rgb, ground);
    QVERIFY2(ContrastRatio(text, ground) >= ReadableContrast, qPrintable(QString::number(ContrastRatio(text, ground))));
}

// The colours moved for the rule keep their hue and move no further than
// the rule needs.
void TestContrast::leastChange_data()
{
    using namespace textcolours;
    // classic is the colour before adjustment, against is the ground, and shown is what
    // ReadableAgainst must return for that pair.
    QTest::addColumn<Rgb>("classic");
    QTest::addColumn<Rgb>("against");
    QTest::addColumn<Rgb>("shown");
    const Rgb teal{0, 128, 128}, red{255, 0, 0}, fuchsia{255, 0, 255};
    QTest::newRow("teal on the face") << teal << Face << TealOnFace;
    QTest::newRow("red on the face") << red << Face << RedOnFace;
    QTest::newRow("red on the lists") << red << Info << RedOnInfo;
    QTest::newRow("olive on the face") << Rgb{128, 128, 0} << Face << OliveOnFace;
    QTest::newRow("fuchsia on the face") << fuchsia << Face << FuchsiaOnFace;
    QTest::newRow("teal on aqua") << teal << Aqua << TealOnAqua;
    QTest::newRow("teal under the aqua mark") << teal << MarkAqua << CategoryGround;
    QTest::newRow("aqua on the highlight grows lighter") << MarkAqua << Highlight << AquaOnHighlight;
    QTest::newRow("red on the highlight grows lighter") << red << Highlight << RedOnHighlight;
    QTest::newRow("red under the aqua name") << red << Rgb{0, 255, 255} << ShapeGround;
    // Fuchsia darkened against red becomes {47, 0, 47}. Its zero green stays zero and R stays
    // equal to B, so the hue is kept.
    QTest::newRow("fuchsia on red turns darker") << fuchsia << red << Rgb{47, 0, 47};
    // A colour that is already readable, such as black on white, comes back unchanged.
    QTest::newRow("black on white stays") << Rgb{0, 0, 0} << White << Rgb{0, 0, 0};
    // Lightening can lift a zero channel: teal's R goes from 0 to 4 against black.
    QTest::newRow("teal on black grows lighter") << teal << Rgb{0, 0, 0} << Rgb{4, 130, 130};
}

void TestContrast::leastChange()
{
    QFETCH(Rgb, classic);
    QFETCH(Rgb, against);
    QFETCH(Rgb, shown);
    QCOMPARE(ReadableAgainst(classic, against), shown);
    QVERIFY(ContrastRatio(shown, against) >= ReadableContrast);
    // Darkened: one level back towards the classic colour is no longer readable.
    if (RelativeLuminance(shown) < RelativeLuminance(classic)) {
        // back raises each channel that changed by one level and leaves channels equal to the
        // classic value alone. For {47, 0, 47} from fuchsia, the step is {48, 0, 48}, and that
        // step must fall below the rule against red.
        const auto back = [](int c, int was) { return c == was ? c : c + 1; };
        const Rgb step{back(shown.R, classic.R), back(shown.G, classic.G), back(shown.B, classic.B)};
        QVERIFY2(ContrastRatio(step, against) < ReadableContrast,
                 qPrintable(QString::number(ContrastRatio(step, against))));
    }
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
