// The search as a user drives it: the dialog, its scan and history, the
// results window and its jump to a unit, and the on-screen keyboard.
#include "core/catalogue/catalogue.h"
#include "core/text/helpers.h"
#include "kit/application.h"
#include "kit/keyboardstate.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/veskcursor.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/resultmodel.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>
#include <memory>

using namespace kovr;

namespace {

// Types each character as a key press carrying that text, Cyrillic included.
void Type(QWidget *target, const QString &keys)
{
    // Each character becomes its own press and release pair that carries it only as event text,
    // with Key_unknown as the key code, so no keyboard layout is needed to produce Cyrillic; "пуд"
    // gives three pairs, six events in all.
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

// Each test slot runs between init and cleanup, so it gets a new main window and search session.
// The fixture, inherited privately, supplies window, messages and the recording helpers.
class TestSearchWindows : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogLook();
    // Each _data slot feeds the test slot of the same name, which QTest then runs once per row
    // added here.
    void findButton_data();
    void findButton();
    void searchScansEveryPage();
    void closingDuringASearchIsRefused();
    void nothingFoundKeepsTheDialogAndTheResults();
    void historyKeepsTheNewerForm();
    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
    void enterSearches();
    void keysReachEveryButton();
    void resultRowsAndTheirLook();
    void clickingAHitShowsTheUnit();
    void enterOrSpaceOnAHitShowsTheUnit_data();
    void enterOrSpaceOnAHitShowsTheUnit();
    void resultsWindowComesAndGoes();
    void resultsOpenBesideTheMainWindow_data();
    void resultsOpenBesideTheMainWindow();
    void aNewSearchStartsAtTheTop();
    void helpOpensInFrontOfTheResults();
    void keyCaptions_data();
    void keyCaptions();
    void keyClicksType_data();
    void keyClicksType();
    void pressReleasedOutsideTypesNothing();
    void keyboardPlacesItselfByTheDialog();
    void everyControlHasAName();
    void ctrlFSearchesAndShowsTheResults();

private:
    // The dialog is owned by the calling test and is destroyed when that test's local pointer goes
    // out of scope, while the session it reports to lives on with the window.
    std::unique_ptr<TfrmFndDlg> OpenDialog();
    // findChild gives nullptr when no button has that object name, so a renamed button makes the
    // test crash at its first use rather than fail a comparison.
    QPushButton *Button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); }

    // Hits, Pattern, History, the results window and the keyboard all belong to the main window's
    // session, so they persist across several OpenDialog calls within one test;
    // historyKeepsTheNewerForm relies on this.
    SearchSession &Session() { return window->Search(); }

    // Built in init for each new window and reset in cleanup; because dialogs are local to test
    // functions, every dialog is gone before this source is.
    std::unique_ptr<ComboSearchSource> source;
    bool capsLock = false;
    // The lambda reads capsLock at call time, so a test that sets the flag before opening the
    // virtual keyboard controls which case the keyboard treats as active.
    ScopedCapsLock capsLockReader{[this] { return capsLock; }};
};

void TestSearchWindows::init()
{
    // A row that turned Caps Lock on must not carry it into the next test.
    capsLock = false;
    StartRecording();
    // Settings are loaded for the current work area before the window is built from them, so each
    // test starts from the same stored layout.
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    // The lambda maps a category to that page's combo box in the window opened just above; it
    // reads window when called, not when built.
    source = std::make_unique<ComboSearchSource>([this](Category k) { return ControlsOf(window.get(), k).Combo; });
}

void TestSearchWindows::cleanup()
{
    StopRecording();
    source.reset();
}

std::unique_ptr<TfrmFndDlg> TestSearchWindows::OpenDialog()
{
    // The dialog gets the main window's frame geometry at construction, so any move of the main
    // window must happen before this call to affect where the dialog lands.
    auto dialog = std::make_unique<TfrmFndDlg>(window->frameGeometry(), *source, Session(), window.get());
    // Shown without exec, so a click on Find runs the whole scan before the click returns and the
    // test can check the outcome directly.
    dialog->show();
    return dialog;
}

void TestSearchWindows::dialogLook()
{
    // The main window is moved first because the dialog takes its position from the window's
    // geometry only when it is created.
    window->move(300, 40);
    auto dialog = OpenDialog();
    QCOMPARE(dialog->Caption()->Text(), u"Найти указанный текст."_qs);
    QCOMPARE(dialog->findChild<QLabel *>(u"lblFind"_qs)->text(), u"Введите текст для поиска:"_qs);
    QCOMPARE(Button(dialog.get(), "btnFind")->text(), u"Найти"_qs);
    QCOMPARE(Button(dialog.get(), "btnFind")->toolTip(), u" нажмите здесь, чтобы начать поиск "_qs);
    QCOMPARE(Button(dialog.get(), "btnClose")->text(), u"Закрыть"_qs);
    QCOMPARE(dialog->findChild<QToolButton *>(u"btnVirtual"_qs)->toolTip(), u" виртуальная клавиатура "_qs);
    QVERIFY(dialog->Gauge()->isHidden());
    // The same maximum that searchScansEveryPage counts the gauge steps against.
    QCOMPARE(dialog->Gauge()->maximum(), 2073);
    // Each of the three areas gets its own cursor slot: the dialog, the find box and the gauge.
    QCOMPARE(CursorSlotOf(dialog.get()), CursorSlot::Arrow3D);
    QCOMPARE(CursorSlotOf(dialog->FindBox()), CursorSlot::Hand3D);
    QCOMPARE(CursorSlotOf(dialog->Gauge()), CursorSlot::Busy3D);
    // Right edges aligned with the main window, tops equal.
    QCOMPARE(dialog->frameGeometry().right(), window->frameGeometry().right());
    QCOMPARE(dialog->y(), window->frameGeometry().top());
    // A text wider than the box shows whole in its hint.
    dialog->FindBox()->setEditText(u"метр"_qs);
    QVERIFY(dialog->FindBox()->toolTip().isEmpty());
    // Forty copies of one wide letter overflow the box, so the hint shows the whole text with one
    // blank padded on each side.
    const QString wide = QString(40, u'ш');
    dialog->FindBox()->setEditText(wide);
    QCOMPARE(dialog->FindBox()->toolTip(), u" "_qs + wide + u" "_qs);
    // The help button tells the rule.
    dialog->findChild<QToolButton *>(u"btnHelp"_qs)->click();
    QCOMPARE(messages->Shown.last().Text,
             u" Текст для поиска не может быть пустым и \r должен содержать более одного символа."_qs);
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Info);
}

