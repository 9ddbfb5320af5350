// The main window driven as a user would: typing, switching pages, invert,
// go-to, the paste and copy menus, errors, and the settings kept between runs.
#include "core/catalogue/catalogue.h"
#include "core/engine/errors.h"
#include "core/engine/numbertext.h"
#include "core/text/locale.h"
#include "kit/application.h"
#include "kit/look.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/veskabout.h"
#include "localised.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/resultcolumns.h"
#include "ui/pages/resultmodel.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <limits>
#include <memory>
#include <sys/mount.h>

using namespace kovr;

namespace {

// The one work area handed to every LoadSettings, DefaultSettings and ParseSettings call in this
// file. A record stored in one slot and read back in another is therefore judged against the same
// screen each time, and sizes such as the 545 by 323 default window stay comparable between runs.
const WorkArea Area{0, 0, 1280, 760};

} // namespace

// Each private slot is one QtTest function, run between init and cleanup. The slots use the
// fixture base's window, path, dir, messages and sounds members. Through window they reach the
// main window, and through the messages and sounds recorders they check what the user was shown or
// heard, without any real dialog or beep.
class TestMainWindow : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    // Runs before every slot, so each slot starts with recording on and a main window opened from
    // the record at path.
    void init();
    // Runs after every slot, even a failed one, so recording ends before the next slot starts its
    // own.
    void cleanup();
    void pagesAreBuiltFromTheRecord();
    void typingRecomputes();
    void keyFilter_data();
    void keyFilter();
    void badTextResetsToZero();
    void switchingRestoresThePage();
    void invertTwiceRestores();
    void gotoOnAGroupedPage();
    void pasteMenuRules();
    void copyMenuCopiesWhatIsShown();
    void overflowIsAnnouncedAndNoRowIsStale();
    void overflowAndStripesLook();
    void settingsSurviveARestart();
    void failedSaveAtClosingIsToldOnce_data();
    void failedSaveAtClosingIsToldOnce();
    void escapeAsksFirst();
    void escapeStepsBackOutOfTheMenus_data();
    void escapeStepsBackOutOfTheMenus();
    void windowKeysWhereverTheFocusIs_data();
    void windowKeysWhereverTheFocusIs();
    void tabMovesTheFocusOn();
    void menuBarByKeyboard();
    void ctrlCCopiesTheValue();
    void categoryByKeyboard();
    void unvisitedPagesKeepTheirSelection();
    void firstFrameShowsResults();
    void pastedNumbersFollowTheLocale();
    void pasteMenuOpensOnlyForNumbers();
    void keyboardPasteInTheWindow();
    void goToUnitShowsTheUnit();
    void helpButtonsAndLinks();
    void hintAndFirstAid();
    void windowLimitsAndMaximizedRecord();
    void valueColumnTakesItsShareOfAWiderWindow();
    void popupMenusArePainted();
    void aboutFromTheMainWindow();
    void everyCommandIsFoundByAssistiveTech();
    void listsAndMenusLookFinished();
    void modelsPassQtsModelTester();
    void extremeStoredValuesComeBackUnchanged();

private:
    // Builds a fresh PageControls each call from the window's current state, so a page rebuilt or
    // a window reopened is seen anew. Nothing is cached between calls.
    PageControls Page(Category category) const { return ControlsOf(window.get(), category); }
    // Reads the model's stored Result string for a row, not the text painted in the list, so it
    // works without the list being shown.
    QString Text(Category category, int row) const;
    // Replaces the whole text of the current page's field with keys, typed one character at a
    // time.
    void Type(const QString &keys);
};

void TestMainWindow::init()
{
    // Recording starts before the window opens, so whatever the window reports while it loads
    // already lands in messages and sounds.
    StartRecording();
    // Each slot gets a window built from whatever record is stored at path. A slot that rewrites
    // the record must reopen the window to see the change.
    OpenWindow(LoadSettings(path, Area));
}

void TestMainWindow::cleanup()
{
    StopRecording();
}

QString TestMainWindow::Text(Category category, int row) const
{
    return Page(category).Model->At(row).Result;
}

