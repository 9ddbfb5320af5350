// The reference documents and their viewer, opened from the main window's
// commands: each its own title, document and size; the temporary file made
// fresh and removed; the editing popup; the browser reading only its file.
#include "core/calc/roadslope.h"
#include "core/catalogue/catalogue.h"
#include "core/richtext/rtfreader.h"
#include "core/text/helpers.h"
#include "kit/metrics.h"
#include "kit/popuppainter.h"
#include "kit/seams.h"
#include "kit/splash.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/reference/champagne.h"
#include "ui/reference/documents.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPolygonF>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sys/mount.h>

using namespace kovr;

namespace {

// The work area that init passes to LoadSettings with the settings path: 1280 by 760 pixels from
// the top-left corner.
const WorkArea Area{0, 0, 1280, 760};

// Lists the names in folder that begin with Vesk, the prefix of the viewers' temporary documents.
// System and hidden entries are included so that a file of any kind under that prefix is counted.
QStringList VeskFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("Vesk*")}, QDir::Files | QDir::System | QDir::Hidden);
}

// Reads the whole file. A file that cannot be opened yields a marker text, so comparing it with a
// document fails instead of matching an empty array.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each test starts from a main window that init opens over the fixture's settings, and writes any
// documents into the per-test folder dir.
class TestReference : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commandsOpenTheirDocuments_data();
    void commandsOpenTheirDocuments();
    void viewersInOneMillisecondGetTwoFiles();
    void editingPopup();
    void browserReadsOnlyItsFile();
    void documentsAreWhatTheProgramHolds();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void slopeTable();
    void numberSystemRows();
    void legendOpensOnTheRussianSystem();
    void shortcutKeyColumn();
    void informationLinks();
    void champagnePictureOverItsWindow();
    void documentsShowWithoutATemporaryFile_data();
    void documentsShowWithoutATemporaryFile();
    void champagneKeysAsTheViewer_data();
    void champagneKeysAsTheViewer();
    void informationTitleWholeAndFocusMarked();
    void smallMainWindowCentresOnTheWorkArea();
    void pictureLabelsStandClear_data();
    void pictureLabelsStandClear();
    void iso216LabelsStandInTheirSheets();
    void referenceTextFacts_data();
    void referenceTextFacts();
    void spanTextAgreesWithTheCatalogue();
    void namedPowersFollowTheirRule();
    void prefixNamesAndSymbolsAsTheSiWritesThem();
    void windowTextsSayWhatTheyShow();

private:
    // Runs act on the viewer that trigger opens, then closes it with Escape.
    void WithViewer(const std::function<void()> &trigger, const std::function<void(TfrmRtfHtm *)> &act);

    // Where and when the documents are written: the test's folder, and the
    // real clock unless a test fixes the time.
    QString documents = QDir::tempPath();
    // Tests that need predictable file names set this. It is invalid by default and again after
    // cleanup, so the next test sees the real clock.
    QDateTime fixedNow;
    // The seam reads documents through this lambda, so a test that changes documents after
    // construction, as the full, missing and unnamed cases do, moves the viewers made afterwards.
    const ScopedDocumentFolder folder{[this] { return documents; }};
    // The clock is consulted the same way: fixedNow is read at each call, not when the fixture is
    // built.
    const ScopedClock clock{[this] { return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime(); }};
};

// Points documents at the test's own folder before the main window opens, so every Vesk file a
// test counts lies in dir. The window is then shown at 300,300, 600 by 350.
void TestReference::init()
{
    StartRecording();
    documents = dir->path();
    OpenWindow(LoadSettings(path, Area), QRect(300, 300, 600, 350));
}

// The main window goes first, so windows parented to it are gone before the folder and clock
// return to their defaults for the next test.
void TestReference::cleanup()
{
    window.reset();
    documents = QDir::tempPath();
    fixedNow = {};
    StopRecording();
}

// Runs act on the viewer that trigger opens, then closes it with Escape. A zero-delay timer can
// fire before the check at the end only if trigger runs an event loop, as a modal dialog does. The
// lambda then finds the viewer as the active modal widget. If no viewer is modal at that moment,
// ran stays false and the check fails.
void TestReference::WithViewer(const std::function<void()> &trigger, const std::function<void(TfrmRtfHtm *)> &act)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *viewer = qobject_cast<TfrmRtfHtm *>(QApplication::activeModalWidget());
        if (!viewer)
            return;
        ran = true;
        act(viewer);
        // Escape goes to the focused child if there is one, so the test covers the key reaching
        // the dialog from wherever the focus actually is.
        QTest::keyClick(viewer->focusWidget() ? viewer->focusWidget() : viewer, Qt::Key_Escape);
        if (viewer->isVisible()) { // Escape did not close it
            // Closing it by hand lets trigger's modal loop return, so the test fails instead of
            // hanging; ran is cleared so that it fails.
            viewer->reject();
            ran = false;
        }
    });
    trigger();
    QVERIFY2(ran, "the viewer opened and Escape closed it");
}

void TestReference::commandsOpenTheirDocuments_data()
{
    // A category of -1 means command names a QAction to trigger. Otherwise the category's Help
    // button is clicked, and command just reads "help".
    QTest::addColumn<QString>("command"); // an action's name, or "help" and the page
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("doc");
    QTest::addColumn<QString>("shown");
    // The client size the viewer is given before BorderCorrection is added to both its width and
    // its height.
    QTest::addColumn<QSize>("size");
    // True when the rich edit is expected to wrap lines at the widget's width.
    QTest::addColumn<bool>("wraps");
    // The SI prefixes are the only row shown as an HTML page; the test decides HTML by this
    // document alone.
    QTest::newRow("SI prefixes") << "mnPrefix" << -1 << "Приставки СИ" << int(RefDoc::PrefixSI) << "кветта"
                                 << QSize(444, 303) << false;
    QTest::newRow("named powers") << "mnDegrees" << -1 << "Именные названия степеней" << int(RefDoc::NamesOfNumbers)
                                  << "Дуотригинтиллион" << QSize(373, 303) << false;
    QTest::newRow("span system") << "pmSize_Span" << -1 << "Старорусская пядевая система мер" << int(RefDoc::Span)
                                 << "7 пядей во лбу" << QSize(464, 303) << false;
    QTest::newRow("pots") << "pmBulk_Pot" << -1 << "Разновидности горшков" << int(RefDoc::Pots)
                          << "Кашник - маленький горшочек с одной ручкой." << QSize(464, 303) << true;
    QTest::newRow("months") << "help" << Index(Category::Time) << "Месяцы" << int(RefDoc::SlavicMonths) << "Березозол"
                            << QSize(202, 262) << false;
    // Ends in a zero byte; its last line still shows.
    QTest::newRow("temperature") << "help" << Index(Category::Temp) << "Температура" << int(RefDoc::Temperature)
                                 << "Планковская температура\tΘ" << QSize(299, 272) << false;
}

