// The look every window shares: title bars whose text can be read over their
// whole gradient, as each window sets them up and as they are drawn; the
// program's own palette whatever the desktop's; and the bitmap sans drawn
// only at its own strike, with a stand-in of close widths elsewhere.
#include "core/look/contrast.h"
#include "kit/application.h"
#include "kit/fonts.h"
#include "kit/kitstyle.h"
#include "kit/machinefacts.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/veskabout.h"
#include "kit/veskaboutqr.h"
#include "kit/veskcursor.h"
#include "mainwindowfixture.h"
#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"
#include "ui/options/options.h"
#include "ui/reference/champagne.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace kovr;

namespace {

Rgb ToRgb(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}

} // namespace

class TestLook : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init() { StartRecording(); }
    void cleanup() { StopRecording(); }
    void everyTitleReadable();
    void ownCompletePalette();
    void strikeOnlyAtItsSize();
    void standInKeepsWidths();
};

// Every window the program makes, each made as the program makes it; their
// title bars are read from the windows themselves.
void TestLook::everyTitleReadable()
{
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    QWidget *owner = window.get();
    LoadedSettings loaded = LoadSettings(path, CurrentWorkArea());
    ComboSearchSource source([](Category) { return nullptr; });
    std::vector<std::function<std::unique_ptr<QWidget>()>> makers = {
        [&] { return std::make_unique<TfrmOption>(loaded.Working, loaded.Record, path, owner); },
        [&] { return std::make_unique<TfrmFndDlg>(owner->frameGeometry(), source, window->Search()); },
        [&] { return std::make_unique<TfrmAngle>(); },
        [&] { return std::make_unique<TfrmCalc>(); },
        [&] { return std::make_unique<TfrmAbout>(u"1.0"_qs, u"2015"_qs, TfrmAbout::OwnerRect{}); },
        [&] { return std::make_unique<TfrmAboutQR>(-1, -1, -1, -1, u"QR"_qs); },
        [&] {
            return std::make_unique<TfrmVeskMsg>(MessageRequest{u"Текст"_qs, MsgKind::Info});
        },
        [&] {
            return std::make_unique<TfrmVeskMsg>(MessageRequest{u"Текст"_qs, MsgKind::Question});
        },
        [&] { return std::make_unique<TfrmRtfHtm>(ViewerTopic::SlavicMonths, owner); },
        [&] { return std::make_unique<TfrmNote>(owner, true); },
        [&] { return std::make_unique<TfrmComputer>(owner); },
        [&] { return std::make_unique<TfrmInfo>(owner); },
        [&] { return std::make_unique<TfrmChampagne>(owner); },
        [&] { return std::make_unique<TfrmKBD>(owner, true); },
        [&] { return std::make_unique<TfrmFigure>(owner, 0); },
        [&] { return std::make_unique<TfrmLitre>(owner); },
        [&] { return std::make_unique<TfrmRoad>(owner); },
    };
    std::vector<std::unique_ptr<QWidget>> made;
    for (auto &make : makers)
        made.push_back(make());
    std::vector<QWidget *> windows = {window.get(), window->Search().ResultsWindow(), window->Search().Keyboard()};
    for (auto &w : made)
        windows.push_back(w.get());

    int bars = 0;
    for (QWidget *w : windows) {
        const QList<TVeskCaption *> captions = w->findChildren<TVeskCaption *>();
        QVERIFY2(!captions.isEmpty(), qPrintable(w->objectName()));
        for (TVeskCaption *caption : captions) {
            ++bars;
            const QString name = w->objectName();
            const Rgb text = ToRgb(caption->TextColor());
            const double lowest =
                LowestContrastOnGradient(ToRgb(caption->StartColor()), ToRgb(caption->EndColor()), text);
            QVERIFY2(lowest >= ReadableContrast, qPrintable(name + u": "_qs + QString::number(lowest)));
            // And as drawn: the top row of the bar, where no letter reaches,
            // from the left edge of the text to the right edge of the bar.
            caption->resize(std::max(caption->width(), 300), caption->sizeHint().height());
            const QImage drawn = caption->grab().toImage();
            for (int x = caption->IconButton()->geometry().right() + 6; x < caption->CloseButton()->x(); ++x) {
                const double c = ContrastRatio(ToRgb(drawn.pixelColor(x, 0)), text);
                QVERIFY2(c >= ReadableContrast,
                         qPrintable(name + u" at "_qs + QString::number(x) + u": "_qs + QString::number(c)));
            }
        }
    }
    QVERIFY(bars >= 20);
}