// Types each character as a key press carrying that text, Cyrillic included.
void TypeInto(QWidget *target, const QString &keys)
{
    // Iterating a QString yields UTF-16 units. A character outside the basic plane would therefore
    // arrive as two events, one per surrogate. Every character used here is a single unit,
    // Cyrillic included.
    for (QChar c : keys) {
        // The key code is Key_unknown and only the event text carries the character. The field's
        // key handling must therefore act on the text, which lets a Cyrillic "е" reach the filter
        // exactly as typed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        // A release follows each press so that widgets watching key pairs, such as a lone-Alt
        // check, see a finished keystroke rather than a key still held.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

void TestMainWindow::Type(const QString &keys)
{
    // Uses whichever page is current, so a caller must select its category first. Otherwise the
    // keys go to another page's field.
    QLineEdit *edit = Page(CurrentCategory(window.get())).Edit;
    edit->setFocus();
    // Selecting everything first makes the typed keys replace the old text. A field holding "1"
    // with Type("5") becomes "5", not "15".
    edit->selectAll();
    TypeInto(edit, keys);
}

void TestMainWindow::pagesAreBuiltFromTheRecord()
{
    // The selector holds one entry per category, in the order that Index and CategoryAt use.
    QCOMPARE(window->CategorySelector()->count(), CategoryCount);
    // The selector's entries carry the padded caption with its "*" mark, compared character for
    // character, blanks included.
    QCOMPARE(window->CategorySelector()->itemText(3), u"Длина и расстояние   *Дюйм"_qs);
    for (const Category k : AllCategories) {
        const PageControls page = Page(k);
        // The unit selector and the result list are built from the same table, so both have
        // RowCount rows.
        QCOMPARE(page.Combo->count(), RowCount(k));
        QCOMPARE(page.Model->rowCount(), RowCount(k));
        // A page with no typed value starts from the category's own default: "0" for temperature,
        // "1" for every other category.
        QCOMPARE(page.Edit->text(), k == Category::Temp ? u"0"_qs : u"1"_qs);
        QCOMPARE(page.Combo->currentIndex(), DefaultRow(k));
        // 161 is the result column's width at the normal list width. The wider-window slot relies
        // on the same number as its starting proportion.
        QCOMPARE(page.List->header()->sectionSize(1), 161);
    }
    // The selector shows the name with one blank, the list the padded column.
    QCOMPARE(Page(Category::Time).Combo->itemText(13), u"Секунда [с]"_qs);
    // The list caption keeps its layout blanks while the selector shows a single blank. The same
    // unit therefore has two texts, depending on where it is shown.
    QVERIFY(Page(Category::Time).Model->At(13).Caption.startsWith(u"Секунда   "_qs));
    QCOMPARE(Page(Category::Temp).Model->At(1).Caption, u"Градус Фаренгейта"_qs);
    // The first page is computed at activation.
    QCOMPARE(Text(Category::Time, 13), u"1"_qs);
}

void TestMainWindow::typingRecomputes()
{
    // The page must be selected before Type, which always writes into the current page's field.
    window->SelectCategory(Category::Size);
    // Row 20 is made the source unit, so the value typed below is read in metres.
    Page(Category::Size).Combo->setCurrentIndex(20); // metre
    Type(u"5"_qs);
    QCOMPARE(Page(Category::Size).Edit->text(), u"5"_qs);
    // RowNamed finds the row by caption, so the check survives any reordering of the table. Five
    // metres read in kilometres gives 0.005.
    QCOMPARE(Text(Category::Size, RowNamed(Category::Size, "Километр [км]")), Localised("0.005"));
    // Large results are written with an exponent in a fixed three-digit form, "e+024", not "e+24".
    QCOMPARE(Text(Category::Size, 0), u"5e+024"_qs);
    Type(u"1234"_qs);
    // The source row echoes the typed value with thousands grouped, shown here in the written form
    // "1_234" before localising.
    QCOMPARE(Text(Category::Size, 20), Localised("1_234")); // grouping is on by default
}

void TestMainWindow::keyFilter_data()
{
    // Each row gives the keys typed, the text the field must end with, and how many keystrokes
    // were refused with a beep.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << u"12"_qs << u"12"_qs << 0;
    // The letter "a" is dropped with one beep, and the digits on either side still join to "12".
    QTest::newRow("letters refused") << u"1a2"_qs << u"12"_qs << 1;
    // The Cyrillic "е" is accepted as the Latin exponent letter, so the field holds a number that
    // can be read.
    QTest::newRow("Cyrillic ie becomes e") << u"12е5"_qs << u"12e5"_qs << 0;
    QTest::newRow("blank after a number") << u"12 "_qs << u"12 "_qs << 0;
    QTest::newRow("comma and point give the separator") << u"1,5"_qs << Localised("1.5") << 0;
    // A second separator after "1.5" is refused with a beep, so the text stays one number.
    QTest::newRow("second separator refused") << u"1.5,"_qs << Localised("1.5") << 1;
}

void TestMainWindow::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    // Money is a page whose field takes free-form numbers. Each row types into it.
    window->SelectCategory(Category::Money);
    // Where "." is the separator it is a free key and "," is refused.
    if (SystemSeparators().Decimal == u'.' && keys.contains(u','))
        QSKIP("a comma is no separator here");
    // Beeps are cleared after the page switch and just before typing, so only refused keystrokes
    // are counted.
    sounds->Beeps.clear();
    Type(keys);
    QCOMPARE(Page(Category::Money).Edit->text(), text);
    // The recorder's size type differs from int, and QCOMPARE needs both sides of one type.
    QCOMPARE(int(sounds->Beeps.size()), beeps);
    // A refused key is told by sound alone, never by a message box.
    QVERIFY(messages->Shown.isEmpty());
}

void TestMainWindow::badTextResetsToZero()
{
    window->SelectCategory(Category::Money);
    QLineEdit *edit = Page(Category::Money).Edit;
    // A lone sign is an entry in progress: kept, read as zero, no message.
    Type(u"-"_qs);
    QCOMPARE(edit->text(), u"-"_qs);
    // Row 4 is any result row on the money page: while the field holds only "-", it computes from
    // zero.
    QCOMPARE(Text(Category::Money, 4), u"0"_qs);
    QVERIFY(messages->Shown.isEmpty());
    // TypeInto is used rather than Type, which would select all first. The "7" is appended after
    // the sign, giving "-7".
    TypeInto(edit, u"7"_qs);
    // The source row echoes the value now read from "-7".
    QCOMPARE(Text(Category::Money, Page(Category::Money).Combo->currentIndex()), u"-7"_qs);
    // Emptied: back to a selected "0" silently.
    edit->selectAll();
    // Backspace on the fully selected text empties the field, which the window refills with "0".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), u"0"_qs);
    // The refilled "0" is left selected, so the next key typed replaces it.
    QCOMPARE(edit->selectedText(), u"0"_qs);
    QVERIFY(messages->Shown.isEmpty());
    // Too large: the message first, then "0".
    edit->setText(u"1e400"_qs);
    // Exactly one message is shown, "Число слишком велико", and it comes before the field is
    // reset.
    QCOMPARE(messages->Shown.size(), 1);
    QCOMPARE(messages->Shown[0].Text, u"Число слишком велико"_qs);
    QCOMPARE(edit->text(), u"0"_qs);
}

void TestMainWindow::switchingRestoresThePage()
{
    // Each page keeps its own field text, list position and results. Switching away and back must
    // restore all three.
    window->SelectCategory(Category::Size);
    Type(u"42"_qs);
    // The list row 65 is remembered separately from the unit selector.
    Page(Category::Size).List->setCurrentIndex(Page(Category::Size).Model->index(65, 0));
    window->SelectCategory(Category::Bulk);
    // The bulk page's source row still shows its own "1". The 42 typed on the size page did not
    // leak into it.
    QCOMPARE(Text(Category::Bulk, Page(Category::Bulk).Combo->currentIndex()), u"1"_qs);
    window->SelectCategory(Category::Size);
    QCOMPARE(Page(Category::Size).Edit->text(), u"42"_qs);
    QCOMPARE(Page(Category::Size).List->currentIndex().row(), 65);
    // Results on the size page still reflect 42 after the round trip, so nothing recomputed them
    // with another page's value.
    QCOMPARE(Text(Category::Size, 20), u"42"_qs);
}

void TestMainWindow::invertTwiceRestores()
{
    // Inverting swaps the source unit in the selector with the row chosen in the list.
    window->SelectCategory(Category::Mass);
    const PageControls page = Page(Category::Mass);
    // Row 22 is chosen in the list. The selector is still on the page's own source, which the
    // second inversion shows to be row 20.
    page.List->setCurrentIndex(page.Model->index(22, 0)); // gram
    // After the first inversion the source is row 22 (gram) and the list sits on row 20. Row 20
    // then shows 0.001, the value 1 converted from gram into the old source unit.
    window->Invert();
    QCOMPARE(page.Combo->currentIndex(), 22);
    QCOMPARE(page.List->currentIndex().row(), 20);
    QCOMPARE(Text(Category::Mass, 20), Localised("0.001"));
    // Inverting again swaps back to source 20 and list row 22. Row 22 then shows 1_000, so two
    // inversions restore the starting state exactly.
    window->Invert();
    QCOMPARE(page.Combo->currentIndex(), 20);
    QCOMPARE(page.List->currentIndex().row(), 22);
    QCOMPARE(Text(Category::Mass, 22), Localised("1_000"));
}

void TestMainWindow::gotoOnAGroupedPage()
{
    window->SelectCategory(Category::Size);
    // The go-to actions are found by object name. Their visibility depends on which notation
    // groups the current page has.
    auto *src = window->findChild<QAction *>(u"mnGoto_Src_RU"_qs);
    auto *rst = window->findChild<QAction *>(u"mnGoto_Rst_IL"_qs);
    QVERIFY(src && rst && src->isVisible());
    // The size page has no US group, so that go-to item is hidden rather than disabled.
    QVERIFY(!window->findChild<QAction *>(u"mnGoto_Src_US"_qs)->isVisible());
    // Emits the parent menu's triggered signal with the action, as a click in that menu would,
    // without opening it. This relies on the action's parent being the QMenu that handles it.
    qobject_cast<QMenu *>(src->parent())->triggered(src);
    // Going to the source group moves the unit selector to the group's first unit, row 65, named
    // "Аршин".
    QCOMPARE(Page(Category::Size).Combo->currentIndex(), 65);
    QCOMPARE(Page(Category::Size).Combo->currentText(), u"Аршин"_qs);
    const QString before = Text(Category::Size, 30);
    // Going to a result group only moves the list to row 344. The value and source are untouched,
    // so results such as row 30 stay the same.
    qobject_cast<QMenu *>(rst->parent())->triggered(rst);
    QCOMPARE(Page(Category::Size).List->currentIndex().row(), 344);
    QCOMPARE(Text(Category::Size, 30), before);
    window->SelectCategory(Category::Temp);
    // The temperature page has no groups, so its whole go-to source submenu is disabled.
    QVERIFY(!window->findChild<QMenu *>(u"mnGoto_Source"_qs)->isEnabled());
}

void TestMainWindow::pasteMenuRules()
{
    window->SelectCategory(Category::Money);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A grouped number on the clipboard is pasted with its grouping removed, leaving a plain
    // "1234.5" that the field can read.
    clipboard->setText(Localised("1_234.5"));
    window->PasteMenu()->actions().first()->trigger();
    QCOMPARE(Page(Category::Money).Edit->text(), Localised("1234.5"));
    // A trailing line break is stripped, so a number copied with its line end still pastes.
    clipboard->setText(u"12\n"_qs); // the menu opens for it, so it pastes
    window->PasteMenu()->actions().first()->trigger();
    QCOMPARE(Page(Category::Money).Edit->text(), u"12"_qs);
    // Text that is no number leaves the field as it was. It does so silently, which the check on
    // messages below confirms.
    clipboard->setText(u"abc"_qs);
    window->PasteMenu()->actions().first()->trigger();
    QCOMPARE(Page(Category::Money).Edit->text(), u"12"_qs);
    QVERIFY(messages->Shown.isEmpty());
}

void TestMainWindow::copyMenuCopiesWhatIsShown()
{
    window->SelectCategory(Category::SizeD);
    const PageControls page = Page(Category::SizeD);
    // The click point is taken from the row's drawn rectangle, so row 13 must be laid out in the
    // viewport.
    const QRect row = page.List->visualRect(page.Model->index(13, 0));
    // Queued before the click: the right click opens the copy menu and waits on it. The zero timer
    // fires once events are processed with the menu up and closes it, so the click returns.
    QTimer::singleShot(0, [this] { window->CopyMenu()->close(); });
    // A right click also makes the clicked row current before the menu opens, which is checked
    // next.
    QTest::mouseClick(page.List->viewport(), Qt::RightButton, {}, row.center());
    QCOMPARE(page.List->currentIndex().row(), 13);
    // Items 2 and 3 of the copy menu copy the row's name and its result, in that order.
    window->CopyMenu()->actions()[2]->trigger(); // the name
    QCOMPARE(QGuiApplication::clipboard()->text(), page.Model->At(13).Caption);
    // The name is copied exactly as the model holds it, leading layout blanks included.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u' ')); // its layout blanks too
    window->CopyMenu()->actions()[3]->trigger();                    // the value
    QCOMPARE(QGuiApplication::clipboard()->text(), page.Model->At(13).Result);
}

void TestMainWindow::overflowIsAnnouncedAndNoRowIsStale()
{
    // True only if every row of the page shows the overflow text and carries the overflow marker.
    // A page where any row kept an older number therefore fails.
    auto overflowed = [this](Category k) {
        const ResultModel *model = Page(k).Model;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->At(r).Result != QString::fromUtf16(OverflowText) || model->At(r).Data != OverflowMarker)
                return false;
        return true;
    };
    // Typed: 1e300 x 1e24 leaves the double range.
    window->SelectCategory(Category::Size);
    // The source unit is 1e24 m, so every value typed is multiplied by 1e24 on its way to metres.
    Page(Category::Size).Combo->setCurrentIndex(19); // 1e24 m
    Type(u"1e30"_qs);
    // 1e30 of 1e24 m is 1e54 m, well inside the double range, so no message yet.
    QCOMPARE(Text(Category::Size, 20), u"1e+054"_qs);
    // Appending "0" turns the field into "1e300". 1e300 × 1e24 = 1e324 is past the largest double,
    // about 1.8e308.
    TypeInto(Page(Category::Size).Edit, u"0"_qs);
    QCOMPARE(messages->Shown.size(), 1);
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Error);
    // The overflow is shown once, as an error whose text begins with the exception's name. The
    // window stays open.
    QVERIFY(messages->Shown.last().Text.startsWith(u"Exception condition: EOverflow"_qs));
    QVERIFY(overflowed(Category::Size));
    QVERIFY(window->isVisible());

    // Through a go-to menu: 1e308 in the base unit, then a group whose first unit is larger.
    window->SelectCategory(Category::Mass);
    // In the base unit, 1e308 is itself storable, so typing it raises no message. The count stays
    // at the one from the size page.
    Page(Category::Mass).Combo->setCurrentIndex(CategoryInfoOf(Category::Mass).BaseRow);
    Type(u"1e308"_qs);
    QCOMPARE(messages->Shown.size(), 1);
    QAction *large = nullptr;
    // Stops at the first notation group that qualifies, because large turns non-null.
    for (int g = 0; g < NotationGroupCount && !large; ++g) {
        const int first = FirstRowOfGroup(Category::Mass, NotationGroup(g));
        // first is negative for a group with no row in this category, so the lookup is skipped for
        // it. A first unit more than twice the base unit is enough: 1e308 × 2 = 2e308 already
        // overflows.
        if (first >= 0 && CategoryTable(Category::Mass)[size_t(first)].Value > 2)
            large = window->findChild<QAction *>(u"mnGoto_Src_"_qs + QLatin1String(NotationGroups[g].MenuCode));
    }
    QVERIFY(large);
    // Triggering the go-to makes that large unit the source, so the value now reaches past the
    // double range and a second overflow message follows.
    large->trigger();
    QCOMPARE(messages->Shown.size(), 2);
    QVERIFY(messages->Shown.last().Text.startsWith(u"Exception condition: EOverflow"_qs));
    QVERIFY(overflowed(Category::Mass));
}