void TestReference::commandsOpenTheirDocuments()
{
    QFETCH(QString, command);
    QFETCH(int, category);
    QFETCH(QString, title);
    QFETCH(int, doc);
    QFETCH(QString, shown);
    QFETCH(QSize, size);
    QFETCH(bool, wraps);
    // The document chooses the file suffix and which of the viewer's two widgets, the browser or
    // the rich edit, is checked.
    const bool html = doc == int(RefDoc::PrefixSI);
    WithViewer(
        [&] {
            // A category row first selects the category, so that the Help button clicked is the
            // one on the page being shown.
            if (category >= 0) {
                window->SelectCategory(CategoryAt(category));
                ControlsOf(window.get(), CategoryAt(category)).Help->click();
            } else {
                window->findChild<QAction *>(command)->trigger();
            }
        },
        [&](TfrmRtfHtm *viewer) {
            QCOMPARE(viewer->windowTitle(), title);
            QCOMPARE(viewer->Caption()->Text(), title);
            QVERIFY(viewer->isModal());
            QCOMPARE(viewer->size(), size + QSize(BorderCorrection(), BorderCorrection()));
            QCOMPARE(viewer->minimumHeight(), 66);
            // The file holds the document byte for byte, under the name rule.
            const QStringList files = VeskFiles(dir->path());
            // Exactly one Vesk file exists while the viewer is open.
            QCOMPARE(files.size(), 1);
            QVERIFY(files.first().endsWith(html ? u".html" : u".rtf"));
            // The name is Vesk, 16 characters and the suffix: 4 + 16 + 5 = 25 characters for the
            // page and 4 + 16 + 4 = 24 for rich text.
            QCOMPARE(files.first().size(), QStringLiteral("Vesk").size() + 16 + (html ? 5 : 4));
            QCOMPARE(Read(dir->filePath(files.first())), ReferenceDocument(RefDoc(doc)));
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            // No group or other bits, and no execute bit for the owner: at most the owner may read
            // and write the file.
            QVERIFY(!(QFile::permissions(dir->filePath(files.first())) & (others | QFile::ExeOwner)));
            if (html) {
                QVERIFY(viewer->WebBrowser());
                QVERIFY(viewer->WebBrowser()->toPlainText().contains(shown));
                QCOMPARE(viewer->WebBrowser()->accessibleName(), title);
            } else {
                QTextEdit *edit = viewer->RichEdit();
                QVERIFY(edit && edit->isReadOnly());
                QVERIFY2(edit->toPlainText().contains(shown), qPrintable(edit->toPlainText().left(200)));
                QVERIFY(!edit->toPlainText().contains(u'\\')); // no code shown
                // Among these rows only the pots list wraps; the others keep their tab-aligned
                // lines whole.
                QCOMPARE(edit->lineWrapMode() == QTextEdit::WidgetWidth, wraps);
                QVERIFY(!edit->textCursor().hasSelection());
                QCOMPARE(edit->accessibleName(), title);
            }
        });
    // Once Escape has closed the viewer, its file has been removed.
    QVERIFY(VeskFiles(dir->path()).isEmpty());
}

void TestReference::viewersInOneMillisecondGetTwoFiles()
{
    // The milliseconds are fixed too, so both viewers ask for a name at the same instant.
    fixedNow = QDateTime(QDate(2024, 5, 17), QTime(13, 45, 30, 500));
    // Someone else's link stands under the next name: it is passed over.
    QFile victim(dir->filePath(QStringLiteral("victim")));
    // All four bytes must be written, or the final comparison would prove nothing.
    QVERIFY(victim.open(QIODevice::WriteOnly) && victim.write("keep") == 4);
    victim.close();
    // On Unix QFile::link makes a symbolic link. Writing through it would change the content of
    // victim, which the end checks still reads keep.
    QVERIFY(QFile::link(victim.fileName(), dir->filePath(QStringLiteral("Vesk7E85110D2D1E01F5.rtf"))));
    {
        // a takes the first name of the instant. b must skip the next name, held by the link, and
        // so ends one step further on, as the two expected names show.
        TfrmRtfHtm a(ViewerTopic::Temperature, window.get());
        TfrmRtfHtm b(ViewerTopic::SlavicMonths, window.get());
        QCOMPARE(QFileInfo(a.FileName()).fileName(), QStringLiteral("Vesk7E85110D2D1E01F4.rtf"));
        QCOMPARE(QFileInfo(b.FileName()).fileName(), QStringLiteral("Vesk7E85110D2D1E01F6.rtf"));
        // b's file holds its document byte for byte, even though its name skipped one.
        QCOMPARE(Read(b.FileName()), ReferenceDocument(RefDoc::SlavicMonths));
    }
    // Leaving the block destroyed both viewers, and their files went with them; the link target is
    // untouched.
    QCOMPARE(Read(victim.fileName()), QByteArray("keep"));
    // Both viewers' files are gone, and the link has not been removed or replaced.
    QCOMPARE(VeskFiles(dir->path()), QStringList{QStringLiteral("Vesk7E85110D2D1E01F5.rtf")}); // the link alone
}

void TestReference::editingPopup()
{
    TfrmRtfHtm viewer(ViewerTopic::Span, window.get());
    viewer.show();
    QTextEdit *edit = viewer.RichEdit();
    QMenu *menu = viewer.EditingMenu();
    // The popup menu is drawn through the TPopupPainter style.
    QVERIFY(qobject_cast<TPopupPainter *>(menu->style()));
    auto *select = menu->findChild<QAction *>(QStringLiteral("pmSelect"));
    auto *copy = menu->findChild<QAction *>(QStringLiteral("pmCopy"));
    QVERIFY(select && copy);
    QCOMPARE(select->text(), QStringLiteral("Выделить всё"));
    QCOMPARE(copy->text(), QStringLiteral("Копировать в буфер обмена"));
    struct Case {
        bool selected;
        bool copyOffered;
    };
    // Without a selection only Select all is offered; with one, Copy appears too. The selected
    // case comes second, so its selection is still there for the copy below.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        if (c.selected)
            edit->selectAll();
        // Emits the edit's context-menu request directly; QTRY waits, since the menu may appear
        // only after an event-loop turn.
        emit edit->customContextMenuRequested(QPoint(20, 20));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(select->isVisible());
        QCOMPARE(copy->isVisible(), c.copyOffered);
        menu->hide();
    }
    // With the selection, copy puts the text on the clipboard.
    copy->trigger();
    // A phrase from the span document shows the whole selected text reached the clipboard.
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("маховая сажень")));
}

void TestReference::browserReadsOnlyItsFile()
{
    // Made with no parent, so the page viewer must work without a main window.
    TfrmRtfHtm viewer(ViewerTopic::PrefixSI, nullptr);
    viewer.show();
    TLocalBrowser *browser = viewer.WebBrowser();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Десятичный")));
    // Links are neither followed in place nor handed to an outside browser.
    QVERIFY(!browser->openLinks() && !browser->openExternalLinks());
    // A remote address yields no data.
    QVERIFY(
        browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.org/a.png"))).isNull());
    // A local file in the same folder that is not the viewer's own yields nothing either.
    QVERIFY(browser
                ->loadResource(QTextDocument::HtmlResource,
                               QUrl::fromLocalFile(dir->filePath(QStringLiteral("kovrantel.ini"))))
                .isNull());
    // Only the viewer's own file, named by FileName, gives data.
    QVERIFY(!browser->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(viewer.FileName())).isNull());
}

void TestReference::documentsAreWhatTheProgramHolds()
{
    // Rich text in code page 1251 escapes with the trailing zero byte, but for
    // the months; the page declares its code page.
    for (RefDoc d : {RefDoc::Temperature, RefDoc::Span, RefDoc::NamesOfNumbers, RefDoc::Pots, RefDoc::Champagne}) {
        const QByteArray bytes = ReferenceDocument(d);
        // RTF 1 with ANSI text in code page 1251, default font 0, and the default language control
        // word.
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"));
        // The length of 4 keeps the zero byte in the array; a plain literal would end before it.
        QVERIFY(bytes.endsWith(QByteArray("}\r\n\0", 4)));
    }
    // The months document ends right at its closing brace, with no line break or zero byte.
    QVERIFY(ReferenceDocument(RefDoc::SlavicMonths).endsWith('}'));
    // The page declares its encoding in a charset declaration.
    QVERIFY(ReferenceDocument(RefDoc::PrefixSI).contains("charset=windows-1251"));
}