void TestSearchWindows::findButton_data()
{
    // Together the rows show the rule: one letter or blanks alone keep Find disabled, and a blank
    // next to a letter is enough to enable it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one letter") << u"м"_qs << false;
    QTest::newRow("two blanks") << u"  "_qs << false;
    QTest::newRow("blank and letter") << u" м"_qs << true;
    QTest::newRow("word") << u"пуд"_qs << true;
}

void TestSearchWindows::findButton()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    auto dialog = OpenDialog();
    // Typing through the line edit runs the combo box's own edit handling, as for a user, instead
    // of setting the text directly.
    Type(dialog->FindBox()->lineEdit(), typed);
    QCOMPARE(dialog->FindBox()->currentText(), typed);
    QPushButton *find = Button(dialog.get(), "btnFind");
    QCOMPARE(find->isEnabled(), enabled);
    // A disabled button offers nothing to click, so those rows end here.
    if (!enabled)
        return;
    find->click();
    QVERIFY(dialog->SearchFound());
    QCOMPARE(Session().Pattern, typed); // blanks kept, nothing trimmed
    // Only the hit is lowercased; every typed row is already lowercase, so this checks a
    // case-insensitive match, leading blank included for the " м" row.
    for (const SearchHit &hit : Session().Hits)
        QVERIFY2(hit.Text.toLower().contains(typed), qPrintable(hit.Text));
}

void TestSearchWindows::searchScansEveryPage()
{
    auto dialog = OpenDialog();
    // The capital letter here shows the search matches case-insensitively; the stored pattern is
    // checked lowercased below.
    dialog->FindBox()->setEditText(u"Метр"_qs);
    QList<int> values;
    bool busyLook = false;
    // The lambda runs inside the click, during the scan, so it can sample the busy state at the
    // first step, when the value is 1.
    connect(dialog->Gauge(), &QProgressBar::valueChanged, this, [&](int v) {
        values << v;
        if (v == 1)
            busyLook = dialog->Busy() && dialog->Gauge()->isVisible() && !dialog->FindBox()->isEnabled() &&
                       !Button(dialog.get(), "btnFind")->isVisible() &&
                       !Button(dialog.get(), "btnClose")->isVisible() &&
                       CursorSlotOf(dialog.get()) == CursorSlot::Busy3D;
    });
    Button(dialog.get(), "btnFind")->click();
    QVERIFY(busyLook);
    // Once per row, up to exactly the maximum, then back to 0.
    QCOMPARE(values.size(), 2073 + 1);
    QCOMPARE(values[2072], 2073);
    QCOMPARE(values.last(), 0);
    QVERIFY(dialog->SearchFound());
    // A successful search hides the dialog.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Session().Pattern, u"метр"_qs);
    // In category order, rows in page order, every text holding the piece, page 5 included.
    int last = -1;
    QSet<int> pages;
    for (const SearchHit &hit : Session().Hits) {
        const UnitRef ref = UnitRef::Unpack(hit.Ref);
        // Category times 10000 plus row gives a single key that must rise strictly; for example,
        // category 3 row 12 gives 30012, and must exceed every earlier key. This assumes fewer
        // than 10000 rows on a page.
        QVERIFY(int(ref.Category) * 10000 + ref.Row > last);
        last = int(ref.Category) * 10000 + ref.Row;
        // The packed reference must point at the exact combo row whose text was reported.
        QCOMPARE(ControlsOf(window.get(), ref.Page()).Combo->itemText(ref.Row), hit.Text);
        QVERIFY2(hit.Text.toLower().contains(u"метр"_qs), qPrintable(hit.Text));
        // QSet stores the category as an int, and the check below compares it against Index(k).
        pages << ref.Category;
    }
    for (const Category k : {Category::Size, Category::SizeD, Category::Area, Category::Bulk, Category::Speed})
        QVERIFY(pages.contains(Index(k)));
    // And none missed.
    int holding = 0;
    for (const Category k : AllCategories)
        for (int row = 0; row < ControlsOf(window.get(), k).Combo->count(); ++row)
            holding += ControlsOf(window.get(), k).Combo->itemText(row).toLower().contains(u"метр"_qs);
    QCOMPARE(int(Session().Hits.size()), holding);
    // A search that finds something posts no message.
    QVERIFY(messages->Shown.isEmpty());
}