void TestMainWindow::overflowAndStripesLook()
{
    ResultModel *model = Page(Category::Money).Model;
    // Every row gets the text "1" without the overflow mark. Row 1 alone is then marked as
    // overflowed below.
    std::vector<ResultCell> cells(size_t(model->rowCount()), ResultCell{u"1"_qs, false});
    cells[1] = ResultCell{u"Переполнение"_qs, true};
    model->SetResults(cells);
    const QModelIndex overflowed = model->index(1, 1);
    // An overflowed result is drawn in the look's red and in bold, so it stands out from a number.
    QCOMPARE(overflowed.data(Qt::ForegroundRole).value<QBrush>().color(), look::Red);
    QVERIFY(overflowed.data(Qt::FontRole).value<QFont>().bold());
    // The name column of the same row is drawn blue, independent of the overflow.
    QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    QVERIFY(!model->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    // Row 1 gets a tinted background and row 2 a white one, so with striping on, the tint falls on
    // alternate rows.
    QVERIFY(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color() != QColor(Qt::white));
    QCOMPARE(model->index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    model->SetStriped(false);
    // With striping off, every row is white again, the tinted row included.
    QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
}

void TestMainWindow::settingsSurviveARestart()
{
    window->SelectCategory(Category::Bulk);
    // 2.5 is typed in the localised form, and the record must hold the double 2.5.
    Type(Localised("2.5"));
    Page(Category::Bulk).Combo->setCurrentIndex(427);
    Page(Category::Bulk).List->setCurrentIndex(Page(Category::Bulk).Model->index(300, 0));
    // Column 1 is dragged to 200 at the normal window size, so the stored width is 200 unchanged.
    Page(Category::Bulk).List->header()->resizeSection(1, 200);
    // Closing first lets the window's closing path store the record. reset then destroys the
    // window before the record is read back from path.
    window->close();
    window.reset();
    // Working carries the state in use, such as the chosen category. Record carries what each page
    // stores.
    const LoadedSettings again = LoadSettings(path, Area);
    QCOMPARE(again.Working.CategoryIndex, Index(Category::Bulk));
    QCOMPARE(again.Record.Pages[Index(Category::Bulk)].LastValue, 2.5);
    QCOMPARE(again.Record.Pages[Index(Category::Bulk)].SourceUnit, 427);
    QCOMPARE(again.Record.Pages[Index(Category::Bulk)].SelectedRow, 300);
    QCOMPARE(again.Record.Pages[Index(Category::Bulk)].ResultColumnWidth, 200);
    // The time page's list had no selection, so its default row, 13, is stored rather than
    // nothing.
    QCOMPARE(again.Record.Pages[Index(Category::Time)].SelectedRow, 13); // nothing selected: the default row
    // Reopening from the same record must bring back the category, the field text and the chosen
    // list row.
    OpenWindow(again);
    QCOMPARE(CurrentCategory(window.get()), Category::Bulk);
    QCOMPARE(Page(Category::Bulk).Edit->text(), Localised("2.5"));
    QCOMPARE(Page(Category::Bulk).List->currentIndex().row(), 300);
}

void TestMainWindow::failedSaveAtClosingIsToldOnce_data()
{
    // Each row names how the disk fails, whether the session ends it, the words expected in the
    // reason, and whether the log lives in the failing folder.
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("bySignal"); // ended by the session, not closed
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("logThere"); // the log lives in the failed folder too
    QTest::newRow("full disk") << u"full"_qs << false << u"свободного места"_qs << false;
    QTest::newRow("read-only folder") << u"read-only"_qs << false << u"только для чтения"_qs << false;
    QTest::newRow("full disk at the session's end") << u"full"_qs << true << u"свободного места"_qs << false;
    QTest::newRow("full disk, the log's too") << u"full"_qs << false << u"свободного места"_qs << true;
    QTest::newRow("read-only folder, the log's too") << u"read-only"_qs << false << u"только для чтения"_qs << true;
    QTest::newRow("full disk, the log's too, at the session's end")
        << u"full"_qs << true << u"свободного места"_qs << true;
}

void TestMainWindow::failedSaveAtClosingIsToldOnce()
{
    QFETCH(QString, disk);
    QFETCH(bool, bySignal);
    QFETCH(QString, reason);
    QFETCH(bool, logThere);
    // The record's folder on a small tmpfs of its own; the log beside it, or
    // in it, falling back to another place.
    const QString folder = dir->filePath(u"config"_qs);
    QVERIFY(QDir().mkpath(folder));
    // mount takes the path as bytes in the file system's encoding, which encodeName produces.
    const QByteArray mountPoint = QFile::encodeName(folder);
    // A 64 KB tmpfs fills after a few writes. Mode 0700 keeps the folder writable by the running
    // user until it is made read-only.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        QSKIP("cannot mount a tmpfs here (needs root outside a locked-down container)");
    // Unmounting sits in a destructor, so it also runs when a QVERIFY or QCOMPARE returns early.
    // MNT_DETACH lets it succeed while a file, such as the filler, is still open.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    // path now points into the small tmpfs, so the window's save at closing writes there.
    path = folder + u"/kovrantel.ini"_qs;
    tSettings old = DefaultSettings(Area);
    old.Pages[Index(Category::Bulk)].LastValue = 42;
    // An older record is saved before the disk fails. After the failed save it must still read
    // back with 42.
    QVERIFY(SaveSettings(path, old));
    const QString failing = folder + u"/kovrantel.log"_qs;
    // With logThere, the log's first choice is the failing folder and the log under state is the
    // fallback. Otherwise the log sits beside the folder.
    const QString log =
        logThere ? dir->filePath(u"state/kovrantel/kovrantel.log"_qs) : dir->filePath(u"kovrantel.log"_qs);
    OpenWindow(LoadSettings(path, Area));
    if (logThere)
        window->SetLogPath(failing, {log});
    else
        window->SetLogPath(log);
    window->SelectCategory(Category::Bulk);
    // Typing 7 changes the bulk page's value, so closing has something new to store.
    Type(Localised("7"));
    if (disk == u"full") {
        QFile filler(folder + u"/filler"_qs);
        // Unbuffered makes each write reach the file system at once, so the first short write
        // shows that the disk is full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Writes 4 KB blocks until one is written short, which happens once the 64 KB tmpfs has no
        // room.
        while (filler.write(block) == block.size()) {
        }
    } else {
        // Remounts the tmpfs read-only in place, so the folder stays but any new file or write
        // there fails.
        QCOMPARE(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }
    // Cleared so the checks below count only what closing produced.
    messages->Shown.clear();
    if (bySignal)
        window->EndSession();
    window->close();
    // Closing twice checks that the failure is logged and told once, not once per close.
    window->close();

    // The old record stays, the log has its line, and the user is told once
    // unless the session is ending, when no window may hold it up.
    QCOMPARE(LoadSettings(path, Area).Record.Pages[Index(Category::Bulk)].LastValue, 42.0);
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(logFile.readAll());
    // The log line ends with a carriage return, so one "\r" means exactly one line was written.
    QCOMPARE(logged.count(u'\r'), 1);
    QVERIFY2(logged.contains(path) && logged.contains(reason), qPrintable(logged));
    // With logThere, the fallback took the line, and the failing folder got no file at all.
    QVERIFY(!QFile::exists(failing)); // not even an empty file where the line could not go
    if (bySignal) {
        QVERIFY(messages->Shown.isEmpty());
        return;
    }
    QCOMPARE(messages->Shown.size(), 1);
    const MessageRequest &told = messages->Shown.first();
    QCOMPARE(told.Kind, MsgKind::Error);
    QVERIFY2(told.Text.contains(reason) && told.Text.contains(path) && told.Text.contains(u"сохранённые ранее"_qs),
             qPrintable(told.Text));
    // The message names where the log line went, written with native separators.
    QVERIFY2(told.Text.contains(QDir::toNativeSeparators(log)), qPrintable(told.Text)); // where the line went
}

void TestMainWindow::escapeAsksFirst()
{
    // Answer is what the recorded question returns. false means the user declined to quit.
    messages->Answer = false;
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // Escape in the window asks before quitting, and a "no" leaves the window visible.
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Question);
    QVERIFY(window->isVisible());
    messages->Answer = true;
    // With a "yes" answer, the same key hides the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

QString OpenMenuName()
{
    // Empty when no popup is open, so a step expecting no open menu compares with an empty string.
    const QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

void CloseMenus()
{
    // Closing the active popup may uncover another, as with a submenu over its menu, so the loop
    // runs until none is left.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Escape steps back one level at a time, as in other programs: from a menu
// to the bar, from the bar to the field; only then does it ask to quit.
void TestMainWindow::escapeStepsBackOutOfTheMenus_data()
{
    QTest::addColumn<int>("lefts"); // Left presses after F10: 0 opens "Файл", 1 "Помощь" in the right-hand bar
    QTest::newRow("left-hand bar") << 0;
    QTest::newRow("right-hand bar") << 1;
}

void TestMainWindow::escapeStepsBackOutOfTheMenus()
{
    // 0 or 1 Left presses after F10 decide which bar's menu is open when Escape is pressed.
    QFETCH(int, lefts);
    // Declining the question keeps the window open if Escape ever reaches it too early.
    messages->Answer = false;
    window->activateWindow();
    // Key navigation of the menu bar needs the window to be active. Waiting here keeps F10 from
    // being lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *edit = Page(CurrentCategory(window.get())).Edit;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10);
    for (int i = 0; i < lefts; ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    const QString opened = OpenMenuName();
    QVERIFY(!opened.isEmpty());
    // With one Left, the open menu belongs to the right-hand bar, so that bar is the one expected
    // to keep focus.
    QMenuBar *bar = lefts ? window->RightMenu() : window->MainMenu();
    // Counted now, so that a question asked earlier in the slot does not spoil the count checks
    // below.
    const qsizetype asked = messages->Shown.size();

    // The first Escape closes only the popup. The bar stays active with that menu's title chosen.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QCOMPARE(OpenMenuName(), QString());
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->menu()->objectName(), opened); // its title stays chosen
    QCOMPARE(window->focusWidget(), bar);
    // A zero wait lets anything queued for the menu's closing run. Focus must still be on the bar
    // afterwards.
    QTest::qWait(0); // what waits for the menu's closing has run
    QCOMPARE(window->focusWidget(), bar);
    // The second Escape leaves the bar. Focus goes back to the field, which may happen a little
    // later, hence QTRY.
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!window->MenuBarActive());
    QTRY_COMPARE(window->focusWidget(), edit);
    QCOMPARE(messages->Shown.size(), asked); // nobody was asked to quit yet
    QVERIFY(window->isVisible());

    // Only the third Escape, pressed in the field, asks to quit.
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(messages->Shown.size(), asked + 1);
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Question);
    QVERIFY(window->isVisible());
}

void TestMainWindow::windowKeysWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");
    struct Key {
        const char *name;
        int key, modifiers;
        const char *effect;
    };
    // The effect is either a word checked below or an action's object name starting with "mn". For
    // such a name, that action must fire.
    const Key keys[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "asks"},
        {"Ctrl+U", Qt::Key_U, Qt::ControlModifier, "inverts"},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "mnGoto_Search"},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, "mnOptions"},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, "first row"},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, "last row"},
        {"F1", Qt::Key_F1, Qt::NoModifier, "about"},
        {"F10", Qt::Key_F10, Qt::NoModifier, "menu bar"},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, "context menu"},
        {"Menu", Qt::Key_Menu, Qt::NoModifier, "context menu"},
        {"Alt+Space", Qt::Key_Space, Qt::AltModifier, "system menu"},
    };
    // Each key is tried with focus in the field, in the list and in the selector: 3 × 11 = 33
    // rows.
    for (const char *focus : {"field", "list", "selector"})
        for (const Key &k : keys)
            QTest::addRow("%s in the %s", k.name, focus)
                << QString::fromLatin1(focus) << k.key << k.modifiers << QString::fromLatin1(k.effect);
}