void TestReference::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("category");
    // The objectName the opened window must carry; several commands share frmFigure and differ
    // only by title.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("shortcuts") << "mnKeyboard" << -1 << "frmKBD"
                               << "Сочетания клавиш";
    QTest::newRow("sources") << "mnInformation" << -1 << "frmInfo"
                             << "Источники информации";
    QTest::newRow("legend") << "mnNotation" << -1 << "frmNote"
                            << "Условные обозначения";
    QTest::newRow("number systems") << "help" << Index(Category::Comp) << "frmComputer"
                                    << "Системы счисления";
    QTest::newRow("paper sizes") << "help" << Index(Category::Paper) << "frmFigure"
                                 << "Международный стандарт ISO 216";
    QTest::newRow("old measures") << "pmSize_Size" << -1 << "frmFigure"
                                  << "Древнерусские измерения";
    QTest::newRow("primary measures") << "pmSize_Length" << -1 << "frmFigure"
                                      << "Основные первичные меры";
    QTest::newRow("slavic spans") << "pmSize_Slavic" << -1 << "frmFigure"
                                  << "Славянская пядевая система";
    QTest::newRow("litre") << "pmBulk_Litr" << -1 << "frmLitre"
                           << "Мера ёмкости";
    QTest::newRow("champagne") << "pmBulk_Champagne" << -1 << "frmChampagne"
                               << "Бутылки для шампанского";
    QTest::newRow("road slopes") << "pmAngle_Road" << -1 << "frmRoad"
                                 << "Уклон (%) в градусы";
}

void TestReference::commandsOpenTheirWindows()
{
    QFETCH(QString, command);
    QFETCH(int, category);
    QFETCH(QString, window);
    QFETCH(QString, title);
    // Works like WithViewer but for any TVeskWindow, checking names, accessibility and Escape.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TVeskWindow *>(QApplication::activeModalWidget());
        if (!w)
            return;
        // Rejects the window on every way out, including a failed QCOMPARE that returns early from
        // the lambda, so the modal loop in the trigger always ends.
        const auto close = qScopeGuard([w] { w->reject(); });
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->Caption()->Text(), title);
        // Every control a screen reader meets has a name.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || c->parent() == w->Caption() || qobject_cast<QHeaderView *>(c))
                continue; // a header is read by its section captions
            if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QAbstractItemView *>(c) ||
                qobject_cast<QTextEdit *>(c) || qobject_cast<TPicture *>(c)) {
                // The accessible name counts first, then the text property that buttons carry. An
                // item view or a text edit has no text property, so it needs an accessible name.
                const QString name =
                    c->accessibleName().isEmpty() ? c->property("text").toString() : c->accessibleName();
                QVERIFY2(!name.isEmpty(), qPrintable(c->objectName()));
            }
        }
        // Keys reach the window wherever the focus is.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Set only after every check, because a failed check returns from the lambda before this
        // line.
        ran = true;
    });
    if (category >= 0) {
        this->window->SelectCategory(CategoryAt(category));
        ControlsOf(this->window.get(), CategoryAt(category)).Help->click();
    } else {
        this->window->findChild<QAction *>(command)->trigger();
    }
    // Fails when no TVeskWindow became modal while the command ran.
    QVERIFY(ran);
    // These windows leave no Vesk file behind once closed.
    QVERIFY(VeskFiles(dir->path()).isEmpty());
}

void TestReference::slopeTable()
{
    // One row for each whole degree from 0 to 45, so 46 in all.
    const std::vector<SlopeRow> rows = RoadSlopeRows();
    QCOMPARE(rows.size(), size_t(46));
    QList<int> seen(101, 0);
    for (size_t d = 0; d < rows.size(); ++d) {
        QCOMPARE(rows[d].Degrees, int(d));
        // A cell holds one percentage or a range joined by U+2026, the ellipsis character. Row 1,
        // "1…2", counts 1 and 2. Row 4, "7", splits into one item, so first and last are both 7.
        const QStringList ends = rows[d].Percent.split(QChar(0x2026));
        QVERIFY(ends.size() <= 2);
        for (int p = ends.first().toInt(); p <= ends.last().toInt(); ++p)
            ++seen[p];
    }
    // Every percentage from 0 to 100 is counted exactly once: no gaps between rows and no
    // overlaps.
    QCOMPARE(seen, QList<int>(101, 1));
    const struct {
        int degrees;
        const char *percent;
    } expected[] = {{0, "0"},   {1, "1…2"},    {4, "7"},      {7, "12…13"},  {8, "14"},
                    {14, "25"}, {27, "50…52"}, {37, "74…76"}, {44, "95…98"}, {45, "99…100"}};
    for (const auto &e : expected)
        QCOMPARE(rows[size_t(e.degrees)].Percent, QString::fromUtf8(e.percent));
}

void TestReference::numberSystemRows()
{
    TfrmComputer w(window.get());
    // RowTexts gives decimal, binary with at least four digits, octal and hexadecimal. Row 15 is
    // 1111, 17 and F; row 0 pads to 0000.
    QCOMPARE(w.RowTexts(8), (QStringList{"8", "1000", "10", "8"}));
    QCOMPARE(w.RowTexts(15), (QStringList{"15", "1111", "17", "F"}));
    QCOMPARE(w.RowTexts(0), (QStringList{"0", "0000", "0", "0"}));
}

void TestReference::legendOpensOnTheRussianSystem()
{
    for (bool striped : {true, false}) {
        TfrmNote w(window.get(), striped);
        w.show();
        QListWidget *list = w.List();
        // One list entry for each notation group.
        QCOMPARE(list->count(), NotationGroupCount);
        QCOMPARE(list->currentRow(), 12);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Русская система мер"));
        // The current row has been scrolled into the visible part of the list.
        QVERIFY(list->visualItemRect(list->item(12)).intersects(list->viewport()->rect()));
        // Neighbouring rows share a background only when striping is off.
        QCOMPARE(list->item(1)->background() == list->item(0)->background(), !striped);
        w.resize(10, 10);
        // A resize below the minimum is clamped, so this reads the window's minimum size, 123 by
        // 77.
        QCOMPARE(w.size(), QSize(123, 77));
    }
}

void TestReference::shortcutKeyColumn()
{
    TfrmKBD w(window.get(), true);
    w.show();
    QFont key(QStringLiteral("Tahoma"));
    key.setPixelSize(13);
    key.setBold(true);
    // The key column is as wide as "Ctrl+Space" in bold 13-pixel Tahoma, plus 7 pixels.
    QCOMPARE(w.List()->columnWidth(0), TextWidthPx(QStringLiteral("Ctrl+Space"), key) + 7);
    w.resize(600, 300);
    // Widening the window leaves the key column as it was, so the extra room goes elsewhere.
    QCOMPARE(w.List()->columnWidth(0), TextWidthPx(QStringLiteral("Ctrl+Space"), key) + 7);
    QCOMPARE(w.List()->topLevelItemCount(), 7);
    QCOMPARE(w.List()->topLevelItem(1)->text(0), QString()); // the spacer, striped like the others
    QVERIFY(w.List()->topLevelItem(1)->background(0) != w.List()->topLevelItem(0)->background(0));
    w.resize(10, 10);
    // The minimum size, as a resize below it is clamped.
    QCOMPARE(w.size(), QSize(123, 141));
}