void TestLook::ownCompletePalette()
{
    const QPalette own = ProgramPalette();
    QCOMPARE(QApplication::palette(), own);
    struct Pair {
        QPalette::ColorRole Text, Background;
    };
    const Pair pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::Text, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::Link, QPalette::Base},
        {QPalette::LinkVisited, QPalette::Base},
    };
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            QVERIFY2(own.isBrushSet(group, QPalette::ColorRole(r)), qPrintable(QString::number(g * 100 + r)));
        for (const Pair &p : pairs) {
            const double c = ContrastRatio(ToRgb(own.color(group, p.Text)), ToRgb(own.color(group, p.Background)));
            QVERIFY2(c >= ReadableContrast,
                     qPrintable(QString::number(g * 100 + p.Text) + u": "_qs + QString::number(c)));
        }
    }
    // The windows take it too, not the desktop's.
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    QCOMPARE(window->palette().color(QPalette::Window), own.color(QPalette::Window));
}

void TestLook::strikeOnlyAtItsSize()
{
    // The pure rule: unscaled and one of the strikes; the font is not asked
    // about a size on a scaled screen, where every look-up would be wasted.
    QList<int> asked;
    const auto strikes = [&asked](int pixels) {
        asked.append(pixels);
        return pixels == 13 || pixels == 16 || pixels == 20;
    };
    QVERIFY(StrikeFits(13, 1.0, strikes));
    QVERIFY(!StrikeFits(11, 1.0, strikes));
    QVERIFY(!StrikeFits(13, 2.0, strikes));
    QVERIFY(!StrikeFits(16, 1.25, strikes));
    QCOMPARE(asked, QList<int>({13, 11}));
    QVERIFY(!StrikeFits(13, 1.0, [](int) { return false; }));
    // Fonts the windows ask for at sizes the strike lacks are outlines.
    for (int pixels : {10, 11, 12, 14, 15, 16, 20, 26}) {
        const QFontInfo info(SansSerifFont(pixels));
        QVERIFY2(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()),
                 qPrintable(QString::number(pixels) + u" "_qs + info.family()));
        QCOMPARE(info.pixelSize(), pixels);
    }
    if (!RegisterLookAlikeFonts())
        QSKIP("the bitmap sans is not installed");
    QCOMPARE(QFontInfo(SelectorFont()).family(), u"MS Sans Serif"_qs);
}

// The stand-in sets every text in about the width the strike gives it, so
// that the layout does not change with the scale.
void TestLook::standInKeepsWidths()
{
    if (QFontInfo(SelectorFont()).family() != u"MS Sans Serif"_qs)
        QSKIP("the bitmap sans is not installed");
    QFont standIn(SansSerifStandIns().constFirst());
    standIn.setPixelSize(13);
    QCOMPARE(QFontInfo(standIn).family(), SansSerifStandIns().constFirst());
    const QString sample = u"Аршин (русская мера длины) 0123456789 Миля морская, фут; Pound troy ABCXYZ"_qs;
    const QFontMetricsF strike(SelectorFont()), outline(standIn);
    const double ratio = outline.horizontalAdvance(sample) / strike.horizontalAdvance(sample);
    QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(QString::number(ratio)));
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    RegisterLookAlikeFonts();
    SystemMetrics(); // read once, as the program does at start
    InstallCursors();
    TestLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