void TestSearchWindows::closingDuringASearchIsRefused()
{
    auto dialog = OpenDialog();
    dialog->FindBox()->setEditText(u"пуд"_qs);
    struct Way {
        const char *name;
        std::function<void()> attempt;
    };
    // Three routes to closing; each one is tried once, in this order, while the scan is running.
    const Way ways[] = {
        {"close()", [&] { dialog->close(); }},
        {"Escape", [&] { QTest::keyClick(dialog->FindBox()->lineEdit(), Qt::Key_Escape); }},
        {"close box", [&] { dialog->Caption()->CloseButton()->click(); }},
    };
    int attempts = 0;
    connect(dialog->Gauge(), &QProgressBar::valueChanged, this, [&](int v) {
        // The three gauge values match the three entries of ways, and attempts chooses the next
        // route each time one of them is reached.
        if (v == 300 || v == 900 || v == 1500) {
            ways[attempts].attempt();
            // The dialog must still be visible right after each attempt; the route's name labels
            // any failure.
            QVERIFY2(dialog->isVisible(), ways[attempts].name);
            ++attempts;
        }
    });
    Button(dialog.get(), "btnFind")->click();
    QCOMPARE(attempts, 3);
    // Each refused attempt posts exactly one warning.
    QCOMPARE(messages->Shown.size(), 3);
    for (const MessageRequest &r : messages->Shown) {
        QCOMPARE(r.Text, u"Завершение игнорируется"_qs);
        QCOMPARE(r.Kind, MsgKind::Warning);
    }
    // The scan ran to its end all the same.
    QVERIFY(dialog->SearchFound());
    QVERIFY(!Session().Hits.empty());
}

void TestSearchWindows::nothingFoundKeepsTheDialogAndTheResults()
{
    // One hit is filled in beforehand, so the test can show that a failed search leaves earlier
    // results untouched.
    Session().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    // A snapshot of the rows, compared after the failed search.
    const std::vector<ResultRow> before = Session().ResultsWindow()->Rows();
    auto dialog = OpenDialog();
    dialog->FindBox()->setEditText(u"жжжж"_qs);
    Button(dialog.get(), "btnFind")->click();
    QVERIFY(!dialog->SearchFound());
    // On nothing found the dialog stays up, keeps the text and enables its controls again for
    // another try.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->FindBox()->currentText(), u"жжжж"_qs);
    QVERIFY(dialog->FindBox()->isEnabled() && Button(dialog.get(), "btnFind")->isVisible());
    QCOMPARE(messages->Shown.size(), 1);
    const MessageRequest &r = messages->Shown.first();
    QCOMPARE(r.Text, u"Указанный текст не найден"_qs);
    QCOMPARE(r.Kind, MsgKind::Info);
    const QRect owner = window->frameGeometry();
    QVERIFY(r.HasOwnerRect);
    // The message is placed by the main window: its owner rectangle equals the window's frame
    // geometry.
    QCOMPARE(QRect(r.OwnerLeft, r.OwnerTop, r.OwnerWidth, r.OwnerHeight), owner);
    QVERIFY(Session().ResultsWindow()->Rows() == before);
    // A failed search still enters the history.
    QCOMPARE(Session().History, QStringList{u"жжжж"_qs});
}

void TestSearchWindows::historyKeepsTheNewerForm()
{
    // Each search runs in a new dialog over the same session; "литр" matches "Литр" when case is
    // ignored, so it replaces the older form and moves to the front, giving [литр, пуд].
    for (const QString &text : {u"Литр"_qs, u"пуд"_qs, u"литр"_qs}) {
        auto dialog = OpenDialog();
        dialog->FindBox()->setEditText(text);
        Button(dialog.get(), "btnFind")->click();
        QVERIFY(dialog->SearchFound());
    }
    QCOMPARE(Session().History, (QStringList{u"литр"_qs, u"пуд"_qs}));
    // The next opening lists them and shows the newest.
    auto dialog = OpenDialog();
    // The next dialog lists both history entries and shows the newest as its current text.
    QCOMPARE(dialog->FindBox()->count(), 2);
    QCOMPARE(dialog->FindBox()->itemText(1), u"пуд"_qs);
    QCOMPARE(dialog->FindBox()->currentText(), u"литр"_qs);
    QVERIFY(Button(dialog.get(), "btnFind")->isEnabled());
}

void TestSearchWindows::typedTextStaysAsTyped_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("typed");
    // The first two rows differ from the history entry in case only; the third is a prefix of it,
    // so it must be neither completed nor merged.
    QTest::newRow("small after capital") << u"Лтр"_qs << u"лтр"_qs;
    QTest::newRow("capital after small") << u"литр"_qs << u"Литр"_qs;
    QTest::newRow("prefix of an earlier text") << u"Литраж"_qs << u"литр"_qs;
}

// Typed as a user types, key by key, over the newest earlier text; neither
// the box nor the history takes an earlier text that differs in case only.
void TestSearchWindows::typedTextStaysAsTyped()
{
    QFETCH(QString, earlier);
    QFETCH(QString, typed);
    // The history is preset, so the box opens showing earlier as its newest text.
    Session().History = QStringList{earlier, u"пуд"_qs};
    auto dialog = OpenDialog();
    dialog->activateWindow();
    // Waiting for activation makes focus and the Tab below behave as they do for a real user.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit *box = dialog->FindBox()->lineEdit();
    box->setFocus();
    // Selecting everything first makes the typed keys replace the shown history text.
    box->selectAll();
    Type(box, typed);
    // The box holds exactly the typed keys, with nothing completed from history.
    QCOMPARE(box->text(), typed);
    // The box keeps the text when the focus leaves it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!dialog->FindBox()->hasFocus());
    QCOMPARE(dialog->FindBox()->currentText(), typed);
    Button(dialog.get(), "btnFind")->click();
    QCOMPARE(dialog->FindBox()->currentText(), typed);
    QCOMPARE(Session().History.first(), typed);
    // A case-only match replaces the earlier entry, giving 2; otherwise the new text is added,
    // giving 3; for example, "литр" after "Литраж" gives 3.
    QCOMPARE(Session().History.size(), typed.compare(earlier, Qt::CaseInsensitive) == 0 ? 2 : 3);
}