void TestReference::informationLinks()
{
    // Records the addresses opened and answers whether the program is online, instead of reaching
    // a real browser.
    RecordingLauncher launcher;
    TfrmInfo w(window.get());
    w.show();
    auto *forAll = w.findChild<QLabel *>(QStringLiteral("lblForAll"));
    // The bevel is as wide as the lblForAll label.
    QCOMPARE(w.findChild<QWidget *>(QStringLiteral("BevelForm"))->width(), forAll->width());
    auto *russian = w.findChild<QLabel *>(QStringLiteral("lblRussian"));
    QCOMPARE(russian->accessibleName(), QStringLiteral("Русская система мер"));
    // Offline: the notice, and no browser.
    launcher.Online = false;
    bool notice = false;
    // Closes whatever modal window other than w appears during the click. notice is true only if
    // that window is frmNotInet.
    QTimer::singleShot(0, [&] {
        if (QWidget *m = QApplication::activeModalWidget(); m && m != &w) {
            notice = m->objectName() == u"frmNotInet";
            m->close();
        }
    });
    QTest::mouseClick(russian, Qt::LeftButton);
    QVERIFY(notice);
    QVERIFY(launcher.Opened.isEmpty());
    launcher.Online = true;
    QTest::mouseClick(russian, Qt::LeftButton);
    // Return on a link label opens it, just as a click does.
    QTest::keyClick(forAll, Qt::Key_Return);
    QCOMPARE(launcher.Opened.size(), 2);
    // Each link opens its own address: lblRussian's is AddressOf(2) and lblForAll's is
    // AddressOf(0), in the order used.
    QCOMPARE(launcher.Opened[0], QUrl(TfrmInfo::AddressOf(2)));
    QCOMPARE(launcher.Opened[1], QUrl(TfrmInfo::AddressOf(0)));
    QVERIFY(w.isVisible()); // the window stays open
}

void TestReference::champagnePictureOverItsWindow()
{
    TfrmChampagne w(window.get());
    w.setGeometry(100, 80, 700, 500); // larger than the picture, which would else take the work area's centre
    w.show();
    // The champagne window shows its rich text in a rich edit.
    QVERIFY(w.RichEdit()->toPlainText().contains(QStringLiteral("Навуходоносор\tNebuchadnezzar\t15 л")));
    // While shown, the window keeps one temporary file.
    QCOMPARE(VeskFiles(dir->path()).size(), 1);
    bool centred = false;
    QTimer::singleShot(0, [&] {
        auto *figure = qobject_cast<TfrmFigure *>(QApplication::activeModalWidget());
        if (!figure)
            return;
        QCOMPARE(figure->windowTitle(), QStringLiteral("Бутылки для шампанского"));
        const QPoint a = figure->geometry().center(), b = w.geometry().center();
        // Within one pixel, since halving an odd difference in size rounds.
        centred = qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1;
        figure->reject();
    });
    // The button opens the figure modally; the timer checks it and closes it.
    w.PictureButton()->click();
    QVERIFY(centred);
    QVERIFY(w.isVisible()); // back to the champagne window
    w.reject();
    // Closing the champagne window removes its file.
    QVERIFY(VeskFiles(dir->path()).isEmpty());
}

void TestReference::documentsShowWithoutATemporaryFile_data()
{
    QTest::addColumn<QString>("folder"); // "taken": every name of the moment is someone else's
    // The window column selects what is opened: 0 is the months' rich text, 1 the SI page and 2
    // the champagne window.
    QTest::addColumn<int>("window");     // 0 rich text, 1 the HTML page, 2 champagne
    QTest::addColumn<QString>("shown");
    // "unnamed": no folder at all, as a TMPDIR naming a missing folder gives;
    // "full": a disk with no room left.
    for (const char *folder : {"missing", "taken", "unnamed", "full"}) {
        QTest::addRow("%s, rich text", folder) << folder << 0 << "Березозол";
        QTest::addRow("%s, web page", folder) << folder << 1 << "кветта";
        QTest::addRow("%s, champagne", folder) << folder << 2 << "Навуходоносор";
    }
}