void TestMainWindow::windowKeysWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    window->SelectCategory(Category::SizeD);
    const PageControls page = Page(Category::SizeD);
    // Selector row 2 and list row 7 differ. An inversion therefore shows as the swap 7 and 2.
    page.Combo->setCurrentIndex(2);
    page.List->setCurrentIndex(page.Model->index(7, 0));
    // The focused control is picked by the row's focus word. Each window key must act the same
    // from any of the three.
    QWidget *target = focus == u"field"  ? static_cast<QWidget *>(page.Edit)
                      : focus == u"list" ? static_cast<QWidget *>(page.List)
                                         : static_cast<QWidget *>(page.Combo);
    target->setFocus();
    // For an "mn" effect the spy watches that action. For any other effect it watches mnInvert,
    // and its count is not checked.
    QSignalSpy triggered(window->findChild<QAction *>(effect.startsWith(u"mn") ? effect : u"mnInvert"_qs),
                         &QAction::triggered);
    const QString before = page.Edit->text();
    AboutCounter about;
    messages->Answer = false;
    sounds->Beeps.clear();
    // A number on the clipboard lets the field's context menu open, so the Shift+F10 and Menu keys
    // have something to show.
    QGuiApplication::clipboard()->setText(u"5"_qs); // a number: the field's menu may open
    if (effect == u"mnOptions" || effect == u"mnGoto_Search") {
        // Both open a modal window: close it once it is open.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    w->close();
        });
    }
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // No window key may beep, as a key the field refuses would.
    QVERIFY2(sounds->Beeps.isEmpty(), "a window key is no refused keystroke");
    // No window key may change the field's text, whichever control has the focus.
    QCOMPARE(page.Edit->text(), before);
    if (effect == u"asks") {
        QCOMPARE(messages->Shown.size(), 1);
        QCOMPARE(messages->Shown.last().Kind, MsgKind::Question);
        QVERIFY(window->isVisible());
    } else if (effect == u"inverts") {
        // Inversion swapped the selector's 2 and the list's 7.
        QCOMPARE(page.Combo->currentIndex(), 7);
        QCOMPARE(page.List->currentIndex().row(), 2);
    } else if (effect.startsWith(u"mn")) {
        QCOMPARE(triggered.size(), 1);
    } else if (effect == u"first row") {
        QCOMPARE(page.List->currentIndex().row(), 0);
    } else if (effect == u"last row") {
        QCOMPARE(page.List->currentIndex().row(), page.Model->rowCount() - 1);
    } else if (effect == u"menu bar") {
        // F10 opens the first menu, "mnFile", with its last item, mnExit, chosen.
        QCOMPARE(OpenMenuName(), u"mnFile"_qs);
        QCOMPARE(qobject_cast<QMenu *>(QApplication::activePopupWidget())->activeAction()->objectName(), u"mnExit"_qs);
    } else if (effect == u"system menu") {
        // The title bar's menu, with its first item chosen.
        QCOMPARE(QApplication::activePopupWidget(), window->SystemMenu());
        const QList<QAction *> items = window->SystemMenu()->actions();
        // The system menu's first enabled item must be the one chosen. Disabled items before it
        // are skipped.
        const auto first = std::find_if(items.begin(), items.end(), [](QAction *a) { return a->isEnabled(); });
        QVERIFY(first != items.end());
        QCOMPARE(window->SystemMenu()->activeAction(), *first);
    } else if (effect == u"context menu") {
        // The menu of the focused field or list; the selector has none.
        const QString expected = focus == u"field" ? u"pmEditing"_qs : focus == u"list" ? u"pmListView"_qs : QString();
        QCOMPARE(OpenMenuName(), expected);
        if (!expected.isEmpty()) // Enter acts at once: the paste, or the name's copy
            QCOMPARE(qobject_cast<QMenu *>(QApplication::activePopupWidget())->activeAction()->objectName(),
                     focus == u"field" ? u"pmPaste"_qs : u"pmCopy_Title"_qs);
        if (focus == u"list") {
            // The list's context menu shares the copy menu's actions. Item 3 copies the value of
            // row 7.
            window->CopyMenu()->actions()[3]->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), page.Model->At(7).Result);
        }
    } else {
        // Only "about" reaches this branch, because every other effect is matched above.
        QCOMPARE(about.Calls, 1);
    }
    // The about window is opened by F1 alone, never by any other key.
    QCOMPARE(about.Calls, effect == u"about" ? 1 : 0);
    // Leaves no popup open for the next row.
    CloseMenus();
}

