// One category page on its own, with no main window around it: its field's
// key filter, the value it reads, and the menus and copies it asks for.
#include "core/catalogue/catalogue.h"
#include "core/engine/format.h"
#include "core/text/locale.h"
#include "kit/application.h"
#include "kit/metrics.h"
#include "kit/refusal.h"
#include "localised.h"
#include "recorders.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace kovr;

// Each slot runs against a fresh page that init builds and cleanup destroys, so no slot sees
// another slot's typed text, beeps, messages or recorded InputChanged signals.
class TestCategoryPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldKeys_data();
    void fieldKeys();
    void groupedNumberKeyByKey();
    void tooLargeResetsToZero();
    void clipboardAndSelectionKeys();
    void pasteMenuOnlyForNumbers_data();
    void pasteMenuOnlyForNumbers();
    void pasteTakesNumbersOnly();
    void listAsksForCopies();
    void menuKeyTakesTheRowWithTheFocusFrame();
    void hintShowsWhatDoesNotFit();

private:
    // Sends each character of keys to the page's field as a press and a release that carry it as
    // text; a carriage return goes as Qt::Key_Return so the field sees Enter, and every other
    // character goes as Qt::Key_unknown, so the text alone says what it is.
    void Type(const QString &keys);
    // The value of the last InputChanged; NaN when none came.
    double LastInput() const;
    // One refusal shown (beep, frame, reason containing part), or none; no message either way.
    void ExpectRefusal(bool refused, const QString &part);

    // Made fresh in init; the slots read Shown for messages the page put up, and sounds' Beeps for
    // its beeps.
    std::unique_ptr<RecordingMessages> messages;
    std::unique_ptr<RecordingSounds> sounds;
    std::unique_ptr<CategoryPage> page;
    // Made after the page is shown, so it holds only InputChanged signals caused by a slot;
    // LastInput reads its last entry.
    std::unique_ptr<QSignalSpy> inputs;
};

// Builds a Money page whose stored source unit is that category's default row. It shows the page
// and waits until the window is exposed, so the clicks, mouse moves and grabs in the slots act on
// a shown window.
void TestCategoryPage::init()
{
    messages = std::make_unique<RecordingMessages>();
    sounds = std::make_unique<RecordingSounds>();
    tPageSettings stored;
    stored.SourceUnit = uint16_t(DefaultRow(Category::Money));
    page = std::make_unique<CategoryPage>(Category::Money, stored, false, nullptr);
    page->resize(400, 300);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    inputs = std::make_unique<QSignalSpy>(page.get(), &CategoryPage::InputChanged);
}

// Releases in reverse order of creation: the spy before the page it watches, and the page before
// the recorders it was checked against.
void TestCategoryPage::cleanup()
{
    inputs.reset();
    page.reset();
    sounds.reset();
    messages.reset();
}