void TestSearchWindows::enterSearches()
{
    auto dialog = OpenDialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit *box = dialog->FindBox()->lineEdit();
    box->setFocus();
    // One letter cannot be searched for: Enter says what a text must be.
    Type(box, u"п"_qs);
    // Messages are counted beforehand, so the check asks for exactly one new message.
    const qsizetype told = messages->Shown.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages->Shown.size(), told + 1);
    QVERIFY(messages->Shown.last().Text.contains(u"более одного символа"_qs));
    // The refused search produced no hits and left the dialog open.
    QVERIFY(Session().Hits.empty() && dialog->isVisible());
    // Keys reach the box through the selector, which holds the focus.
    Type(box, u"уд"_qs);
    QCOMPARE(QApplication::focusWidget(), dialog->FindBox());
    // F1 opens About wherever the focus is.
    AboutCounter about;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(about.Calls, 1);
    // The first Enter searches, and what it found closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Session().Hits.empty());
    QVERIFY(dialog->SearchFound());
    // A search that finds something hides the dialog right away.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Session().History.first(), u"пуд"_qs);
}

// Tab reaches every button of the dialog, the two small ones too, and each
// shows that it has the focus; Alt+Space opens the system menu.
void TestSearchWindows::keysReachEveryButton()
{
    auto dialog = OpenDialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->FindBox()->setEditText(u"пуд"_qs);
    // The path starts from the find box, with the text "пуд" so Find is enabled and can take the
    // focus.
    dialog->FindBox()->setFocus(Qt::TabFocusReason);
    struct Step {
        Qt::Key key;
        const char *focus;
    };
    // Tab goes through the four buttons and wraps back to cmbFind; Backtab then retraces the same
    // path in reverse.
    const Step path[] = {
        {Qt::Key_Tab, "btnFind"},     {Qt::Key_Tab, "btnClose"},     {Qt::Key_Tab, "btnHelp"},
        {Qt::Key_Tab, "btnVirtual"},  {Qt::Key_Tab, "cmbFind"},      {Qt::Key_Backtab, "btnVirtual"},
        {Qt::Key_Backtab, "btnHelp"}, {Qt::Key_Backtab, "btnClose"},
    };
    for (const Step &step : path) {
        QTest::keyClick(QApplication::focusWidget(), step.key,
                        step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(step.focus));
    }
    for (const char *name : {"btnHelp", "btnVirtual"}) {
        auto *button = dialog->findChild<QToolButton *>(QString::fromLatin1(name));
        button->setFocus(Qt::TabFocusReason);
        // Grabbing the button with focus and again after the focus has moved away shows whether
        // focus changes the button's look; identical images fail.
        const QImage focused = button->grab().toImage();
        dialog->FindBox()->setFocus(Qt::TabFocusReason);
        QVERIFY2(button->grab().toImage() != focused, name);
    }
    // Space presses them as a click does.
    auto *help = dialog->findChild<QToolButton *>(u"btnHelp"_qs);
    help->setFocus(Qt::TabFocusReason);
    const qsizetype told = messages->Shown.size();
    // Space on a focused tool button must act as a click, here posting the Info help message.
    QTest::keyClick(help, Qt::Key_Space);
    QCOMPARE(messages->Shown.size(), told + 1);
    QCOMPARE(messages->Shown.last().Kind, MsgKind::Info);
    auto *virtualKeys = dialog->findChild<QToolButton *>(u"btnVirtual"_qs);
    virtualKeys->setFocus(Qt::TabFocusReason);
    QVERIFY(!Session().Keyboard()->IsOpen());
    QTest::keyClick(virtualKeys, Qt::Key_Space);
    // Polled with QTRY, since the keyboard may open only after the event loop has run.
    QTRY_VERIFY(Session().Keyboard()->IsOpen());
    Session().Keyboard()->close();

    // The dialog is activated again after the keyboard closes, so the Alt+Space below is delivered
    // to it.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->FindBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->FindBox()->lineEdit(), Qt::Key_Space, Qt::AltModifier);
    // The dialog's own system menu becomes the active popup.
    QCOMPARE(QApplication::activePopupWidget(), dialog->SystemMenu());
    // The text is unchanged, proving that the Space of Alt+Space was not typed into the box.
    QCOMPARE(dialog->FindBox()->currentText(), u"пуд"_qs); // no blank typed
    dialog->SystemMenu()->close();
}