// The menus by keyboard: each key goes to the open menu, or to the focused
// control while none is open; the menu open afterwards, none when empty.
void TestMainWindow::menuBarByKeyboard()
{
    window->SelectCategory(Category::Time);
    QLineEdit *edit = Page(Category::Time).Edit;
    edit->setFocus();
    // Counts how often "Инвертировать выбранные единицы" runs, which should be once, through
    // Return at the end of the path.
    QSignalSpy inverted(window->findChild<QAction *>(u"mnInvert"_qs), &QAction::triggered);
    struct Step {
        Qt::Key key;
        const char *open;
    };
    // Each step names a key and the menu that must be open after it, or "" when none is.
    const Step path[] = {
        {Qt::Key_F10, "mnFile"},
        {Qt::Key_Right, "mnGoto"},
        {Qt::Key_Right, "mnTools"}, // into the right-hand bar
        {Qt::Key_Right, "mnHelp"},
        {Qt::Key_Right, "mnFile"}, // round to the start
        {Qt::Key_Left, "mnHelp"},
        {Qt::Key_Left, "mnTools"},
        {Qt::Key_Left, "mnGoto"}, // back into the left-hand bar
        {Qt::Key_Down, "mnGoto"}, // onto "Исходным единицам измерения"
        {Qt::Key_Right, "mnGoto_Source"},
        {Qt::Key_Left, "mnGoto"}, // the submenu closes
        {Qt::Key_Right, "mnGoto_Source"},
        {Qt::Key_Right, "mnTools"}, // from a submenu's plain item to the next menu
        {Qt::Key_Escape, ""},       // back to the bar
        {Qt::Key_Escape, ""},       // out of the bar
        {Qt::Key_F10, "mnFile"},
        {Qt::Key_Down, "mnFile"},
        {Qt::Key_Right, "mnGoto"},
        {Qt::Key_Right, "mnTools"},
        {Qt::Key_Down, "mnTools"}, // onto "Инвертировать выбранные единицы"
        {Qt::Key_Return, ""},
    };
    for (const Step &step : path) {
        // A key goes to the open popup if there is one, otherwise to the focused control, as a
        // real keystroke would.
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->focusWidget();
        QTest::keyClick(target, step.key);
        QVERIFY2(OpenMenuName() == QLatin1String(step.open), qPrintable(OpenMenuName()));
        // Once no menu is open and the bar is no longer active, the keys must be back in the
        // field. The check waits, since focus may return later.
        if (!*step.open && !window->MenuBarActive())
            QTRY_COMPARE(window->focusWidget(), edit); // the keys are back in the field
    }
    // The Return on the menu item ran the inversion exactly once.
    QCOMPARE(inverted.size(), 1);
    QCOMPARE(window->focusWidget(), edit); // the menus took no focus from the field

    // A lone Alt opens the bar; Alt held for another key does not.
    QTest::keyPress(edit, Qt::Key_Alt);
    QTest::keyRelease(edit, Qt::Key_Alt);
    QCOMPARE(OpenMenuName(), u"mnFile"_qs);
    // Left from the first menu wraps round to the last, "Помощь".
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    QCOMPARE(OpenMenuName(), u"mnHelp"_qs);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QCOMPARE(OpenMenuName(), QString());
    // The second Escape leaves the bar, and the field gets the focus back.
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(window->focusWidget(), edit);
    QTest::keyPress(edit, Qt::Key_Alt);
    // Alt held while Down is pressed is a combination, so the release must not open the bar.
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(edit, Qt::Key_Alt);
    QCOMPARE(OpenMenuName(), QString());
    QTest::keyPress(edit, Qt::Key_Alt);
    // Alt held through a mouse click is also no lone Alt.
    QTest::mousePress(edit, Qt::LeftButton, Qt::AltModifier, QPoint(3, 3));
    QTest::keyRelease(edit, Qt::Key_Alt);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(OpenMenuName(), QString());
}

// Ctrl+C in a list copies the selected row's value; without a selection nothing.
void TestMainWindow::ctrlCCopiesTheValue()
{
    window->SelectCategory(Category::SizeD);
    const PageControls page = Page(Category::SizeD);
    page.List->setFocus();
    // Selecting row 13 before the copy makes its value the one expected on the clipboard.
    page.List->setCurrentIndex(page.Model->index(13, 0));
    QTest::keyClick(page.List, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), page.Model->At(13).Result);
    // Without a selected row, Ctrl+C leaves the clipboard's earlier text, "before", untouched.
    page.List->clearSelection();
    QGuiApplication::clipboard()->setText(u"before"_qs);
    QTest::keyClick(page.List, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_qs);
}

// The category selector is a tab stop: the only way to another page by keys;
// Down switches, Alt+Down opens its list.
void TestMainWindow::categoryByKeyboard()
{
    window->SelectCategory(Category::Time);
    QComboBox *selector = window->CategorySelector();
    // TabFocus only: the selector takes focus by Tab, not by a click.
    QCOMPARE(selector->focusPolicy(), Qt::TabFocus);
    selector->setFocus(Qt::TabFocusReason);
    // Down steps to the next category, from time to money.
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(CurrentCategory(window.get()), Category::Money);
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier); // its list opens
    QTRY_VERIFY(selector->view()->isVisible());
    selector->hidePopup();
    // Alt held for Down is a combination, so the selector's list opens and no menu bar does.
    QCOMPARE(OpenMenuName(), QString()); // Alt held for Down opens no menu
}

void TestMainWindow::tabMovesTheFocusOn()
{
    QLineEdit *edit = Page(CurrentCategory(window.get())).Edit;
    // Tab is only handled in an active window. The wait keeps the key from going nowhere.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    sounds->Beeps.clear();
    // Tab moves focus on silently. The field must not refuse it with a beep.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QVERIFY(sounds->Beeps.isEmpty());
}