// No file can be made (a missing, full or read-only folder, or every name
// taken): the document is shown from memory all the same.
void TestReference::documentsShowWithoutATemporaryFile()
{
    QFETCH(QString, folder);
    QFETCH(int, window);
    QFETCH(QString, shown);
    // A whole second, so the taken case can fill the names for each of its milliseconds from 0 to
    // 999.
    const QDateTime now(QDate(2024, 5, 17), QTime(13, 45, 30, 0));
    fixedNow = now;
    // The page writes .html and the other two .rtf, so only names that window would ask for are
    // taken.
    const QString suffix = window == 1 ? QStringLiteral(".html") : QStringLiteral(".rtf");
    if (folder == u"taken") {
        for (int ms = 0; ms < 1000; ++ms) {
            // Names built by TimeStampName for the fixed instant plus ms milliseconds.
            QFile taken(dir->filePath(TimeStampName(QStringLiteral("Vesk"), suffix, now.addMSecs(ms))));
            QVERIFY(taken.open(QIODevice::WriteOnly));
        }
    } else if (folder == u"full") {
        // A folder inside dir becomes an 8 KiB tmpfs that only its owner may enter, and is then
        // filled.
        documents = dir->filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(documents));
        // Mounting needs privileges. Without them the row is skipped rather than failed, and no
        // unmount guard is needed.
        if (::mount("tmpfs", QFile::encodeName(documents).constData(), "tmpfs", 0, "size=8k,mode=0700") != 0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        QFile filler(documents + u"/filler"_qs);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Unbuffered 512-byte writes go on until one comes up short, so the file system has no
        // room left.
        while (filler.write(QByteArray(512, 'x')) == 512) {
        }
    } else {
        // The unnamed case leaves documents empty; the missing case names a folder that is never
        // created.
        documents = folder == u"unnamed" ? QString() : dir->filePath(QStringLiteral("missing"));
    }
    // Unmounts even when a check fails. MNT_DETACH lets it go even if busy, so dir can be removed
    // afterwards.
    const auto unmount = qScopeGuard([&] {
        if (folder == u"full")
            ::umount2(QFile::encodeName(dir->filePath(QStringLiteral("full"))).constData(), MNT_DETACH);
    });
    // Started in the test's folder: nothing may land where the program was started.
    const QString working = QDir::currentPath();
    // A file written relative to the current folder would land in dir and show in the counts
    // below.
    QVERIFY(QDir::setCurrent(dir->path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
    // Counts what was already there, which is 1000 files in the taken case.
    const qsizetype before = VeskFiles(dir->path()).size();
    QString text;
    if (window == 2) {
        TfrmChampagne w(this->window.get());
        // An empty FileName means no file was made.
        QVERIFY(w.FileName().isEmpty());
        w.show();
        text = w.RichEdit()->toPlainText();
    } else {
        TfrmRtfHtm w(window == 1 ? ViewerTopic::PrefixSI : ViewerTopic::SlavicMonths, this->window.get());
        QVERIFY(w.FileName().isEmpty());
        w.show();
        text = window == 1 ? w.WebBrowser()->toPlainText() : w.RichEdit()->toPlainText();
    }
    QVERIFY2(text.contains(shown), qPrintable(text.left(200)));
    QCOMPARE(VeskFiles(dir->path()).size(), before); // nobody's file touched
    if (folder == u"full")
        QCOMPARE(VeskFiles(documents), QStringList()); // nor one begun and left
}

void TestReference::champagneKeysAsTheViewer_data()
{
    QTest::addColumn<bool>("champagne");
    QTest::newRow("text viewer") << false;
    QTest::newRow("champagne") << true;
}

// Ctrl+End and Ctrl+Home go to the end and the start of the text, End and
// Home to the end and the start of the line, scrolling the text with them.
void TestReference::champagneKeysAsTheViewer()
{
    QFETCH(bool, champagne);
    // Owns the window under test. It is also parented to the main window, and deleting it at the
    // end removes it from there.
    std::unique_ptr<TVeskWindow> w;
    QTextEdit *edit = nullptr;
    if (champagne) {
        auto *c = new TfrmChampagne(window.get());
        edit = c->RichEdit();
        w.reset(c);
    } else {
        auto *v = new TfrmRtfHtm(ViewerTopic::NamesOfNumbers, window.get());
        edit = v->RichEdit();
        w.reset(v);
    }
    w->show();
    // Resized after show. 200 by 150 is smaller than the text both ways, so both scroll bars get a
    // range, as checked below.
    w->resize(200, 150); // smaller than the text both ways
    // Waits until the window is exposed, so the layout and scroll ranges are final before keys are
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    edit->setFocus();
    QScrollBar *down = edit->verticalScrollBar(), *across = edit->horizontalScrollBar();
    QVERIFY(down->maximum() > 0 && across->maximum() > 0);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(edit->textCursor().atEnd());
    // Going to the end scrolled the text down.
    QVERIFY(down->value() > 0);
    // The cursor is inside the visible part of the viewport.
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(edit->textCursor().atStart());
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
    // The longest line: End goes to its end, Home back to its start.
    QTextBlock longest = edit->document()->begin();
    // Longest by characters, which the test relies on to reach past the visible width.
    for (QTextBlock b = longest; b.isValid(); b = b.next())
        if (b.length() > longest.length())
            longest = b;
    // A cursor at the start of the longest block.
    QTextCursor onLine(longest);
    edit->setTextCursor(onLine);
    QTest::keyClick(edit, Qt::Key_End);
    QVERIFY(edit->textCursor().atBlockEnd());
    QCOMPARE(edit->textCursor().block(), longest);
    // End scrolled the text sideways to reach the line's end.
    QVERIFY(across->value() > 0);
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
    QTest::keyClick(edit, Qt::Key_Home);
    QVERIFY(edit->textCursor().atBlockStart());
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
}

void TestReference::informationTitleWholeAndFocusMarked()
{
    TfrmInfo w(window.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Caption()->Text(), QStringLiteral("Источники информации"));
    // The title is shown whole, not cut short.
    QCOMPARE(w.Caption()->ShownText(), w.Caption()->Text());
    // The links keep their place, and the focused one is framed.
    auto *russian = w.findChild<QLabel *>(QStringLiteral("lblRussian"));
    auto *english = w.findChild<QLabel *>(QStringLiteral("lblEnglish"));
    // The label's text starts 10 pixels into its parent, counting its left margin.
    QCOMPARE(russian->x() + russian->contentsMargins().left(), 10);
    // The focus goes to the other link first, so the first image shows lblRussian without focus.
    english->setFocus();
    QTRY_VERIFY(english->hasFocus());
    const QImage before = russian->grab().toImage();
    russian->setFocus();
    QTRY_VERIFY(russian->hasFocus());
    const QImage focused = russian->grab().toImage();
    QVERIFY(focused != before);
    // The frame: the label's edge columns hold ink only while it has the focus.
    auto edgeInk = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixelColor(0, y).lightness() < 200;
        return n;
    };
    QCOMPARE(edgeInk(before), 0);
    QVERIFY(edgeInk(focused) > 0);
}

void TestReference::smallMainWindowCentresOnTheWorkArea()
{
    // The main window is made smaller than the figure that opens over it.
    window->setGeometry(0, 0, 200, 150);
    TfrmFigure figure(window.get(), 1);
    const WorkArea area = CurrentWorkArea();
    // The centre of the current work area, found with integer halving.
    const QPoint centre(area.Left + area.Width / 2, area.Top + area.Height / 2);
    // The figure centres on the work area within a pixel, not on the small main window.
    QVERIFY(qAbs(figure.geometry().center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(figure.geometry().center().y() - centre.y()) <= 1);
}

namespace {

// A picture as its labels meet its drawing: every label's box (turned with
// the label), every stroked straight edge with half its stroke width, every
// filled polygon, and the rectangles marked as paper sheets.
struct PictureEdge {
    QLineF Line;
    // A label must keep more than this from the line's centre, or the stroke reaches it.
    qreal HalfWidth;
};
struct PictureLabel {
    QString Text;
    // The rendered bounds mapped through the label's rotation, so the box may be a turned
    // rectangle.
    QPolygonF Box;
};
struct PictureGeometry {
    // Taken from the viewBox; it stays empty when there is none.
    QRectF Canvas;
    QList<PictureLabel> Labels;
    QList<PictureEdge> Edges;
    QList<QPolygonF> Fills;
    // Rectangles whose class is sheet.
    QList<QRectF> Sheets;
};

// Every signed decimal number in the text, in order. "rotate(-90 120.5 40)" gives -90, 120.5 and
// 40; exponents and numbers starting with a dot are not read.
QList<qreal> Numbers(const QString &text)
{
    QList<qreal> numbers;
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().toDouble();
    return numbers;
}

// Pairs the numbers into points: "M10,20 L30,40 Z" gives (10,20) and (30,40). An odd number left
// at the end is dropped.
QPolygonF Points(const QString &text)
{
    const QList<qreal> n = Numbers(text);
    QPolygonF polygon;
    for (qsizetype i = 0; i + 1 < n.size(); i += 2)
        polygon << QPointF(n[i], n[i + 1]);
    return polygon;
}

// Reads the picture as the program holds it. The labels' boxes come from the
// renderer itself, measured on a copy whose texts carry an id each and no turn.
PictureGeometry ReadPicture(const QString &name)
{
    TPicture loader(QStringLiteral(":/pictures/%1.svg").arg(name), false); // registers the pictures
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
    // An unreadable picture gives an empty geometry, whose empty Canvas fails the caller's first
    // check.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    // A copy of the SVG in which each text tag carries the id labelN and loses any earlier id and
    // transform. The renderer then finds each label by id and measures it unturned.
    QString flat;
    int counter = 0;
    static const QRegularExpression textTag(QStringLiteral(R"(<text\b([^>]*)>)"));
    static const QRegularExpression turn(QStringLiteral(R"(\s(?:id|transform)="[^"]*")"));
    qsizetype last = 0;
    for (auto it = textTag.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        flat += svg.mid(last, m.capturedStart() - last);
        // counter numbers the text tags in the order they appear; the reading loop below counts
        // text elements in that order to find each one's id.
        flat += QStringLiteral("<text id=\"label%1\"%2>").arg(counter++).arg(m.captured(1).remove(turn));
        last = m.capturedEnd();
    }
    flat += svg.mid(last);
    QSvgRenderer renderer(flat.toUtf8());

    PictureGeometry picture;
    // Geometry is read from the original SVG, transforms included.
    QXmlStreamReader xml(svg);
    // label numbers the texts as the copy did. defs is the nesting depth of defs elements, whose
    // contents are templates and are not drawn where they stand.
    int label = 0, defs = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // The end of a defs element is counted before start tags are filtered, because an end
        // element is not a start element.
        if (xml.isEndElement() && xml.name() == u"defs")
            --defs;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&](const char *key) { return a.value(QLatin1String(key)).toDouble(); };
        const bool stroked = a.hasAttribute(u"stroke"_qs) && a.value(u"stroke"_qs) != u"none";
        // Without a stroke-width, half of SVG's default width of 1.
        const qreal half = a.hasAttribute(u"stroke-width"_qs) ? number("stroke-width") / 2 : 0.5;
        const auto outline = [&](const QPolygonF &p, bool closed) {
            if (!stroked)
                return;
            // A closed triangle p0, p1, p2 runs i up to 2 and gives p0p1, p1p2 and p2p0 through
            // the modulo. An open two-point line gives one edge.
            for (qsizetype i = 0; i + 1 < p.size() + (closed ? 1 : 0); ++i)
                picture.Edges << PictureEdge{QLineF(p[i], p[(i + 1) % p.size()]), half};
        };
        const QStringView tag = xml.name();
        if (tag == u"defs") {
            ++defs;
        } else if (defs > 0) {
            continue;
        } else if (tag == u"svg") {
            // A viewBox of "0 0 400 300" gives a canvas at 0,0, 400 by 300.
            const QList<qreal> box = Numbers(a.value(u"viewBox"_qs).toString());
            if (box.size() == 4)
                picture.Canvas = QRectF(box[0], box[1], box[2], box[3]);
        } else if (tag == u"rect") {
            const QRectF r(number("x"), number("y"), number("width"), number("height"));
            outline(QPolygonF(r), true);
            if (a.value(u"class"_qs) == u"sheet")
                picture.Sheets << r;
        } else if (tag == u"line") {
            outline(QPolygonF({QPointF(number("x1"), number("y1")), QPointF(number("x2"), number("y2"))}), false);
        } else if (tag == u"polygon") {
            const QPolygonF p = Points(a.value(u"points"_qs).toString());
            outline(p, true);
            // With no fill attribute a polygon counts as filled, as SVG fills black by default.
            if (a.value(u"fill"_qs) != u"none")
                picture.Fills << p;
        } else if (tag == u"path") {
            // Straight outlines only; the curved ones (bottles) hold no label.
            const QString d = a.value(u"d"_qs).toString();
            // Only the commands M, L and Z with numbers may appear. Any curve, arc or H and V
            // command leaves the path out.
            static const QRegularExpression straight(QStringLiteral(R"(^[MLZz\d\s.,-]+$)"));
            if (straight.match(d).hasMatch())
                outline(Points(d), d.contains(u'z', Qt::CaseInsensitive));
        } else if (tag == u"text") {
            // rotate(a cx cy) gives three numbers, and the turn is about (cx, cy) as in SVG: move
            // there, rotate, move back. Any other count leaves the label unturned.
            const QList<qreal> t = Numbers(a.value(u"transform"_qs).toString());
            const QRectF bounds = renderer.boundsOnElement(QStringLiteral("label%1").arg(label++));
            QTransform turn;
            if (t.size() == 3)
                turn.translate(t[1], t[2]).rotate(t[0]).translate(-t[1], -t[2]);
            // readElementText reads to the text's end tag, so its content is not visited as
            // further elements.
            picture.Labels << PictureLabel{xml.readElementText(), turn.map(QPolygonF(bounds))};
        }
    }
    return picture;
}

// Projects p onto the segment, clamping t to 0..1 so the nearest point stays on it. For p (5,5)
// and (0,0)–(10,0), t is 0.5 and the distance is 5. For p (15,0), t clamps to 1 and the distance
// is 5. A segment of length zero measures to p1.
qreal Distance(const QPointF &p, const QLineF &l)
{
    const QPointF d = l.p2() - l.p1();
    const qreal length2 = QPointF::dotProduct(d, d);
    const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, l.p1() + t * d).length();
}

// How near an edge comes to a label's box: 0 when it crosses or enters it.
qreal Distance(const QLineF &edge, const QPolygonF &box)
{
    // An end inside the box counts as touching, even if no side is crossed.
    if (box.containsPoint(edge.p1(), Qt::OddEvenFill) || box.containsPoint(edge.p2(), Qt::OddEvenFill))
        return 0;
    qreal nearest = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < box.size(); ++i) {
        const QLineF side(box[i], box[(i + 1) % box.size()]);
        if (side.intersects(edge) == QLineF::BoundedIntersection)
            return 0;
        // Apart, two segments are nearest at an end of one of them. side.p1 against edge covers
        // each corner once, as each side's p2 is the next side's p1.
        nearest = std::min({nearest, Distance(side.p1(), edge), Distance(edge.p1(), side), Distance(edge.p2(), side)});
    }
    return nearest;
}

// Describes a label for failure messages by its text and bounding rectangle to one decimal, such
// as "A4" at 10.0,20.0 30.5×9.0.
QString Where(const PictureLabel &label)
{
    const QRectF r = label.Box.boundingRect();
    return QStringLiteral("\"%1\" at %2,%3 %4×%5")
        .arg(label.Text)
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// The A-series sheet n: A0 is 1 m² with sides in the ratio √2, rounded to the
// millimetre; each next sheet halves the long side of the one before, rounded down.
QSize IsoSheet(int n)
{
    // A0 in millimetres, 841 by 1189.
    QSize s(841, 1189);
    for (int i = 0; i < n; ++i)
        s = QSize(s.height() / 2, s.width());
    return s;
}

} // namespace

// Every label of a picture stands whole on the picture, clear of the other
// labels, of every line and outline, and of every filled figure.
void TestReference::pictureLabelsStandClear_data()
{
    // Names of the SVG pictures in the :/pictures resource.
    QTest::addColumn<QString>("picture");
    QTest::newRow("old Russian figure") << u"rus_size"_qs;
    QTest::newRow("champagne bottles") << u"champagne"_qs;
    QTest::newRow("ISO 216") << u"iso216"_qs;
    QTest::newRow("steep descent") << u"sign_1_13"_qs;
    QTest::newRow("steep ascent") << u"sign_1_14"_qs;
    QTest::newRow("primary measures") << u"rus_primary"_qs;
    QTest::newRow("Slavic span system") << u"rus_slavic"_qs;
    QTest::newRow("litre cube") << u"litre"_qs;
    QTest::newRow("litre formula") << u"litre_formula"_qs;
}

void TestReference::pictureLabelsStandClear()
{
    QFETCH(QString, picture);
    const PictureGeometry p = ReadPicture(picture);
    // Also fails when the picture could not be read.
    QVERIFY(!p.Canvas.isEmpty() && !p.Labels.isEmpty());
    for (qsizetype i = 0; i < p.Labels.size(); ++i) {
        const PictureLabel &label = p.Labels[i];
        // An empty box means the renderer found no element with that label's id.
        QVERIFY2(!label.Box.boundingRect().isEmpty(), qPrintable(Where(label)));
        // A label the canvas does not hold whole would be cut at the picture's edge.
        QVERIFY2(p.Canvas.contains(label.Box.boundingRect()), qPrintable(Where(label) + u" is cut"_qs));
        // Each pair of labels is checked once, with j after i.
        for (qsizetype j = i + 1; j < p.Labels.size(); ++j)
            QVERIFY2(!label.Box.intersects(p.Labels[j].Box),
                     qPrintable(Where(label) + u" overlaps "_qs + Where(p.Labels[j])));
        for (const PictureEdge &edge : p.Edges)
            QVERIFY2(Distance(edge.Line, label.Box) > edge.HalfWidth,
                     qPrintable(Where(label) + QStringLiteral(" is crossed by the line %1,%2–%3,%4")
                                                   .arg(edge.Line.x1())
                                                   .arg(edge.Line.y1())
                                                   .arg(edge.Line.x2())
                                                   .arg(edge.Line.y2())));
        // A label inside a filled figure also intersects it.
        for (const QPolygonF &fill : p.Fills)
            QVERIFY2(!label.Box.intersects(fill), qPrintable(Where(label) + u" is covered by a figure"_qs));
    }
}

// The sheets tile the whole A0 sheet, each one half of the sheet before; every
// sheet's name and size stand inside the sheet itself, and A0, which holds
// them all, is named just above it.
void TestReference::iso216LabelsStandInTheirSheets()
{
    const PictureGeometry p = ReadPicture(u"iso216"_qs);
    QVERIFY(!p.Sheets.isEmpty());
    const auto area = [](const QRectF &r) { return r.width() * r.height(); };
    // A0 is the sheet with the largest area.
    const QRectF a0 = *std::max_element(p.Sheets.begin(), p.Sheets.end(),
                                        [&](const QRectF &x, const QRectF &y) { return area(x) < area(y); });
    // How many times A0 halves to reach r: an area one sixteenth of A0 gives 4, A4.
    const auto sizeOf = [&](const QRectF &r) { return qRound(std::log2(area(a0) / area(r))); };
    QList<QRectF> tiles;
    qreal covered = 0;
    QList<int> sizes;
    for (const QRectF &r : p.Sheets) {
        // The long side divided by the short side.
        const qreal ratio = std::max(r.width(), r.height()) / std::min(r.width(), r.height());
        QVERIFY2(std::fabs(ratio - std::sqrt(2.0)) < 0.01, qPrintable(QString::number(ratio)));
        // The areas differ by a power of two, within one percent.
        QVERIFY2(std::fabs(area(a0) / area(r) - std::exp2(sizeOf(r))) < 0.01 * std::exp2(sizeOf(r)), "a halving");
        if (r == a0)
            continue;
        // A small margin allows for floating-point edges.
        QVERIFY(a0.adjusted(-0.01, -0.01, 0.01, 0.01).contains(r));
        for (const QRectF &t : tiles)
            QVERIFY(area(t.intersected(r)) < 0.01);
        tiles << r;
        sizes << sizeOf(r);
        covered += area(r);
    }
    // With no overlaps, a sum equal to A0's area means the sheets cover A0 whole.
    QVERIFY(std::fabs(covered - area(a0)) < 0.01 * area(a0));
    std::sort(sizes.begin(), sizes.end());
    // A1 to A7 once and A8 twice: 1/2 + ... + 1/128 + 2/256 = 1, so two A8 sheets fill the space
    // left after A7.
    QCOMPARE(sizes, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 8}));

    static const QRegularExpression nameOnly(QStringLiteral(R"(^A(\d)$)"));
    static const QRegularExpression legend(QStringLiteral(R"(^A(\d) — (\d+)×(\d+) мм$)"));
    static const QRegularExpression size(QStringLiteral(R"(^(\d+)×(\d+)(?: мм)?$)"));
    // Counts the name-only labels that stand in each sheet.
    QList<int> named(tiles.size(), 0);
    int a0Named = 0, sizesShown = 0;
    QList<int> legendFor;
    for (const PictureLabel &label : p.Labels) {
        const QRectF box = label.Box.boundingRect();
        qsizetype tile = -1; // the sheet that holds the label whole, if one does
        for (qsizetype i = 0; i < tiles.size() && tile < 0; ++i)
            if (tiles[i].adjusted(1, 1, -1, -1).contains(box))
                tile = i;
        if (const auto m = nameOnly.match(label.Text); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            if (n == 0) {
                // A0's name stands above the sheet within its width, in no single sheet.
                QVERIFY2(tile < 0 && box.bottom() <= a0.top() && box.left() >= a0.left() && box.right() <= a0.right(),
                         qPrintable(Where(label)));
                ++a0Named;
                continue;
            }
            QVERIFY2(tile >= 0, qPrintable(Where(label) + u" stands in no single sheet"_qs));
            QVERIFY2(sizeOf(tiles[tile]) == n,
                     qPrintable(Where(label) +
                                QStringLiteral(" stands in a sheet of the size A%1").arg(sizeOf(tiles[tile]))));
            ++named[tile];
        } else if (const auto m = legend.match(label.Text); m.hasMatch()) {
            // A legend line stands below A0. Its sizes must match IsoSheet: A7 is 74×105 and A8
            // 52×74.
            QVERIFY2(tile < 0 && box.top() >= a0.bottom(), qPrintable(Where(label)));
            QCOMPARE(QSize(m.captured(2).toInt(), m.captured(3).toInt()), IsoSheet(m.captured(1).toInt()));
            legendFor << m.captured(1).toInt();
        } else if (const auto m = size.match(label.Text); m.hasMatch()) {
            const QSize shown(m.captured(1).toInt(), m.captured(2).toInt());
            // Legible at 1×: a line of text at least 9 pixels high (a font of about 8 px).
            QVERIFY2(box.height() >= 9, qPrintable(Where(label)));
            if (tile < 0) {
                // A size shown in no sheet belongs to A0 and stands above it, 841×1189.
                QVERIFY2(box.bottom() <= a0.top(), qPrintable(Where(label)));
                QCOMPARE(shown, IsoSheet(0));
            } else {
                QCOMPARE(shown, IsoSheet(sizeOf(tiles[tile])));
            }
            ++sizesShown;
        }
    }
    // Every sheet carries exactly one name.
    QCOMPARE(named, QList<int>(tiles.size(), 1));
    QCOMPARE(a0Named, 1);
    // A7 and A8 are too small to hold their figures legibly: a legend below gives them.
    QCOMPARE(sizesShown, 7);
    QCOMPARE(legendFor, QList<int>({7, 8}));
}