void TestSearchWindows::resultRowsAndTheirLook()
{
    // Hits on three pages: three headings, each followed by its hits.
    Session().ResultsWindow()->Fill({{u"Гран"_qs, UnitRef::Of(Category::Mass0, 0).Pack()},
                                     {u"Скрупул"_qs, UnitRef::Of(Category::Mass0, 1).Pack()},
                                     {u"Десть"_qs, UnitRef::Of(Category::Paper, 1).Pack()},
                                     {u"Пуд"_qs, UnitRef::Of(Category::Bulk, 3).Pack()}});
    QVERIFY(Session().ResultsWindow()->isVisible());
    QCOMPARE(Session().ResultsWindow()->Caption()->Text(), u"Результат поиска"_qs);
    QAbstractItemModel *model = Session().ResultsWindow()->ListView()->model();
    // Four hits on three pages give three headings plus four hits: heading at 0, hits at 1–2,
    // heading at 3, hit at 4, heading at 5, hit at 6.
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(model->index(0, 0).data().toString(), u"Масса (вес)    Аптекарские и Тройские"_qs);
    QCOMPARE(model->index(3, 0).data().toString(), u"Меры счёта ^бумаги"_qs);
    QCOMPARE(model->index(4, 0).data().toString(), u"        Десть"_qs);
    // Headings carry OverflowMarker in UserRole.
    QCOMPARE(model->index(0, 0).data(Qt::UserRole).toInt(), OverflowMarker);
    // Headings purple in the list's bold font, hits blue "Times New Roman" 11 points.
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(128, 0, 128));
    QVERIFY(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    const QFont hit = model->index(1, 0).data(Qt::FontRole).value<QFont>();
    QCOMPARE(hit.family(), u"Times New Roman"_qs);
    QCOMPARE(hit.pointSize(), 11);
    // The hit font remains not bold even after its unset properties are filled from the list's
    // font.
    QVERIFY(!hit.resolve(Session().ResultsWindow()->ListView()->font()).bold());
    QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    // Stripes follow the switch, headings counted.
    bool striped = false;
    // A separate results window with a no-op jump callback and a stripe switch read through a
    // lambda, so flipping striped changes the rows without a new Fill.
    TfrmFndRslt own([](int32_t) {}, [&striped] { return striped; });
    own.Fill(
        {{u"Гран"_qs, UnitRef::Of(Category::Mass0, 0).Pack()}, {u"Десть"_qs, UnitRef::Of(Category::Paper, 1).Pack()}});
    QAbstractItemModel *ownModel = own.ListView()->model();
    for (bool on : {false, true}) {
        striped = on;
        for (int row = 0; row < ownModel->rowCount(); ++row)
            QCOMPARE(ownModel->index(row, 0).data(Qt::BackgroundRole).isValid(), on && row % 2 == 1);
    }
    // The main window's results window follows the window's setting: on by default.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, 0).data(Qt::BackgroundRole).isValid(), row % 2 == 1);
    // The help button says what to do.
    Session().ResultsWindow()->findChild<QToolButton *>(u"btnHelp"_qs)->click();
    QCOMPARE(messages->Shown.last().Text,
             u"Для перехода на найденную единицу измерения\rнеобходим клик мышкой на ней"_qs);
}

void TestSearchWindows::clickingAHitShowsTheUnit()
{
    // Starting on the Time page makes a switch to Bulk visible.
    window->SelectCategory(Category::Time);
    Session().ResultsWindow()->Fill({{u"Ведро"_qs, UnitRef::Of(Category::Bulk, 428).Pack()}});
    QTreeView *list = Session().ResultsWindow()->ListView();
    // The heading does nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(CurrentCategory(window.get()), Category::Time);
    // Recorded so the test can show that the jump leaves the Time page's source unit alone.
    const int timeSource = ControlsOf(window.get(), Category::Time).Combo->currentIndex();
    // The hit switches the page, makes it the source unit and recomputes.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(CurrentCategory(window.get()), Category::Bulk);
    QCOMPARE(window->CategorySelector()->currentIndex(), Index(Category::Bulk));
    QCOMPARE(ControlsOf(window.get(), Category::Bulk).Combo->currentIndex(), 428);
    // Once it is the source, the unit's own row shows 1 after the recomputation.
    QCOMPARE(ControlsOf(window.get(), Category::Bulk).Model->At(428).Result, u"1"_qs);
    QCOMPARE(ControlsOf(window.get(), Category::Time).Combo->currentIndex(), timeSource);
    // The results window stays open, so other hits can still be tried.
    QVERIFY(Session().ResultsWindow()->isVisible());
}

void TestSearchWindows::enterOrSpaceOnAHitShowsTheUnit_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestSearchWindows::enterOrSpaceOnAHitShowsTheUnit()
{
    QFETCH(int, key);
    // A real keypad Enter arrives with KeypadModifier, so the row for it sends that modifier too.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    window->SelectCategory(Category::Time);
    Session().ResultsWindow()->Fill({{u"Ведро"_qs, UnitRef::Of(Category::Bulk, 428).Pack()}});
    QTreeView *list = Session().ResultsWindow()->ListView();
    list->setFocus();
    // Down from nowhere reaches the heading: the key there does nothing.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(CurrentCategory(window.get()), Category::Time);
    // The hit, made current by the arrow, is shown as a click would show it.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(CurrentCategory(window.get()), Category::Bulk);
    QCOMPARE(ControlsOf(window.get(), Category::Bulk).Combo->currentIndex(), 428);
    QCOMPARE(ControlsOf(window.get(), Category::Bulk).Model->At(428).Result, u"1"_qs);
    QVERIFY(Session().ResultsWindow()->isVisible());
    // The focus stays in the list, so the next Down reaches another hit.
    QCOMPARE(Session().ResultsWindow()->focusWidget(), list); // the next hit is a key away
}