void TestMainWindow::unvisitedPagesKeepTheirSelection()
{
    // The window is destroyed first, so the record rewritten below is the one the next window
    // reads.
    window.reset();
    tSettings record = LoadSettings(path, Area).Record;
    for (int k = 0; k < CategoryCount; ++k) {
        tPageSettings &page = record.Pages[size_t(k)];
        // Taking the row modulo RowCount keeps it in range. With 5 rows and default row 4, the
        // selected row becomes 0 and the source row 1.
        page.SelectedRow = uint16_t((DefaultRow(CategoryAt(k)) + 1) % RowCount(CategoryAt(k)));
        page.SourceUnit = uint16_t((DefaultRow(CategoryAt(k)) + 2) % RowCount(CategoryAt(k)));
        // Each page gets its own value and width, 7.25 + k and 150 + k, so a page handing back
        // another page's data would be caught.
        page.LastValue = 7.25 + k;
        page.ResultColumnWidth = uint16_t(150 + k);
    }
    QVERIFY(SaveSettings(path, record));
    // Closed before the program was idle once: only the page shown was built,
    // and the pages never built give back what they were given.
    OpenWindow(LoadSettings(path, Area));
    // Closed before the program was idle, so only the shown page exists; the bulk page's field was
    // never built.
    QVERIFY(!window->findChild<QLineEdit *>(u"edBulk"_qs));
    window->close();
    window.reset();
    const tSettings again = LoadSettings(path, Area).Record;
    for (int k = 0; k < CategoryCount; ++k) {
        // Pages never built must hand back the values they were given, unchanged, when the window
        // stores the record on closing.
        const tPageSettings &was = record.Pages[size_t(k)], &now = again.Pages[size_t(k)];
        QCOMPARE(now.SelectedRow, was.SelectedRow);
        QCOMPARE(now.SourceUnit, was.SourceUnit);
        QCOMPARE(now.LastValue, was.LastValue);
        QCOMPARE(now.ResultColumnWidth, was.ResultColumnWidth);
    }
}

void TestMainWindow::firstFrameShowsResults()
{
    window.reset();
    tSettings record = LoadSettings(path, Area).Record;
    record.Category = uint8_t(Index(Category::Size));
    // The size page is shown first with 5 metres. That is enough to check a known result, 0.005
    // km, in the first frame.
    record.Pages[Index(Category::Size)].SourceUnit = 20; // metre
    record.Pages[Index(Category::Size)].LastValue = 5;
    QVERIFY(SaveSettings(path, record));
    // Built directly instead of through OpenWindow, so the window can be inspected before it is
    // first shown and activated.
    window = std::make_unique<TfrmKovr>(LoadSettings(path, Area), path);
    // Only the page shown is built at construction. Time's field does not exist yet.
    QVERIFY(!window->findChild<QLineEdit *>(u"edTime"_qs)); // built when first needed
    window->show();
    // Before the first activation, as the window first reaches the screen:
    // results, and the field focused with its text selected.
    QCOMPARE(Text(Category::Size, RowNamed(Category::Size, "Километр [км]")), Localised("0.005"));
    QLineEdit *edit = Page(Category::Size).Edit;
    // Focus and selection are set before activation, so the first keystroke already replaces the
    // whole value.
    QCOMPARE(window->focusWidget(), edit);
    QCOMPARE(edit->selectedText(), edit->text());
    // The first frame is final: the activation's recompute changes no row.
    QSignalSpy changes(Page(Category::Size).Model, &QAbstractItemModel::dataChanged);
    // The rest are built while the program is idle, and repaint nothing of the page on screen.
    window->FirstActivation();
    QCOMPARE(changes.size(), 0);
    // Lets the repaint that activation itself causes happen before paints start being counted.
    QCoreApplication::processEvents(); // the activation's own repaint
    // Counts paint events on the header's viewport. It returns false so that each event is still
    // delivered and drawn.
    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            Paints += e->type() == QEvent::Paint;
            return false;
        }
    } header;
    Page(Category::Size).List->header()->viewport()->installEventFilter(&header);
    // Waits until every page's "ed" field exists, which shows the other pages were built while
    // idle.
    QTRY_COMPARE(window->findChildren<QLineEdit *>(QRegularExpression(u"^ed"_qs)).size(), qsizetype(CategoryCount));
    QCoreApplication::processEvents();
    // Building the hidden pages caused no repaint of the header on screen.
    QCOMPARE(header.Paints, 0);
    QVERIFY(messages->Shown.isEmpty());
}

void TestMainWindow::pastedNumbersFollowTheLocale()
{
    window->SelectCategory(Category::Money);
    QLineEdit *edit = Page(Category::Money).Edit;
    // The paste menu's first action is the paste itself. It is triggered directly, with no menu
    // shown.
    QAction *paste = window->PasteMenu()->actions().first();
    struct Case {
        QString clipboard, field;
    };
    // "3.5" pastes as the locale's number, with "," where that is the separator.
    for (const Case &c :
         {Case{u"3.5"_qs, Localised("3.5")}, Case{u"1 234 567"_qs, u"1234567"_qs}, Case{u"1\u00a0234"_qs, u"1234"_qs},
          Case{u"1\u202f234"_qs, u"1234"_qs}, Case{u"1\u2009234"_qs, u"1234"_qs}}) {
        // The field is reset to "1" each round, so a failed paste shows as "1" rather than the
        // previous case's text.
        edit->setText(u"1"_qs);
        QGuiApplication::clipboard()->setText(c.clipboard);
        paste->trigger();
        QCOMPARE(edit->text(), c.field);
    }
    QVERIFY(messages->Shown.isEmpty());
}

void TestMainWindow::pasteMenuOpensOnlyForNumbers()
{
    window->SelectCategory(Category::Money);
    QLineEdit *edit = Page(Category::Money).Edit;
    struct Case {
        QString clipboard;
        bool opens;
    };
    for (const Case &c :
         {Case{u"12\n"_qs, true}, Case{Localised(" 1_234.5 "), true}, Case{u"abc"_qs, false}, Case{u"   "_qs, false}}) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        bool looked = false, opened = false;
        // Queued before the right click: once events run with the menu up, it notes whether the
        // menu was visible and closes it. When no menu opens, it just notes false.
        QTimer::singleShot(0, [&] {
            opened = window->PasteMenu()->isVisible();
            window->PasteMenu()->close();
            looked = true;
        });
        QTest::mouseClick(edit, Qt::RightButton, {}, QPoint(5, 5));
        // Waits until the timer has run, so the opened flag is final before it is compared.
        QTRY_VERIFY(looked);
        QVERIFY2(opened == c.opens, qPrintable(c.clipboard));
    }
}

// In the window too the paste keys reach the field and paste as the item
// does; the platform's own edit menu and dropping stay shut.
void TestMainWindow::keyboardPasteInTheWindow()
{
    window->SelectCategory(Category::Money);
    QLineEdit *edit = Page(Category::Money).Edit;
    edit->setFocus();
    sounds->Beeps.clear();
    QGuiApplication::clipboard()->setText(u"5"_qs);
    // Ctrl+V pastes through the same path as the menu item, so "5" replaces the field's text.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), u"5"_qs);
    QGuiApplication::clipboard()->setText(u"6"_qs);
    // Shift+Insert is the other paste key and must work the same way.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), u"6"_qs);
    QCOMPARE(Text(Category::Money, Page(Category::Money).Combo->currentIndex()), u"6"_qs);
    QVERIFY(sounds->Beeps.isEmpty());
    QVERIFY(messages->Shown.isEmpty());
    // NoContextMenu keeps the platform's own edit menu shut, so only the window's paste menu can
    // offer a paste.
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
    // Dropping text onto the field is refused.
    QVERIFY(!edit->acceptDrops());
}

void TestMainWindow::goToUnitShowsTheUnit()
{
    // Pack turns the category and row into the one value GoToUnit takes. Going there switches page
    // and selector and makes row 428 the source.
    window->GoToUnit(UnitRef::Of(Category::Bulk, 428).Pack());
    QCOMPARE(CurrentCategory(window.get()), Category::Bulk);
    QCOMPARE(window->CategorySelector()->currentIndex(), Index(Category::Bulk));
    QCOMPARE(Page(Category::Bulk).Combo->currentIndex(), 428);
    // Row 428 is now the source, so it echoes the field's "1".
    QCOMPARE(Text(Category::Bulk, 428), u"1"_qs);
    // OverflowMarker is not a packed unit, so GoToUnit ignores it and the page stays as it was.
    window->GoToUnit(OverflowMarker); // not a unit: nothing happens
    QCOMPARE(CurrentCategory(window.get()), Category::Bulk);
}

void TestMainWindow::helpButtonsAndLinks()
{
    // Records launches instead of opening anything. Its Online flag decides whether a page may be
    // opened.
    RecordingLauncher launcher;
    window->SelectCategory(Category::SizeC);
    Page(Category::SizeC).Help->click();
    // The size help text is compared exactly, including its guillemets, quotes and runs of blanks.
    QCOMPARE(messages->Shown.last().Text, u"«…»    означает  “Фут”"_qs);
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Info);
    window->SelectCategory(Category::Piece);
    Page(Category::Piece).Help->click();
    // The help for counted pieces explains 1728 as 12 cubed.
    QVERIFY(messages->Shown.last().Text.contains(u"1728 = 12^3"_qs));
    // The compass rose opens its page only when online.
    auto *rose = window->findChild<QAction *>(u"pmAngle_Rose"_qs);
    rose->trigger();
    QCOMPARE(launcher.Opened.size(), 1);
    launcher.Online = false;
    // Offline, the rose tells the user instead of opening anything. The zero timer closes that
    // modal window so the trigger returns.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    rose->trigger();
    // No second launch happened: the count is still the one from the online trigger.
    QCOMPARE(launcher.Opened.size(), 1);
}