// Facts of the reference texts as they are shown.
void TestReference::referenceTextFacts_data()
{
    // Each row gives a line that must appear whole and a text that must appear nowhere in the
    // document.
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("the Solomon holds 18 l") << int(RefDoc::Champagne) << u"Соломон\tSolomon\t18 л"_qs << u"25 л"_qs;
    QTest::newRow("the span system's ноготь")
        << int(RefDoc::Span) << u"1/16 пяди\t= 1 ноготь (1,11125 см)"_qs << u"нокоть"_qs;
    QTest::newRow("the kelvin is no degree") << int(RefDoc::Temperature) << u"Кельвин\tK"_qs << u"Градус Кельвина"_qs;
    QTest::newRow("the косая сажень is 14 spans")
        << int(RefDoc::Span) << u"14 пядей\t= 1 косая сажень (248,92 см)"_qs << u"17 пядей"_qs;
    QTest::newRow("1/256 span is no линия") << int(RefDoc::Span) << u"1/256 пяди\t= 0,069453 см"_qs << u"линия"_qs;
}

void TestReference::referenceTextFacts()
{
    QFETCH(int, document);
    QFETCH(QString, line);
    QFETCH(QString, wrong);
    // The text as ReadRtf shows it, split into lines, so a row must match a whole line, not part
    // of one.
    const QStringList lines = ReadRtf(ReferenceDocument(RefDoc(document))).Text().split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'|')));
    // Searched across the whole text, not line by line.
    QVERIFY(!lines.join(u'\n').contains(wrong));
}