void TestSearchWindows::resultsWindowComesAndGoes()
{
    // The session creates the results window before any search and keeps it hidden.
    QVERIFY(Session().ResultsWindow() && !Session().ResultsWindow()->isVisible());
    QVERIFY(Session().ResultsWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    Session().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    // Set after Fill, so the later Fill can be checked for keeping the geometry.
    Session().ResultsWindow()->setGeometry(200, 150, 500, 400);
    // Enter in the list closes nothing.
    QTest::keyClick(Session().ResultsWindow()->ListView(), Qt::Key_Return);
    QVERIFY(Session().ResultsWindow()->isVisible());
    // Escape hides the window; it is not destroyed and can be filled again.
    QTest::keyClick(Session().ResultsWindow()->ListView(), Qt::Key_Escape);
    QVERIFY(!Session().ResultsWindow()->isVisible());
    Session().ResultsWindow()->Fill({{u"Ведро"_qs, UnitRef::Of(Category::Bulk, 428).Pack()}});
    // A refill shows the window again at the place it had before it was hidden.
    QCOMPARE(Session().ResultsWindow()->geometry(), QRect(200, 150, 500, 400));
    Button(Session().ResultsWindow(), "btnClose")->click();
    QVERIFY(!Session().ResultsWindow()->isVisible());
    // ShowResults shows the window again without refilling it.
    Session().ShowResults();
    Session().ResultsWindow()->Caption()->CloseButton()->click();
    QVERIFY(!Session().ResultsWindow()->isVisible());
    // Closing the main window hides it.
    Session().ShowResults();
    window->close();
    QVERIFY(!Session().ResultsWindow()->isVisible());
}

void TestSearchWindows::resultsOpenBesideTheMainWindow_data()
{
    QTest::addColumn<bool>("atTheRight"); // the main window stands at the screen's right edge
    QTest::newRow("room on the right") << false;
    QTest::newRow("room on the left") << true;
}

// The first showing is beside the main window, on its screen, whole on the
// work area; later showings keep the place the user gave the window.
void TestSearchWindows::resultsOpenBesideTheMainWindow()
{
    QFETCH(bool, atTheRight);
    TfrmFndRslt *results = Session().ResultsWindow();
    const WorkArea area = WorkAreaOf(window.get());
    // Shrinking to the minimum size gives both windows the best chance of fitting side by side.
    window->resize(window->minimumSize());
    if (area.Width < window->frameGeometry().width() + results->frameGeometry().width())
        QSKIP("the screen is too narrow for two windows side by side");
    // For example, a work area at left 0 and width 1920 with a 600-pixel window gives 1320 when it
    // stands at the right, and 0 otherwise.
    const int left = atTheRight ? area.Left + area.Width - window->frameGeometry().width() : area.Left;
    window->move(left, area.Top + 40);
    const QRect main = window->frameGeometry();
    results->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    // The window is shown by Fill, its first showing in this test, so it is placed beside the main
    // window.
    const QRect shown = results->frameGeometry();
    QCOMPARE(shown.top(), main.top());
    if (atTheRight)
        QCOMPARE(shown.right() + 1, main.left());
    else
        QCOMPARE(shown.left(), main.right() + 1);
    QVERIFY(QRect(area.Left, area.Top, area.Width, area.Height).contains(shown));
    QCOMPARE(QGuiApplication::screenAt(shown.center()), window->screen());
    // The user's move is kept through a close and the next Fill.
    results->move(area.Left + 5, area.Top + 5);
    results->close();
    results->Fill({{u"Ведро"_qs, UnitRef::Of(Category::Bulk, 428).Pack()}});
    QCOMPARE(results->pos(), QPoint(area.Left + 5, area.Top + 5));
}

void TestSearchWindows::aNewSearchStartsAtTheTop()
{
    std::vector<SearchHit> many;
    // 200 hits on one page give one heading and 200 hits, enough rows to scroll.
    for (int row = 0; row < 200; ++row)
        many.push_back({u"Единица %1"_qs.arg(row), UnitRef::Of(Category::Bulk, row).Pack()});
    TfrmFndRslt *results = Session().ResultsWindow();
    results->Fill(many);
    QTreeView *list = results->ListView();
    // Letting the event loop run once gives the view its layout and scroll range before it
    // scrolls.
    QTest::qWait(0);
    list->scrollToBottom();
    QVERIFY(list->verticalScrollBar()->value() > 0);
    // The second fill differs in its first text from the first fill.
    many.front().Text = u"Другая единица"_qs;
    results->Fill(many);
    QTest::qWait(0);
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    // The row at the top-left of the viewport is the heading, row 0.
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
}

// The results window stays on top; its message is a dialog transient for it,
// so a window manager keeps the message in front of it.
void TestSearchWindows::helpOpensInFrontOfTheResults()
{
    Session().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    Session().ResultsWindow()->findChild<QToolButton *>(u"btnHelp"_qs)->click();
    // The recorded help message names the results window as its source.
    QCOMPARE(messages->Shown.last().From, Session().ResultsWindow());
    // The real message window, closed as soon as it is up.
    messages.reset();
    bool seen = false;
    Qt::WindowType type = Qt::Widget;
    QWindow *transientFor = nullptr;
    // A zero timer fires from inside the message's modal loop, so it can inspect the message and
    // close it; without it the click below would not return.
    QTimer::singleShot(0, [&] {
        QWidget *message = QApplication::activeModalWidget();
        // Only a window with this object name counts as the message.
        seen = message && message->objectName() == u"frmVeskMsg"_qs;
        if (seen) {
            type = message->windowType();
            transientFor = message->windowHandle()->transientParent();
        }
        if (message)
            message->close();
    });
    Session().ResultsWindow()->findChild<QToolButton *>(u"btnHelp"_qs)->click();
    // A recorder is in place again for the rest of the test.
    messages = std::make_unique<RecordingMessages>();
    QVERIFY(seen);
    QCOMPARE(type, Qt::Dialog);
    QCOMPARE(transientFor, Session().ResultsWindow()->windowHandle());
}

void TestSearchWindows::keyCaptions_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("caps");
    // Shift and Caps Lock each flip letter case, so both together give small letters again; the
    // signs depend on Shift alone.
    QTest::addColumn<QString>("letters"); // ж, ё, я
    QTest::addColumn<QString>("signs");   // 1, 2, 3, 0, -, \, .
    QTest::newRow("plain") << false << false << u"жёя"_qs << u"1230-\\."_qs;
    QTest::newRow("shift") << true << false << u"ЖЁЯ"_qs << u"!\"№)_/,"_qs;
    QTest::newRow("caps") << false << true << u"ЖЁЯ"_qs << u"1230-\\."_qs;
    QTest::newRow("caps and shift") << true << true << u"жёя"_qs << u"!\"№)_/,"_qs;
}