void TestMainWindow::hintAndFirstAid()
{
    window->SelectCategory(Category::SizeD);
    QLineEdit *edit = Page(Category::SizeD).Edit;
    // Moving the mouse over the field sets both its hint property and its tool tip.
    QTest::mouseMove(edit, QPoint(10, 5));
    // The hint holds the tool tip's text followed by a " |" that the tool tip lacks.
    QCOMPARE(edit->property("hint").toString(), u" значение “Длина и расстояние   *Миля” для преобразования |"_qs);
    QCOMPARE(edit->toolTip(), u" значение “Длина и расстояние   *Миля” для преобразования "_qs);
    edit->setText(QString(40, u'7'));
    QTest::mouseMove(edit, QPoint(12, 5));
    // With a value typed, the hint shows the value itself instead of the description: a blank, the
    // 40 sevens, then " |".
    QCOMPARE(edit->property("hint").toString(), u' ' + QString(40, u'7') + u" |"_qs);

    window->findChild<QAction *>(u"mnFirstAid"_qs)->trigger();
    // The first-aid text starts with its first bullet line, which ends in a carriage return.
    QVERIFY(messages->Shown.last().Text.startsWith(u"• Чтобы скопировать данные (из выделенной строки)\r"_qs));
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Info);
}

void TestMainWindow::windowLimitsAndMaximizedRecord()
{
    QCOMPARE(window->minimumSize(), QSize(272, 181));
    window->resize(100, 100);
    // A resize below the minimum is clamped, leaving the window at 272 by 181.
    QCOMPARE(window->size(), QSize(272, 181));
    // At the least size the category's label still shows its whole text.
    const auto *label = window->findChild<QLabel *>(u"lblKovrantel"_qs);
    // At the smallest size the label must still fit its whole text. QTRY waits for the layout to
    // settle.
    QTRY_VERIFY2(label->width() >= label->sizeHint().width(), qPrintable(QString::number(label->width())));
    // Closing while maximized must store that state.
    window->Maximize();
    window->close();
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    bool maximized = false;
    // ParseSettings reads the stored bytes directly and reports the maximized state through its
    // out-parameter.
    const auto parsed = ParseSettings(stored.readAll(), Area, maximized);
    QVERIFY(parsed && maximized); // a negative left: the next start maximizes again
}

// The width a result needs to be drawn whole: its text and the item view's
// margins (the focus frame's and one pixel on each side).
static int WidthToShowWhole(const QTreeView *list, const QModelIndex &index)
{
    // One extra pixel on top of the style's focus-frame margin on each side. With a margin of 2, a
    // text 100 wide needs 100 + 2 × 3 = 106.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // The width is measured with the row's own font role, since an overflowed row is bold and
    // wider than a plain one.
    return QFontMetrics(index.data(Qt::FontRole).value<QFont>()).horizontalAdvance(index.data().toString()) +
           2 * margin;
}

// At a wider window the values take their share of the extra width, so one
// cut at the normal size is shown whole; the record keeps the width at the
// normal size, also for a width dragged at another size.
void TestMainWindow::valueColumnTakesItsShareOfAWiderWindow()
{
    tSettings record = DefaultSettings(Area);
    // Nine digits make results long enough that some are cut at the default column width.
    record.Digits = 9;
    QVERIFY(SaveSettings(path, record));
    OpenWindow(LoadSettings(path, Area));
    // The default record opens at 545 by 323, the normal size the stored widths refer to.
    QCOMPARE(window->size(), QSize(545, 323));
    const PageControls page = Page(CurrentCategory(window.get()));
    QHeaderView *header = page.List->header();
    Type(Localised("98765432109.87"));
    int longest = 0, widest = 0;
    for (int row = 0; row < page.Model->rowCount(); ++row)
        if (const int need = WidthToShowWhole(page.List, page.Model->index(row, 1)); need > widest)
            widest = need, longest = row;
    const int normalList = page.List->viewport()->width();
    const QScrollBar *bar = page.List->verticalScrollBar();
    // The viewport plus any shown scroll bar makes up the normal list width, the base that all
    // stored widths are scaled from.
    QCOMPARE(normalList + (bar->isVisible() ? bar->width() : 0), ResultColumns::NormalListWidth);
    QCOMPARE(header->sectionSize(1), 161);
    // Without a value wider than 161 there would be nothing for the wider window to reveal.
    QVERIFY2(widest > 161, "the case shows a value cut at the normal size");

    window->resize(900, 323);
    // Waits for the layout to widen the list past its normal width before measuring.
    QTRY_VERIFY(page.List->viewport()->width() > ResultColumns::NormalListWidth);
    const int wideList = page.List->viewport()->width();
    // The two columns keep the proportion they have at the normal size.
    QVERIFY(qAbs(double(header->sectionSize(1)) / wideList - 161.0 / ResultColumns::NormalListWidth) < 0.002);
    QVERIFY(header->sectionSize(0) > normalList - 161);
    // The two columns fill the viewport exactly, with no gap and no horizontal scroll.
    QCOMPARE(header->sectionSize(0) + header->sectionSize(1), wideList);
    QVERIFY2(WidthToShowWhole(page.List, page.Model->index(longest, 1)) <= header->sectionSize(1),
             qPrintable(page.Model->At(longest).Result));

    // Dragged to 300 at this size: 300 scaled back to the normal size is kept.
    header->resizeSection(1, 300);
    window->resize(545, 323);
    QTRY_COMPARE(page.List->viewport()->width(), normalList);
    const int stored = ResultColumns::StoredWidthFor(300, wideList);
    // The stored width lies between 161 and 300, because the list is narrower at the normal size.
    QVERIFY(stored > 161 && stored < 300);
    QCOMPARE(header->sectionSize(1), stored);
    window->resize(900, 323);
    // Back at the wide size, the stored width scales up again to within one pixel of the 300
    // dragged, the rest being rounding.
    QTRY_COMPARE(header->sectionSize(1), ResultColumns::ValueWidth(stored, wideList));
    QVERIFY(qAbs(header->sectionSize(1) - 300) <= 1);
    const int k = Index(CurrentCategory(window.get()));
    window->close();
    // The record keeps the normal-size width, not the 300 seen in the wide window.
    QCOMPARE(LoadSettings(path, Area).Record.Pages[size_t(k)].ResultColumnWidth, stored);
}

void TestMainWindow::popupMenusArePainted()
{
    for (QMenu *menu : {window->PasteMenu(), window->CopyMenu()}) {
        // Both popups carry a style of their own, not the application's.
        QVERIFY(menu->style() != QApplication::style());
        QStyleOptionMenuItem item;
        item.initFrom(menu);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = u"Результат вычисления"_qs;
        // A normal item is 22 pixels tall and a separator 3, as this style lays them out.
        QCOMPARE(menu->style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(10, 10), menu).height(), 22);
        item.menuItemType = QStyleOptionMenuItem::Separator;
        QCOMPARE(menu->style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(10, 10), menu).height(), 3);
    }
    // The copy menu's default action, the one Enter runs at once, is pmCopying.
    QVERIFY(window->CopyMenu()->defaultAction()->objectName() == u"pmCopying");
}