namespace {

// A length as the span text prints it, with half a unit of its last digit.
struct PrintedLength {
    // Cm is the length in centimetres; HalfUnit is the rounding allowance of its last printed
    // digit.
    double Cm = 0, HalfUnit = 0;
};

// The decimal comma sets the precision. "1,11125" см gives 1.11125 cm with 5 decimals and an
// allowance of 0.000005. "2,49" метров gives 249 cm with an allowance of 0.5.
PrintedLength ReadLength(const QString &number, const QString &unit)
{
    const qsizetype comma = number.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(number.size() - comma - 1);
    const double scale = unit == u"метров" ? 100 : 1;
    return {QString(number).replace(u',', u'.').toDouble() * scale, 0.5 * std::pow(10.0, -decimals) * scale};
}

} // namespace

// Every row of the catalogue's span system has its line in the span text,
// naming it and giving its length; every line is its count of 1835 spans;
// the parts below the ноготь, the program's own, carry no real measure's name.
void TestReference::spanTextAgreesWithTheCatalogue()
{
    struct Line {
        double Spans;
        QString Measure;
        PrintedLength Length;
    };
    // "14 пядей\t= 1 косая сажень (248,92 см)" gives 14 spans, the measure косая сажень and 248,92
    // см. "1/256 пяди\t= 0,069453 см" gives 1/256 and no measure.
    static const QRegularExpression lineRule(QStringLiteral(
        R"(^(\d+)(?:/(\d+))?\s*пяд\S*\t= (?:1 (.+) \()?([\d,]+) (см|метров)\)?(?:\s.*)?$)")); // a saying may follow
    QList<Line> lines;
    for (const QString &text : ReadRtf(ReferenceDocument(RefDoc::Span)).Text().split(u'\n')) {
        const auto m = lineRule.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        // Numerator over denominator, which is 1 when no denominator is written.
        const double spans = m.captured(1).toDouble() / (m.captured(2).isEmpty() ? 1 : m.captured(2).toDouble());
        lines << Line{spans, m.captured(3), ReadLength(m.captured(4), m.captured(5))};
    }
    QCOMPARE(lines.size(), 20);
    QCOMPARE(RowName(Category::Size, 90), u"Пядевая система:*пядь"_qs);
    // The catalogue's value is in metres: 14 spans × 0.1778 × 100 = 248.92 cm.
    const double span = CategoryTable(Category::Size)[90].Value;
    QCOMPARE(span, 0.1778); // the 1835 пядь, 7 inches
    for (const Line &l : lines)
        QVERIFY2(std::fabs(l.Length.Cm - l.Spans * span * 100) <= l.Length.HalfUnit * 1.0001,
                 qPrintable(l.Measure + QString::number(l.Length.Cm)));

    static const QRegularExpression rowRule(
        QStringLiteral(R"(^Пядевая система:\*(.+?)(?: \((\d+)(?:/(\d+))? пяд\S*\))?$)"));
    int rows = 0;
    for (int r = 0; r < RowCount(Category::Size); ++r) {
        const auto m = rowRule.match(RowName(Category::Size, r));
        if (!m.hasMatch())
            continue;
        ++rows;
        const double spans = m.captured(2).isEmpty()
                                 ? 1
                                 : m.captured(2).toDouble() / (m.captured(3).isEmpty() ? 1 : m.captured(3).toDouble());
        const double metres = CategoryTable(Category::Size)[size_t(r)].Value;
        // Exact equality holds because both sides divide the same whole numbers the same way.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const Line &l) { return l.Spans == spans; });
        QVERIFY2(line != lines.end(), qPrintable(RowName(Category::Size, r)));
        if (spans != 1) // the пядь's own line names no measure
            for (const QString &word : m.captured(1).split(u' '))
                QVERIFY2(line->Measure.contains(word),
                         qPrintable(RowName(Category::Size, r) + u" / "_qs + line->Measure));
        QVERIFY2(std::fabs(metres * 100 - line->Length.Cm) <= line->Length.HalfUnit * 1.0001,
                 qPrintable(RowName(Category::Size, r)));
    }
    // Fifteen catalogue rows belong to the span system.
    QCOMPARE(rows, 15);

    // Below the ноготь (1/16): no name any row of the catalogue carries.
    QSet<QString> names;
    for (const Category c : AllCategories)
        for (int r = 0; r < RowCount(c); ++r)
            names.insert(RowName(c, r).section(u'*', 0, 0).section(u"  "_qs, 0, 0).trimmed().toLower());
    for (const Line &l : lines)
        if (l.Spans < 1.0 / 16 && !l.Measure.isEmpty())
            QVERIFY2(!names.contains(l.Measure.toLower()), qPrintable(l.Measure));
}