void TestSearchWindows::keyCaptions()
{
    QFETCH(bool, shift);
    QFETCH(bool, caps);
    QFETCH(QString, letters);
    QFETCH(QString, signs);
    auto dialog = OpenDialog();
    // Set before the keyboard opens, so it reads this state through capsLockReader.
    capsLock = caps;
    dialog->btnVirtualClick();
    TfrmKbdVrtl *keyboard = Session().Keyboard();
    QVERIFY(keyboard->isVisible());
    QCOMPARE(keyboard->Caption()->Text(), u" Русская клавиатура"_qs);
    if (shift)
        QTest::keyPress(keyboard, Qt::Key_Shift, Qt::ShiftModifier);
    // Labels are named Label_ plus the key number as two uppercase hex digits: 23 becomes
    // Label_17, 0 becomes Label_00, 48 becomes Label_30.
    auto shown = [keyboard](std::initializer_list<int> keys) {
        QString s;
        for (int k : keys) {
            s +=
                keyboard
                    ->findChild<QLabel *>(u"Label_"_qs + QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')).toUpper())
                    ->text();
            // Each key is named by what it shows.
            if (QAccessible::queryAccessibleInterface(keyboard->KeyPanel(k))->text(QAccessible::Name) !=
                keyboard->KeyCaption(k))
                s += u"(misnamed)"_qs;
        }
        return s;
    };
    QCOMPARE(shown({23, 22, 48}), letters);
    QCOMPARE(shown({1, 2, 3, 0, 10, 12, 13}), signs);
    if (shift) {
        // After Shift is released, letter case comes from Caps Lock alone and signs return to
        // digits.
        QTest::keyRelease(keyboard, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(shown({23}), caps ? u"Ж"_qs : u"ж"_qs);
        QCOMPARE(shown({1}), u"1"_qs);
    }
}

void TestSearchWindows::keyClicksType_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("caps");
    QTest::addColumn<QString>("after");
    QTest::newRow("ж") << u"пу"_qs << 23 << false << false << u"пуж"_qs;
    QTest::newRow("Ж with Caps Lock") << u""_qs << 23 << false << true << u"Ж"_qs;
    QTest::newRow("ж with Caps Lock and Shift") << u""_qs << 23 << true << true << u"ж"_qs;
    // Backspace removes the last character and the space bar appends a blank, both through the
    // same box as typing.
    QTest::newRow("Backspace") << u"пуд"_qs << KeyBackspaceNo << false << false << u"пу"_qs;
    QTest::newRow("space bar") << u"пуд"_qs << KeySpaceNo << false << false << u"пуд "_qs;
    QTest::newRow("shifted 2") << u"a"_qs << 2 << true << false << u"a\""_qs;
    QTest::newRow("digit ignores Caps Lock") << u""_qs << 7 << false << true << u"7"_qs;
}

void TestSearchWindows::keyClicksType()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, caps);
    QFETCH(QString, after);
    auto dialog = OpenDialog();
    dialog->FindBox()->setEditText(before);
    // Caps Lock is read when the keyboard opens, so it is set before the click below.
    capsLock = caps;
    dialog->btnVirtualClick();
    TfrmKbdVrtl *keyboard = Session().Keyboard();
    if (shift)
        QTest::keyPress(keyboard, Qt::Key_Shift, Qt::ShiftModifier);
    // A click on the key panel types into the dialog's box as a key would.
    QTest::mouseClick(keyboard->KeyPanel(key), Qt::LeftButton);
    QCOMPARE(dialog->FindBox()->currentText(), after);
    // The box's own rules apply: its Find button follows.
    QCOMPARE(Button(dialog.get(), "btnFind")->isEnabled(), CanSearch(after));
    if (key == 23 && !shift && !caps)
        QCOMPARE(ToCp1251(after.back()), 230);
}

void TestSearchWindows::pressReleasedOutsideTypesNothing()
{
    auto dialog = OpenDialog();
    dialog->btnVirtualClick();
    TVirtualKey *key = Session().Keyboard()->KeyPanel(23);
    // Pressing inside the key lowers it.
    QTest::mousePress(key, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(key->Lowered());
    QTest::mouseMove(key, QPoint(200, 5));
    // Dragging off the key keeps it lowered while the button is still held.
    QVERIFY(key->Lowered());
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(200, 5));
    // Releasing outside raises the key and types nothing.
    QVERIFY(!key->Lowered());
    QCOMPARE(dialog->FindBox()->currentText(), QString());
    // The Enter key is not offered to the dialog.
    QVERIFY(Session().Keyboard()->KeyPanel(KeyEnterNo)->isHidden());
}