void TestCategoryPage::Type(const QString &keys)
{
    QLineEdit *edit = page->Edit();
    edit->setFocus();
    for (QChar c : keys) {
        // Enter is the only key given a key code, because the "Enter is told" row relies on the
        // field seeing Return.
        const Qt::Key key = c == u'\r' ? Qt::Key_Return : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Returns the first argument of the last recorded signal as a double, or NaN when the spy holds
// none, so a QCOMPARE against any number expected here fails when no InputChanged came.
double LastOf(const QSignalSpy &spy)
{
    return spy.isEmpty() ? qQNaN() : spy.last().at(0).toDouble();
}

double TestCategoryPage::LastInput() const
{
    return LastOf(*inputs);
}

// "ru", "en" or "C": the locale the suite runs under.
QString RunningLocale()
{
    const QString name = QLocale::system().name();
    // "C" is kept whole, and any other name is cut to its language: "ru_RU" gives "ru". This
    // matches the locales column of fieldKeys_data.
    return name == u"C"_qs ? name : name.left(2);
}

// When refused it expects exactly one beep since init or the last clear, a refusal frame on the
// field, and part in the field's accessible description. Otherwise it expects no beep, no frame
// and no " не " in the description. Either way no message box may have been shown, because
// refusals stay in the field.
void TestCategoryPage::ExpectRefusal(bool refused, const QString &part)
{
    QLineEdit *edit = page->Edit();
    QCOMPARE(int(sounds->Beeps.size()), refused ? 1 : 0);
    QCOMPARE(RefusalFrame(edit) != nullptr, refused);
    QVERIFY2(refused ? edit->accessibleDescription().contains(part)
                     : !edit->accessibleDescription().contains(u" не "_qs),
             qPrintable(edit->accessibleDescription()));
    QVERIFY(messages->Shown.isEmpty());
}

// Each row starts from before, or from a selected "0" when before is empty. It types keys, then
// expects the text after, the last value read, and the refusal part.
void TestCategoryPage::fieldKeys_data()
{
    QTest::addColumn<QString>("locales"); // where the row holds; empty: everywhere
    QTest::addColumn<QString>("before");  // empty: typed over the selected "0"
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("refusal"); // part of the reason shown; empty: nothing refused

    auto row = [](const char *name, const char *locales, const QString &before, const QString &keys,
                  const QString &after, double value, const QString &refusal = QString()) {
        QTest::newRow(name) << QString::fromLatin1(locales) << before << keys << after << value << refusal;
    };
    const QString none;
    row("digits", "", none, u"12"_qs, u"12"_qs, 12);
    row("a letter is told", "", u"1"_qs, u"a"_qs, u"1"_qs, 1, u"«a» не часть числа"_qs);
    row("a fraction is told", "", u"1"_qs, u"/"_qs, u"1"_qs, 1,
        u"«/» не часть числа: дробь введите десятичной, например 0"_qs + Localised(".") + u"333"_qs);
    row("feet and inches are told", "", u"5"_qs, u"'"_qs, u"5"_qs, 5, u"«'» не часть числа"_qs);
    row("Enter is told", "", u"4"_qs, u"\r"_qs, u"4"_qs, 4, u"Enter не нужен"_qs);
    // A typed Cyrillic е is expected to appear as a Latin e, so "12" followed by "е5" reads as
    // 12e5, which is 1 200 000.
    row("Cyrillic ie becomes e", "", u"12"_qs, u"е5"_qs, u"12e5"_qs, 12e5);
    row("capital Cyrillic IE becomes E", "", u"3"_qs, u"Е2"_qs, u"3E2"_qs, 300);
    row("a second exponent is told", "", u"1e5"_qs, u"е"_qs, u"1e5"_qs, 1e5, u"порядок"_qs);
    // The slash is refused but the 3 after it is still taken: typing "1/3" gives "13" with value
    // 13, and the slash's reason is still in the description at the end.
    row("a slash is told, and stays told while typing goes on", "", none, u"1/3"_qs, u"13"_qs, 13,
        u"«/» не часть числа"_qs);
    // A lone minus is accepted and reads as 0 rather than being refused.
    row("lone sign reads as zero", "", none, u"-"_qs, u"-"_qs, 0);
    row("a sign after digits is told", "", u"12"_qs, u"-"_qs, u"12"_qs, 12, u"знак ставится в начале"_qs);
    row("an exponent sign", "", u"12e"_qs, u"-3"_qs, u"12e-3"_qs, 0.012);
    row("an exponent before digits is told", "", u"-"_qs, u"e"_qs, u"-"_qs, 0, u"порядок «e»"_qs);
    row("signed number", "", none, u"-7"_qs, u"-7"_qs, -7);
    // The blank is kept as a group mark, so "1", a blank and "0" read as 10.
    row("a blank then a digit: one group", "", u"1"_qs, u" 0"_qs, u"1 0"_qs, 10);
    row("grouped number typed", "", none, u"1 000.5"_qs, Localised("1 000.5"), 1000.5);
    row("a second blank is told", "", u"1 "_qs, u" "_qs, u"1 "_qs, 1, u"Пробел не принят"_qs);
    row("a blank after the sign is told", "", u"-"_qs, u" "_qs, u"-"_qs, 0, u"Пробел"_qs);
    row("a second separator is told", "", Localised("1.5"), u"."_qs, Localised("1.5"), 1.5,
        u"уже есть десятичный знак"_qs);
    // The rows from here on hold only in the named locale; fieldKeys skips them elsewhere.
    row("comma typed as the separator", "ru", none, u"1 000,5"_qs, u"1 000,5"_qs, 1000.5);
    row("comma after the exponent is told", "ru", u"1e5"_qs, u","_qs, u"1e5"_qs, 1e5, u"порядка"_qs);
    row("comma is the decimal point", "C", none, u"1,5"_qs, u"1.5"_qs, 1.5);
    row("grouped with commas", "en", none, u"1,000.5"_qs, u"1,000.5"_qs, 1000.5);
    // In en the comma after 1 is accepted as a group mark, the value stays 1 and nothing is
    // refused; the check after ExpectRefusal expects the explanation for this row.
    row("a comma on its way to a group", "en", u"1"_qs, u","_qs, u"1,"_qs, 1);
    row("a second comma is told", "en", u"1,"_qs, u","_qs, u"1,"_qs, 1, u"группы цифр"_qs);
}

// Rows for another locale are skipped. An empty before selects the whole text so the first key
// replaces it; otherwise the cursor is set after before without a selection, so the keys are
// appended.
void TestCategoryPage::fieldKeys()
{
    QFETCH(QString, locales);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(double, value);
    QFETCH(QString, refusal);
    if (!locales.isEmpty() && locales != RunningLocale())
        QSKIP("another locale's row");
    QLineEdit *edit = page->Edit();
    if (before.isEmpty()) {
        edit->selectAll();
    } else {
        edit->clear(); // so that the text set is read, whatever was stored
        edit->setText(before);
        edit->end(false);
    }
    Type(keys);
    QCOMPARE(edit->text(), after);
    QCOMPARE(LastInput(), value);
    ExpectRefusal(!refusal.isEmpty(), refusal);
    // A comma taken as a group mark says so, lest it was meant as the decimal sign.
    if (refusal.isEmpty() && keys.endsWith(u',') && RunningLocale() == u"en"_qs)
        QVERIFY2(edit->accessibleDescription().contains(u"«,» разделяет группы цифр; десятичный знак — «.»"_qs),
                 qPrintable(edit->accessibleDescription()));
}

// A grouped number typed key by key reads at every step as the digits it
// shows, with no message; taking its last group away keeps the rest.
void TestCategoryPage::groupedNumberKeyByKey()
{
    // Starts from a selected "0" and types the thirteen characters one at a time. values[i] is the
    // reading after character i, so it repeats at each blank and at the decimal separator: 12
    // after "12 ", and 12345678 after "12 345 678" plus the separator. The size check keeps the
    // table and the text in step.
    QLineEdit *edit = page->Edit();
    edit->setText(u"0"_qs);
    edit->selectAll();
    const QString typed = Localised("12 345 678.25");
    const double values[] = {1,      12,      12,       123,      1234,       12345,      12345,
                             123456, 1234567, 12345678, 12345678, 12345678.2, 12345678.25};
    QCOMPARE(qsizetype(std::size(values)), typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        Type(QString(typed[i]));
        QCOMPARE(LastInput(), values[i]);
    }
    QCOMPARE(edit->text(), typed);
    // Seven backspaces take off " 678.25", the blank, three digits, the separator and two digits,
    // which leaves "12 345" reading as 12345.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), u"12 345"_qs);
    QCOMPARE(LastInput(), 12345.0);
    QVERIFY(messages->Shown.isEmpty());
    QVERIFY(sounds->Beeps.isEmpty());
}

void TestCategoryPage::tooLargeResetsToZero()
{
    // Sets the whole text at once instead of typing it. 1e400 is beyond the range of a double, so
    // the test expects one message, a selected "0" and an input of 0.
    page->Edit()->setText(u"1e400"_qs);
    QCOMPARE(messages->Shown.size(), 1);
    QCOMPARE(messages->Shown[0].Text, u"Число слишком велико"_qs);
    QCOMPARE(page->Edit()->text(), u"0"_qs);
    QCOMPARE(page->Edit()->selectedText(), u"0"_qs);
    QCOMPARE(LastInput(), 0.0);
    // Any other text that is no number is named as such.
    page->Edit()->setText(u"1/3"_qs);
    QCOMPARE(messages->Shown.size(), 2);
    QCOMPARE(messages->Shown[1].Text, u"«1/3» — не число"_qs);
    QCOMPARE(page->Edit()->text(), u"0"_qs);
    // Emptied: back to "0" without a message.
    page->Edit()->setText(u"5"_qs);
    // Emptying the field puts a "0" back without a message, so the count stays at 2.
    page->Edit()->clear();
    QCOMPARE(page->Edit()->text(), u"0"_qs);
    QCOMPARE(messages->Shown.size(), 2);
    QCOMPARE(LastInput(), 0.0);
}

// The paste keys do what the paste item does, and tell when there is no
// number to paste; Ctrl+A selects the text, Ctrl+X cuts it.
void TestCategoryPage::clipboardAndSelectionKeys()
{
    QLineEdit *edit = page->Edit();
    QClipboard *clipboard = QGuiApplication::clipboard();
    edit->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } pasteKeys[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    // Ctrl+V and Shift+Insert each go through the same steps.
    for (const auto &paste : pasteKeys) {
        edit->setText(u"7"_qs);
        // The clipboard number has an underscore group mark and a trailing newline; the pasted
        // text is expected to replace "7" with 1234.5, without either of them.
        clipboard->setText(Localised("1_234.5\n"));
        QTest::keyClick(edit, paste.key, paste.modifiers);
        QCOMPARE(edit->text(), Localised("1234.5"));
        QCOMPARE(LastInput(), 1234.5);
        ExpectRefusal(false, QString());

        // When the clipboard holds no number, the field keeps 1234.5 and the clipboard text is
        // named in the refusal.
        clipboard->setText(u"1/3"_qs);
        QTest::keyClick(edit, paste.key, paste.modifiers);
        QCOMPARE(edit->text(), Localised("1234.5"));
        ExpectRefusal(true, u"В буфере обмена не число: «1/3»"_qs);
        // ExpectRefusal counts beeps exactly, so they are cleared before the second key's round.
        sounds->Beeps.clear();
    }

    // Moves the cursor to the end and clears the selection, so the Ctrl+A that follows is what
    // shows a selection.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), Localised("1234.5"));
    QCOMPARE(edit->text(), u"0"_qs); // emptied, so a selected "0"
    QCOMPARE(LastInput(), 0.0);
    QVERIFY(messages->Shown.isEmpty());
}

void TestCategoryPage::pasteMenuOnlyForNumbers_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("menu");
    // The menu is expected whenever the clipboard holds a number, even with blanks around it;
    // words alone or blanks alone give none.
    QTest::newRow("number") << Localised("1_234.5") << true;
    QTest::newRow("number among blanks") << u" 12\n"_qs << true;
    QTest::newRow("words") << u"abc"_qs << false;
    QTest::newRow("blanks only") << u" \n"_qs << false;
}

void TestCategoryPage::pasteMenuOnlyForNumbers()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, menu);
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy wanted(page.get(), &CategoryPage::PasteMenuWanted);
    const QString before = page->Edit()->text();
    // A right-click at (5, 5) is expected to send one PasteMenuWanted at that point in global
    // coordinates; the menu key then sends a second one.
    QTest::mouseClick(page->Edit(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(wanted.size(), menu ? 1 : 0);
    if (menu)
        QCOMPARE(wanted[0][0].toPoint(), page->Edit()->mapToGlobal(QPoint(5, 5)));
    page->Edit()->setFocus();
    page->FieldMenuKey();
    QCOMPARE(wanted.size(), menu ? 2 : 0);
    QCOMPARE(page->Edit()->text(), before); // asking pastes nothing
}

void TestCategoryPage::pasteTakesNumbersOnly()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(Localised("1_234.5"));
    // Paste replaces the field's whole text with the clipboard number, with the group marks
    // dropped.
    page->Paste();
    QCOMPARE(page->Edit()->text(), Localised("1234.5"));
    QCOMPARE(LastInput(), 1234.5);
    clipboard->setText(u"12\n"_qs); // what the menu offers, it pastes
    page->Paste();
    QCOMPARE(page->Edit()->text(), u"12"_qs);
    // "1,5" is one and a half wherever a typed comma is the decimal sign, and
    // never a grouped fifteen.
    clipboard->setText(u"1,5"_qs);
    page->Paste();
    // Where the typed comma is the system's thousands mark, "1,5" is not taken at all and the
    // field keeps "12".
    const bool commaGroups = TypedSeparator(u',') == SystemSeparators().Thousands;
    if (commaGroups) {
        QCOMPARE(page->Edit()->text(), u"12"_qs);
    } else {
        QCOMPARE(page->Edit()->text(), Localised("1.5"));
        QCOMPARE(LastInput(), 1.5);
    }
    // Words are not pasted: the previous text stays, and no message is shown.
    clipboard->setText(u"abc"_qs);
    page->Paste();
    QCOMPARE(page->Edit()->text(), commaGroups ? u"12"_qs : Localised("1.5"));
    QVERIFY(messages->Shown.isEmpty());
}