// The last line's rule for the n-th "-иллион" gives every such name above it
// its power with a whole n of 1 or more.
void TestReference::namedPowersFollowTheirRule()
{
    struct Power {
        QString Name, Exponent;
    };
    QList<Power> powers;
    // A paragraph's superscript runs make the exponent; all other runs make the name.
    for (const RtfParagraph &p : ReadRtf(ReferenceDocument(RefDoc::NamesOfNumbers)).Paragraphs) {
        Power power;
        for (const RtfRun &run : p.Runs)
            (run.Format.Position == RtfCharFormat::Super ? power.Exponent : power.Name) += run.Text;
        if (!power.Exponent.isEmpty())
            powers << Power{power.Name.section(u'\t', 0, 0).trimmed(), power.Exponent.trimmed()};
    }
    QVERIFY(powers.size() > 70);
    QCOMPARE(powers.last().Name, u"Зиллион (n-й степени)"_qs);
    // A rule of the form a×n+b. For a=3 and b=3, exponent 9 gives n=2 and passes, while 10 leaves
    // a remainder.
    static const QRegularExpression ruleForm(QStringLiteral(R"(^(\d+)×n\+(\d+)$)"));
    const auto rule = ruleForm.match(powers.last().Exponent);
    QVERIFY2(rule.hasMatch(), qPrintable(powers.last().Exponent));
    const qint64 a = rule.captured(1).toLongLong(), b = rule.captured(2).toLongLong();
    int checked = 0;
    // Every power but the last, which holds the rule itself.
    for (const Power &p : powers.first(powers.size() - 1)) {
        bool number = false;
        const qint64 e = p.Exponent.toLongLong(&number);
        // Exponents that are not plain numbers, and names without иллион, are passed over.
        if (!number || !p.Name.contains(u"иллион"_qs))
            continue;
        QVERIFY2((e - b) % a == 0 && (e - b) / a >= 1, qPrintable(p.Name + u" 10^"_qs + p.Exponent));
        ++checked;
    }
    QVERIFY(checked > 40);
}

// The SI Brochure writes prefix names in lower case; symbols are capitals
// from mega (10^6) up and small letters below.
void TestReference::prefixNamesAndSymbolsAsTheSiWritesThem()
{
    // Only the Latin cells are read, so the page's code page does not matter.
    const QString page = QString::fromLatin1(ReferenceDocument(RefDoc::PrefixSI));
    static const QRegularExpression row(QStringLiteral(
        R"(<tr><td[^>]*>10<sup>(-?\d+)</sup></td><td[^>]*>[^<]*</td><td[^>]*>([^<]*)</td><td[^>]*>[^<]*</td><td[^>]*>([^<]*)</td></tr>)"));
    int rows = 0;
    // The loop's step counts each matched row.
    for (auto it = row.globalMatch(page); it.hasNext(); ++rows) {
        const auto m = it.next();
        const int power = m.captured(1).toInt();
        const QString name = m.captured(2), symbol = m.captured(3);
        QVERIFY2(!name.isEmpty() && name == name.toLower(), qPrintable(name));
        // The first letter is a capital exactly from 10^6 up: k for 10^3 is small, M for 10^6 a
        // capital.
        QVERIFY2(symbol.front().isUpper() == (power >= 6), qPrintable(symbol));
    }
    // Every one of the 24 powers matched the row pattern.
    QCOMPARE(rows, 24);
}

void TestReference::windowTextsSayWhatTheyShow()
{
    // The shortcuts' window is titled by what it lists, as its command and its list are named.
    TfrmKBD keys(window.get(), true);
    keys.show();
    // The window title is the list's accessible name.
    QCOMPARE(keys.windowTitle(), keys.List()->accessibleName());
    // The menu command reads the same once the & marking its mnemonic is removed.
    QCOMPARE(window->findChild<QAction *>(u"mnKeyboard"_qs)->text().remove(u'&'), keys.windowTitle());
    // The litre: a cube whose edge (not side, a face) is 10 cm, as its picture is named.
    TfrmLitre litre(window.get());
    QString sentence;
    // Joined with spaces and simplified, so where the three labels break the sentence does not
    // matter.
    for (const char *name : {"lblTxt_0", "lblTxt_1", "lblTxt_2"})
        sentence += litre.findChild<QLabel *>(QString::fromLatin1(name))->text() + u' ';
    QCOMPARE(sentence.simplified(), u"Один литр равен объёму куба, каждое ребро которого равно 10 см."_qs);
    // The picture's accessible name speaks of the edge too.
    QVERIFY(litre.findChild<TPicture *>(u"Image"_qs)->accessibleName().contains(u"ребром 10 см"_qs));
}

// Creates the application object and runs every private slot as a test; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestReference)
#include "tst_reference.moc"