void TestMainWindow::aboutFromTheMainWindow()
{
    // Zero step and fade times make the about window open and close without waiting on its
    // animation.
    const ScopedPace quick(Pace{.AboutStepMs = 0, .FadeOutMs = 0});
    // The clock speed is fixed at 1000 for the duration, so whatever the about window derives from
    // it does not depend on the machine.
    const ScopedClockSpeed clockSpeed([] { return 1000.0; });
    QStringList opened;
    // Queues a zero timer that records and closes the modal about window. It must be called before
    // each way of opening it, since each opening blocks until closed.
    auto closeAbout = [&opened] {
        QTimer::singleShot(0, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
    };
    closeAbout();
    QTest::keyClick(window.get(), Qt::Key_F1);
    closeAbout();
    window->findChild<QAction *>(u"mnAbout"_qs)->trigger();
    closeAbout();
    // The system menu's last item opens the about window, "&About...".
    window->SystemMenu()->actions().last()->trigger(); // "&About..."
    // All three ways open the same frmAbout window.
    QCOMPARE(opened, (QStringList{u"frmAbout"_qs, u"frmAbout"_qs, u"frmAbout"_qs}));
    // The first system-menu item is still the standard "Восстановить", so the about item was added
    // without replacing any standard entry.
    QCOMPARE(window->SystemMenu()->actions().first()->text(), u"Восстановить"_qs); // standard items kept
}

namespace {

// Every name under an accessible object, with its role.
void CollectAccessible(QAccessibleInterface *node, QList<QPair<QAccessible::Role, QString>> &found, int depth = 0)
{
    // Null children are skipped. Depth stops at 40, so an accessible tree that loops back on
    // itself still ends.
    if (!node || depth > 40)
        return;
    // Role and name are kept together, so a caption found only as a label does not count as a menu
    // item.
    found << qMakePair(node->role(), node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        CollectAccessible(node->child(i), found, depth + 1);
}

} // namespace

void TestMainWindow::everyCommandIsFoundByAssistiveTech()
{
    QList<QPair<QAccessible::Role, QString>> found;
    CollectAccessible(QAccessible::queryAccessibleInterface(window.get()), found);
    auto has = [&found](QAccessible::Role role, const QString &name) { return found.contains(qMakePair(role, name)); };
    // Every command of every menu of both menu bars, by its caption.
    int commands = 0;
    // Goes through every menu bar of the window, the left-hand and the right-hand alike.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *top : bar->actions()) {
            QVERIFY2(has(QAccessible::MenuItem, top->text()), qPrintable(top->text()));
            for (QAction *a : top->menu()->actions()) {
                // Separators and hidden items, such as a go-to group this page lacks, are not
                // commands.
                if (a->isSeparator() || !a->isVisible())
                    continue;
                QVERIFY2(has(QAccessible::MenuItem, a->text()), qPrintable(a->text()));
                ++commands;
            }
        }
    }
    // Sixteen visible commands across all menus of both bars.
    QCOMPARE(commands, 16);
    QVERIFY(has(QAccessible::MenuItem, u"Инструменты"_qs) && has(QAccessible::MenuItem, u"Помощь"_qs));
    // Every button, field and selector has a name.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
            continue;
        // Skips Qt's own widgets by their "qt_" name prefix.
        if (w->objectName().startsWith(u"qt_"_qs))
            continue; // Qt's own parts, such as a menu bar's overflow button
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(w);
        // A name made only of blanks counts as no name.
        QVERIFY2(control && !control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    // The field's accessible name is the hint text without its padding and " |".
    QCOMPARE(QAccessible::queryAccessibleInterface(Page(Category::Time).Edit)->text(QAccessible::Name),
             u"значение “Время” для преобразования"_qs);
    // The custom caption's close button is named "Закрыть" for screen readers.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QToolButton *>(u"btnCaptionClose"_qs))
                 ->text(QAccessible::Name),
             u"Закрыть"_qs);
}

void TestMainWindow::listsAndMenusLookFinished()
{
    // Drop-down lists scroll past their count of visible items instead of covering the screen.
    QComboBox *categories = window->CategorySelector();
    // Ten category entries and eleven units are shown at once; the rest scroll.
    QCOMPARE(categories->maxVisibleItems(), 10);
    QCOMPARE(Page(Category::Bulk).Combo->maxVisibleItems(), 11);
    for (QComboBox *combo : {categories, Page(Category::Bulk).Combo})
        QCOMPARE(combo->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, combo), 0);
    // The right-hand menus are drawn like "Файл".
    auto *right = window->findChild<QMenuBar *>(u"MainMenu_Right"_qs);
    QVERIFY(right);
    // The right-hand bar shares the main bar's style object, so both are drawn alike.
    QCOMPARE(right->style(), window->MainMenu()->style());
    // The help popups have a frame: their edges are not white like the lists under them.
    for (const char *name : {"pmSize", "pmAngle", "pmBulk"}) {
        auto *menu = window->findChild<QMenu *>(QLatin1String(name));
        // adjustSize lays the popup out so grab can draw it without it being shown.
        menu->adjustSize();
        const QImage look = menu->grab().toImage();
        const int middle = look.height() / 2;
        // The middle of each of the four edges is sampled. A framed popup has no white there.
        for (QPoint edge : {QPoint(0, middle), QPoint(look.width() - 1, middle), QPoint(look.width() / 2, 0),
                            QPoint(look.width() / 2, look.height() - 1)})
            QVERIFY2(look.pixelColor(edge) != QColor(Qt::white), name);
    }
    // The result column's header fits at the default width.
    QHeaderView *header = Page(Category::Time).List->header();
    const QString title = header->model()->headerData(1, Qt::Horizontal).toString();
    // The header's title plus its margin on both sides must fit the value column at its default
    // width.
    QVERIFY(QFontMetrics(header->font()).horizontalAdvance(title) +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) <=
            header->sectionSize(1));
}

void TestMainWindow::modelsPassQtsModelTester()
{
    window->SelectCategory(Category::Size);
    const PageControls page = Page(Category::Size);
    // Each tester checks the model's consistency on every change and fails the current QtTest
    // function on any error.
    QAbstractItemModelTester results(page.Model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester units(page.Combo->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Type(u"12"_qs);
    page.Combo->setCurrentIndex(19);
    // With source 1e24 m and value 1e300, every row overflows, so the testers see a whole model of
    // changed rows.
    Type(u"1e300"_qs); // every row overflows
    page.Model->SetStriped(false);
    // The testers report by failing the current function, so this confirms that none of them did.
    QVERIFY(!QTest::currentTestFailed());

    ResultModel fresh;
    QAbstractItemModelTester rebuilt(&fresh, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Three rows with default content, then results for only the first two.
    fresh.SetRows(std::vector<ResultModel::Row>(3));
    fresh.SetResults({ResultCell{u"1"_qs, false}, ResultCell{u"2"_qs, false}});
    // Only rows whose text or overflow mark changed are signalled.
    QSignalSpy changes(&fresh, &QAbstractItemModel::dataChanged);
    fresh.SetResults({ResultCell{u"1"_qs, false}, ResultCell{u"2"_qs, false}});
    // Results identical to the ones already held raise no dataChanged at all.
    QCOMPARE(changes.size(), 0);
    fresh.SetResults({ResultCell{u"1"_qs, false}, ResultCell{u"2"_qs, true}, ResultCell{u"3"_qs, false}});
    // Row 1 gained the overflow mark and row 2 a result, yet a single signal covers both.
    QCOMPARE(changes.size(), 1);
    // From the name column: a name is read with its result.
    QCOMPARE(changes[0][0].toModelIndex(), fresh.index(1, 0));
    // The range ends in the result column of the last changed row, row 2.
    QCOMPARE(changes[0][1].toModelIndex(), fresh.index(2, 1));
    fresh.SetRows({});
    // An empty row list leaves an empty model.
    QCOMPARE(fresh.rowCount(), 0);
}

// Every value the field accepts is stored; the next start shows a text that
// reads back to the same double, with no message, and stores it again as it was.
void TestMainWindow::extremeStoredValuesComeBackUnchanged()
{
    using Limits = std::numeric_limits<double>;
    // The largest and lowest doubles, the smallest denormal, the smallest normal, and 0.1 + 0.2,
    // which is 0.30000000000000004 and needs 17 significant digits to come back exact.
    const double values[] = {Limits::max(), Limits::lowest(), Limits::denorm_min(), Limits::min(), 0.1 + 0.2};
    // The window is destroyed so that it does not store its own record over the one saved below.
    window.reset();
    tSettings record = DefaultSettings(Area);
    for (size_t i = 0; i < std::size(values); ++i)
        record.Pages[i].LastValue = values[i];
    QVERIFY(SaveSettings(path, record));
    OpenWindow(LoadSettings(path, Area));
    QVERIFY(messages->Shown.isEmpty());
    for (size_t i = 0; i < std::size(values); ++i)
        QVERIFY2(ReadNumberText(Page(CategoryAt(int(i))).Edit->text(), SystemSeparators().Decimal) == values[i],
                 qPrintable(Page(CategoryAt(int(i))).Edit->text()));
    window->close();
    // Reading the record stored at closing checks that showing the values and storing them again
    // changed none of them.
    const LoadedSettings again = LoadSettings(path, Area);
    for (size_t i = 0; i < std::size(values); ++i)
        QVERIFY(again.Record.Pages[i].LastValue == values[i]);
}

int main(int argc, char **argv)
{
    // The application object must exist before any widget or font is used.
    TKovrApplication app(argc, argv);
    // Read once, as the program does at start, before any window measures itself.
    SystemMetrics(); // read once, as the program does at start
    TestMainWindow test;
    // QtTest runs every private slot in turn, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