void TestCategoryPage::listAsksForCopies()
{
    FormatSettings settings;
    settings.Sep = SystemSeparators();
    TemperatureState temperature;
    // Results are computed before the list is used, so row 3 has a caption and a non-empty result.
    page->Recompute(2, settings, temperature);
    QTreeView *list = page->List();
    const ResultModel *model = page->Model();
    QSignalSpy menus(page.get(), &CategoryPage::CopyMenuWanted);
    QSignalSpy copies(page.get(), &CategoryPage::CopyWanted);

    // Nothing selected: neither the menu nor a copy.
    list->setFocus();
    // With no row selected, Ctrl+C sends no CopyWanted.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.size(), 0);

    // A right-click selects the row under the mouse and asks for its menu.
    const int r = 3;
    const QRect row = list->visualRect(model->index(r, 0));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
    QCOMPARE(page->SelectedRow(), r);
    QCOMPARE(menus.size(), 1);
    // CopyMenuWanted carries the global position, then the row's caption, then its result.
    QCOMPARE(menus[0][0].toPoint(), list->viewport()->mapToGlobal(row.center()));
    QCOMPARE(menus[0][1].toString(), model->At(r).Caption);
    QCOMPARE(menus[0][2].toString(), model->At(r).Result);
    QVERIFY(!model->At(r).Result.isEmpty());

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies[0][0].toString(), model->At(r).Result);
}