void TestSearchWindows::keyboardPlacesItselfByTheDialog()
{
    TfrmKbdVrtl *keyboard = Session().Keyboard();
    const WorkArea area = CurrentWorkArea();
    // Created in the work area's lower right corner.
    QCOMPARE(keyboard->pos(), QPoint(area.Width - keyboard->width(), area.Height - keyboard->height()));
    // Room below: under the dialog, right edges aligned.
    window->move(area.Width - window->width(), 0);
    {
        auto dialog = OpenDialog();
        dialog->btnVirtualClick();
        // Placed against the design size rather than the current size, with the right edge aligned
        // and the top at the dialog's bottom edge.
        QCOMPARE(keyboard->pos(),
                 QPoint(dialog->x() + dialog->width() - keyboard->DesignWidth(), dialog->y() + dialog->height()));
        // Escape closes it; the next opening places it anew.
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(!keyboard->isVisible() && !keyboard->IsOpen());
        // Ten pixels above the bottom leaves no room below, so the keyboard must go above the
        // dialog.
        dialog->move(dialog->x(), area.Height - dialog->height() - 10);
        dialog->btnVirtualClick();
        QCOMPARE(keyboard->pos(), QPoint(dialog->x() + dialog->width() - keyboard->DesignWidth(),
                                         dialog->y() - keyboard->DesignHeight()));
        // F1 opens About from the keyboard.
        AboutCounter about;
        QTest::keyClick(keyboard, Qt::Key_F1);
        QCOMPARE(about.Calls, 1);
        // Closing the dialog hides the keyboard but leaves it open.
        keyboard->move(10, 20);
        dialog->close();
        // Hidden but still open, so the next dialog brings it back where it was instead of placing
        // it anew.
        QVERIFY(!keyboard->isVisible() && keyboard->IsOpen());
    }
    auto dialog = OpenDialog();
    dialog->btnVirtualClick();
    // It stayed open, so it keeps the point it was moved to.
    QCOMPARE(keyboard->pos(), QPoint(10, 20));
}

void TestSearchWindows::everyControlHasAName()
{
    auto dialog = OpenDialog();
    dialog->btnVirtualClick();
    Session().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    // The three top-level windows that the search shows.
    for (QWidget *top : {static_cast<QWidget *>(dialog.get()), static_cast<QWidget *>(Session().Keyboard()),
                         static_cast<QWidget *>(Session().ResultsWindow())}) {
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // Only buttons, line edits, combo boxes and item views are checked; labels and panels
            // are skipped.
            if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
                !qobject_cast<QAbstractItemView *>(w))
                continue;
            // Qt's internal children and widgets hidden in their window are skipped.
            if (w->objectName().startsWith(u"qt_"_qs) || !w->isVisibleTo(top))
                continue;
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(control && !control->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(top->objectName() + u"/"_qs + w->objectName()));
        }
    }
    // A key is named by the character it shows, and pressing it through
    // assistive technology types it.
    QAccessibleInterface *key = QAccessible::queryAccessibleInterface(Session().Keyboard()->KeyPanel(23));
    QCOMPARE(key->role(), QAccessible::Button);
    QCOMPARE(key->text(QAccessible::Name), u"ж"_qs);
    // The press action goes through the accessibility interface, not through the mouse.
    key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polled with QTRY, since the action may be delivered later.
    QTRY_COMPARE(dialog->FindBox()->currentText(), u"ж"_qs);
}

void TestSearchWindows::ctrlFSearchesAndShowsTheResults()
{
    window->SelectCategory(Category::Time);
    // Answers the modal dialog once it is open.
    auto answer = [this](const QString &text) {
        QTimer::singleShot(0, this, [this, text] {
            auto *dialog = window->findChild<TfrmFndDlg *>();
            QVERIFY(dialog && dialog->isModal());
            dialog->FindBox()->setEditText(text);
            dialog->btnFindClick();
            // The dialog stays visible after a failed search, so it is closed here so that the
            // modal call returns.
            if (dialog->isVisible())
                dialog->close();
        });
    };
    answer(u"пуд"_qs);
    QTest::keyClick(ControlsOf(window.get(), Category::Time).Edit, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Session().ResultsWindow()->isVisible());
    const std::vector<ResultRow> found = Session().ResultsWindow()->Rows();
    // At least one heading and one hit.
    QVERIFY(found.size() >= 2);
    QVERIFY(found.front().Heading);
    QVERIFY(std::all_of(found.begin(), found.end(),
                        [](const ResultRow &r) { return r.Heading || r.Text.toLower().contains(u"пуд"_qs); }));
    // Each Ctrl+F builds its own dialog and deletes it after that one showing.
    QVERIFY(window->findChild<TfrmFndDlg *>() == nullptr); // made for one showing
    // A search that finds nothing leaves the results as they were.
    answer(u"жжжж"_qs);
    QTest::keyClick(ControlsOf(window.get(), Category::Time).Edit, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(messages->Shown.last().Text, u"Указанный текст не найден"_qs);
    QVERIFY(Session().ResultsWindow()->isVisible());
    // The failed search leaves the results window showing the earlier rows.
    QVERIFY(Session().ResultsWindow()->Rows() == found);
    // The newest entry comes first, and the failed text is kept as well.
    QCOMPARE(Session().History, (QStringList{u"жжжж"_qs, u"пуд"_qs}));
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    SystemMetrics(); // read once, as the program does at start
    // Cursors are installed before any test, because dialogLook checks which cursor slot each area
    // uses.
    InstallCursors();
    TestSearchWindows test;
    // qExec runs every private slot in order, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_search.moc"