void TestCategoryPage::menuKeyTakesTheRowWithTheFocusFrame()
{
    QTreeView *list = page->List();
    QSignalSpy menus(page.get(), &CategoryPage::CopyMenuWanted);
    list->setFocus();
    // Row 5 is made current, and then the selection is cleared, so the focus frame is on row 5
    // while SelectedRow is -1. ListMenuKey is expected to select that row and ask for its menu.
    list->setCurrentIndex(page->Model()->index(5, 0));
    list->clearSelection();
    QCOMPARE(page->SelectedRow(), -1);
    page->ListMenuKey();
    QCOMPARE(page->SelectedRow(), 5);
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0][1].toString(), page->Model()->At(5).Caption);
}

void TestCategoryPage::hintShowsWhatDoesNotFit()
{
    QLineEdit *edit = page->Edit();
    // The hint is read from the field's "hint" property after a mouse move over it. For "12" it
    // names the page's category; for forty nines it is the text itself, between a leading blank
    // and " |".
    edit->setText(u"12"_qs);
    QTest::mouseMove(edit, QPoint(10, 5));
    // The page's own category, with no window to say which is shown.
    const QString caption = QString::fromUtf8(CategoryCaptions[Index(Category::Money)]);
    QCOMPARE(edit->property("hint").toString(), u" значение “%1” для преобразования |"_qs.arg(caption));
    const QString wide(40, u'9');
    edit->setText(wide);
    QTest::mouseMove(edit, QPoint(12, 5));
    QCOMPARE(edit->property("hint").toString(), u' ' + wide + u" |"_qs);
}

int main(int argc, char **argv)
{
    // The application object exists before SystemMetrics runs and before init makes any page.
    TKovrApplication app(argc, argv);
    SystemMetrics();
    TestCategoryPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_categorypage.moc"
