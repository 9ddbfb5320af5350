// The options dialog opened from the main window: copies, the save button,
// writing the record only when something changed, and the main window's
// redraw or recompute afterwards.
#include "kit/application.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "localised.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/options.h"
#include "ui/pages/resultmodel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace kovr;

namespace {

// Work area given to every LoadSettings call here, so the settings opened in init and those read
// back after a save share the same 1280 by 760 bounds.
const WorkArea Area{0, 0, 1280, 760};
const char *const Switches[4] = {"lblOne", "lblBeep", "lblLine", "lblSprt"};

} // namespace

// The window, the settings path and OpenWindow, StartRecording and StopRecording come from
// MainWindowFixture; each test drives the options dialog through WithDialog and then checks the
// window or the file at path.
class TestOptions : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingWithoutSavingChangesNothing_data();
    void closingWithoutSavingChangesNothing();
    void copiesHintsAndTheSaveButton();
    void digitListLook();
    void stripesRepaintWithoutRecomputing();
    void stripesReachEveryPage_data();
    void stripesReachEveryPage();
    void groupingAndDigitsRecomputeAndSurviveARestart();
    void placement();
    void keysAndAssistiveTech();
    void everythingByKeyboard();
    void enterOnTheCloseButtonSavesNothing();

private:
    // Opens the dialog with Ctrl+Space and runs act while it is shown; act must close it.
    void WithDialog(const std::function<void(TfrmOption *)> &act);
    // Result text of the given row on the page of the category now shown, read straight from that
    // page's model, so it reflects the last recompute.
    QString Text(int row) const
    {
        return ControlsOf(window.get(), CurrentCategory(window.get())).Model->At(row).Result;
    }
};

// Each test starts with a new window opened from path; the tests expect no file there until a save
// writes one.
void TestOptions::init()
{
    StartRecording();
    OpenWindow(LoadSettings(path, Area));
}

void TestOptions::cleanup()
{
    StopRecording();
}

// A zero timer only fires once an event loop runs; Ctrl+Space below is expected to enter the
// dialog's modal loop, so act runs while the dialog is the active modal widget and before keyClick
// returns.
void TestOptions::WithDialog(const std::function<void(TfrmOption *)> &act)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmOption *>(QApplication::activeModalWidget());
        // If Ctrl+Space opened no TfrmOption, ran stays false and the check after the key click
        // fails.
        ran = dialog != nullptr;
        if (!dialog)
            return;
        act(dialog);
        // A failed QVERIFY or QCOMPARE returns from act only, not from the test, leaving the
        // dialog up; rejecting it ends the modal loop so keyClick can return, and clearing ran
        // makes the outer check fail too.
        if (dialog->isVisible()) { // a failed check left it open
            dialog->reject();
            ran = false;
        }
    });
    QTest::keyClick(ControlsOf(window.get(), CurrentCategory(window.get())).Edit, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY2(ran, "the dialog opened and closed as the test meant");
}

template <typename T> T *Child(QWidget *w, const char *name)
{
    // qFatal stops the whole run when a control name is missing, instead of handing a null pointer
    // to the clicks that follow.
    T *child = w->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

void Click(QWidget *w)
{
    // Point (3, 3) lies inside any widget at least 4 by 4 pixels, which is all the labels and
    // buttons clicked here need.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
}

void TestOptions::closingWithoutSavingChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("changeFirst");
    // Three ways of closing times changed or not gives six rows, named for example "Escape, after
    // changes".
    for (const char *how : {"btnClose", "Escape", "title bar"})
        for (bool change : {false, true})
            QTest::addRow("%s, %s", how, change ? "after changes" : "unchanged") << QString::fromLatin1(how) << change;
}

void TestOptions::closingWithoutSavingChangesNothing()
{
    QFETCH(QString, how);
    QFETCH(bool, changeFirst);
    // The first opening only records the copies the dialog starts from; nothing is changed.
    OptionCopies before;
    WithDialog([&](TfrmOption *d) {
        before = d->Copies();
        Click(Child<QPushButton>(d, "btnClose"));
    });
    // The combo's current index is the source unit's row, so this is the result that shows the
    // input as entered.
    const QString shownBefore = Text(ControlsOf(window.get(), CurrentCategory(window.get())).Combo->currentIndex());
    WithDialog([&](TfrmOption *d) {
        if (changeFirst) {
            Click(Child<QLabel>(d, "lblLine"));
            Child<QComboBox>(d, "cmbDigits")->setCurrentIndex(4);
        }
        if (how == u"btnClose")
            Click(Child<QPushButton>(d, "btnClose"));
        else if (how == u"Escape")
            QTest::keyClick(Child<QComboBox>(d, "cmbDigits"), Qt::Key_Escape);
        else
            Child<QToolButton>(d, "btnCaptionClose")->click();
    });
    // No way of closing without saving may write the settings file, even after changes.
    QVERIFY(!QFile::exists(path));
    // The next opening starts from the values still in force.
    WithDialog([&](TfrmOption *d) {
        QCOMPARE(d->Copies(), before);
        Click(Child<QPushButton>(d, "btnClose"));
    });
    // A forced recompute would show any unsaved digit count that had leaked into the working
    // settings.
    window->Recompute();
    QCOMPARE(Text(ControlsOf(window.get(), CurrentCategory(window.get())).Combo->currentIndex()), shownBefore);
}

void TestOptions::copiesHintsAndTheSaveButton()
{
    // The dialog starts from the values in force.
    LoadedSettings soundOn = LoadSettings(path, Area);
    // With the start sound on, all three switches checked below are on and so carry the same hint.
    soundOn.Working.StartSound = true;
    OpenWindow(soundOn);
    WithDialog([&](TfrmOption *d) {
        QCOMPARE(d->windowTitle(), u"Настройка параметров обработки"_qs);
        auto *save = Child<QPushButton>(d, "btnSave");
        auto *line = Child<QLabel>(d, "lblLine");
        auto *beep = Child<QLabel>(d, "lblBeep");
        QVERIFY(!save->isEnabled());
        QCOMPARE(line->text(), u"Выделить линии"_qs);
        QCOMPARE(line->property("hint").toString(), u" нажмите здесь, чтобы установить “НЕТ” |"_qs);
        QCOMPARE(beep->property("hint").toString(), u" нажмите здесь, чтобы установить “НЕТ” |"_qs);
        QCOMPARE(Child<QLabel>(d, "lblOne")->property("hint").toString(),
                 u" нажмите здесь, чтобы установить “НЕТ” |"_qs);
        // The pixmap's cache key changes when the label is given another image, which tells the
        // two balls apart without comparing pixels.
        const qint64 onKey = Child<QLabel>(d, "imgLine")->pixmap().cacheKey();
        Click(line);
        QVERIFY(!d->Copies().StripedRows);
        QCOMPARE(line->property("hint").toString(), u" нажмите здесь, чтобы установить  “ДА” |"_qs);
        // The tooltip is the hint without its trailing " |".
        QCOMPARE(line->toolTip(), u" нажмите здесь, чтобы установить  “ДА” "_qs);
        QVERIFY(Child<QLabel>(d, "imgLine")->pixmap().cacheKey() != onKey); // the other ball
        // Save is enabled only while the copies differ from the values in force; switching the
        // line back below disables it again.
        QVERIFY(save->isEnabled());
        Click(line); // back to the value in force
        QCOMPARE(line->property("hint").toString(), u" нажмите здесь, чтобы установить  “НЕТ” |"_qs);
        QVERIFY(!save->isEnabled());
        auto *digits = Child<QComboBox>(d, "cmbDigits");
        auto *help = Child<QLabel>(d, "lblDigitsHelp");
        QCOMPARE(digits->currentIndex(), 0);
        QVERIFY(help->isVisible());
        digits->setCurrentIndex(5);
        QVERIFY(!help->isVisible());
        QVERIFY(save->isEnabled());
        digits->setCurrentIndex(0);
        QVERIFY(help->isVisible());
        QVERIFY(!save->isEnabled());
        Click(Child<QPushButton>(d, "btnClose"));
    });
}

// "???" in red, the digits in black, right-aligned.
void TestOptions::digitListLook()
{
    WithDialog([&](TfrmOption *d) {
        auto *digits = Child<QComboBox>(d, "cmbDigits");
        QCOMPARE(digits->count(), 10);
        QCOMPARE(digits->itemText(0), u"???"_qs);
        QCOMPARE(digits->itemText(9), u"9"_qs);
        auto reds = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > 180 && c.green() < 80 && c.blue() < 80;
                }
            return n;
        };
        QVERIFY(reds(digits->grab().toImage()) > 10);
        digits->setCurrentIndex(3);
        QCOMPARE(reds(digits->grab().toImage()), 0);
        Click(Child<QPushButton>(d, "btnClose"));
    });
}

void TestOptions::stripesRepaintWithoutRecomputing()
{
    ResultModel *model = ControlsOf(window.get(), CurrentCategory(window.get())).Model;
    // Row 1 is tinted while striped rows are on, which the default settings have here.
    const QColor stripe = model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color();
    QVERIFY(stripe != QColor(Qt::white));
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    WithDialog([&](TfrmOption *d) {
        Click(Child<QLabel>(d, "lblLine"));
        Click(Child<QPushButton>(d, "btnSave"));
    });
    QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    // Only the rows' background changed: no result was computed anew.
    QVERIFY(!changes.isEmpty());
    // Argument 2 of dataChanged is the list of roles; each emission may name only the background
    // role, so no result text was touched.
    for (const QList<QVariant> &change : changes)
        QCOMPARE(change.at(2).value<QList<int>>(), QList<int>{Qt::BackgroundRole});
    QVERIFY(resets.isEmpty());
    QVERIFY(QFile::exists(path));
    // The saved option byte keeps just these two bits, so the striped-rows setting is stored as
    // off.
    QCOMPARE(LoadSettings(path, Area).Record.Options, uint8_t(OneInstanceBit | ThousandsGroupingBit));
}

void TestOptions::stripesReachEveryPage_data()
{
    QTest::addColumn<bool>("startStriped");
    // Each row names what the save does: starting striped, the switch turns stripes off.
    QTest::newRow("switched off") << true;
    QTest::newRow("switched on") << false;
}

// Pages built before the change and those built after it alike; the page on
// screen is not the only one.
void TestOptions::stripesReachEveryPage()
{
    QFETCH(bool, startStriped);
    LoadedSettings settings = LoadSettings(path, Area);
    settings.Working.StripedRows = startStriped;
    // The old window is closed first so only the one opened with these settings is left.
    window.reset();
    OpenWindow(settings);
    const Category shown = CurrentCategory(window.get());
    const Category other = shown == Category::Time ? Category::Money : Category::Time;
    // The other category's page already has its model though it was never shown, so the save must
    // reach it too.
    QVERIFY(ControlsOf(window.get(), other).Model); // built, not visited
    WithDialog([&](TfrmOption *d) {
        Click(Child<QLabel>(d, "lblLine"));
        Click(Child<QPushButton>(d, "btnSave"));
    });
    QCOMPARE(CurrentCategory(window.get()), shown);
    for (const Category k : AllCategories) {
        const ResultModel *model = ControlsOf(window.get(), k).Model;
        QVERIFY(model);
        // After the toggle, row 1 is tinted on every page exactly when stripes started off.
        const bool tinted = model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color() != QColor(Qt::white);
        QVERIFY2(tinted == !startStriped, qPrintable(QString::fromLatin1(CategoryInfoOf(k).Key)));
    }
}

void TestOptions::groupingAndDigitsRecomputeAndSurviveARestart()
{
    QLineEdit *edit = ControlsOf(window.get(), CurrentCategory(window.get())).Edit;
    const int row = ControlsOf(window.get(), CurrentCategory(window.get()))
                        .Combo->currentIndex(); // the source unit shows the input
    edit->setText(Localised("1234.56789"));
    // The default settings group thousands with "_" and choose the digits automatically, keeping
    // all five decimals.
    QCOMPARE(Text(row), Localised("1_234.56789"));
    WithDialog([&](TfrmOption *d) {
        Click(Child<QLabel>(d, "lblSprt"));
        Child<QComboBox>(d, "cmbDigits")->setCurrentIndex(3);
        Click(Child<QPushButton>(d, "btnSave"));
    });
    // Grouping off and three digits: 1234.56789 rounds to 1234.568 and loses its separator.
    QCOMPARE(Text(row), Localised("1234.568"));
    window->close();
    // Destroying the window before reading the file means the values below come only from what the
    // save wrote.
    window.reset();
    const LoadedSettings again = LoadSettings(path, Area);
    QCOMPARE(again.Working.Digits, 3);
    QVERIFY(!again.Working.ThousandsGrouping);
    OpenWindow(again);
    QCOMPARE(Text(row), Localised("1234.568"));
    // Back to automatic and grouping: one recompute shows both.
    WithDialog([&](TfrmOption *d) {
        Click(Child<QLabel>(d, "lblSprt"));
        Child<QComboBox>(d, "cmbDigits")->setCurrentIndex(0);
        Click(Child<QPushButton>(d, "btnSave"));
    });
    QCOMPARE(Text(row), Localised("1_234.56789"));
}

void TestOptions::placement()
{
    const WorkArea area = CurrentWorkArea();
    window->setGeometry(100, 100, 700, 400);
    WithDialog([&](TfrmOption *d) {
        const QRect o = window->frameGeometry();
        // The dialog is centred over the main window's frame, within the work area; note that
        // height is passed before width.
        const Point p = CenterOverRect(area, o.left(), o.top(), o.height(), o.width(), d->frameGeometry().width(),
                                       d->frameGeometry().height());
        QCOMPARE(d->frameGeometry().topLeft(), QPoint(p.X, p.Y));
        QVERIFY(o.contains(d->frameGeometry()));
        d->reject();
    });
    // At its minimum size the window is narrower than the dialog, so the dialog can't be centred
    // inside it and PlaceOnWorkArea decides its position.
    window->resize(window->minimumSize()); // narrower than the dialog
    WithDialog([&](TfrmOption *d) {
        const Point p = PlaceOnWorkArea(area, d->frameGeometry().width(), d->frameGeometry().height());
        QCOMPARE(d->frameGeometry().topLeft(), QPoint(p.X, p.Y));
        d->reject();
    });
}

// F1 reaches About from any control; a screen reader finds every control by
// name and can toggle an option.
void TestOptions::keysAndAssistiveTech()
{
    WithDialog([&](TfrmOption *d) {
        // AboutCounter counts how often About is opened while it lives.
        AboutCounter about;
        QTest::keyClick(Child<QComboBox>(d, "cmbDigits"), Qt::Key_F1);
        QCOMPARE(about.Calls, 1);
        for (const char *name : {"cmbDigits", "btnSave", "btnClose", "lblOne", "lblBeep", "lblLine", "lblSprt"}) {
            QAccessibleInterface *a =
                QAccessible::queryAccessibleInterface(d->findChild<QWidget *>(QLatin1String(name)));
            QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(), name);
        }
        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(Child<QLabel>(d, "lblLine"));
        QCOMPARE(line->role(), QAccessible::CheckBox);
        QCOMPARE(line->text(QAccessible::Name), u"Выделить линии"_qs);
        // The line switch starts checked because striped rows are on by default.
        QVERIFY(line->state().checked);
        QAccessibleActionInterface *action = line->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::toggleAction());
        // The toggle changes only the dialog's copy; closing without saving keeps the tint checked
        // after the dialog.
        QVERIFY(!d->Copies().StripedRows);
        QVERIFY(!line->state().checked);
        Click(Child<QPushButton>(d, "btnClose"));
    });
    const ResultModel *model = ControlsOf(window.get(), CurrentCategory(window.get())).Model;
    QVERIFY(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color() != QColor(Qt::white));
}

QString FocusName()
{
    // Empty when no widget has the focus, so a lost focus fails the comparison instead of
    // crashing.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Tab visits the four switches, the digit list and both buttons; Space
// switches; the focused control shows it has the focus; Enter saves.
void TestOptions::everythingByKeyboard()
{
    OptionCopies before;
    WithDialog([&](TfrmOption *d) {
        // The focus starts on the first switch once the dialog is shown, hence the retrying
        // compare.
        QTRY_COMPARE(FocusName(), u"lblOne"_qs);
        before = d->Copies();
        struct Step {
            Qt::Key key;
            const char *focus; // after the key
        };
        // Space on lblBeep and lblSprt flips the sound and grouping, lblLine is passed over
        // unchanged, two Down presses move the digit list from 0 to 2, and Tab from btnClose wraps
        // round to lblOne.
        const Step path[] = {
            {Qt::Key_Tab, "lblBeep"},     {Qt::Key_Space, "lblBeep"},  {Qt::Key_Tab, "lblLine"},
            {Qt::Key_Tab, "lblSprt"},     {Qt::Key_Space, "lblSprt"},  {Qt::Key_Tab, "cmbDigits"},
            {Qt::Key_Down, "cmbDigits"},  {Qt::Key_Down, "cmbDigits"}, {Qt::Key_Tab, "btnSave"},
            {Qt::Key_Tab, "btnClose"},    {Qt::Key_Tab, "lblOne"},     {Qt::Key_Backtab, "btnClose"},
            {Qt::Key_Backtab, "btnSave"},
        };
        for (const Step &step : path) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            // Backtab is sent with Shift, the way the keyboard produces it.
            QTest::keyClick(focus, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(FocusName(), QString::fromLatin1(step.focus));
        }
        QCOMPARE(d->Copies().StartSound, !before.StartSound);
        QCOMPARE(d->Copies().ThousandsGrouping, !before.ThousandsGrouping);
        QCOMPARE(d->Copies().StripedRows, before.StripedRows);
        QCOMPARE(d->Copies().Digits, 2);
        QVERIFY(d->isVisible());

        // A switch and a button look different with the focus than without.
        for (const char *name : {"lblLine", "btnClose"}) {
            QWidget *w = Child<QWidget>(d, name);
            w->setFocus(Qt::TabFocusReason);
            // Each widget is grabbed with the focus and again after the focus moves to the digit
            // list; identical images would mean the focus can't be seen.
            const QImage focused = w->grab().toImage();
            Child<QWidget>(d, "cmbDigits")->setFocus(Qt::TabFocusReason);
            QVERIFY2(w->grab().toImage() != focused, name);
        }

        Child<QWidget>(d, "lblOne")->setFocus(Qt::TabFocusReason);
        // Return on a switch, not on a button, must save and close the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
    });
    QVERIFY(QFile::exists(path));
    const WorkingSettings saved = LoadSettings(path, Area).Working;
    QCOMPARE(saved.StartSound, !before.StartSound);
    QCOMPARE(saved.ThousandsGrouping, !before.ThousandsGrouping);
    // The file holds both flipped switches and the two digits chosen with the Down key.
    QCOMPARE(saved.Digits, 2);
}

void TestOptions::enterOnTheCloseButtonSavesNothing()
{
    WithDialog([&](TfrmOption *d) {
        Child<QWidget>(d, "lblLine")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Child<QWidget>(d, "lblLine"), Qt::Key_Space);
        QVERIFY(Child<QPushButton>(d, "btnSave")->isEnabled());
        Child<QWidget>(d, "btnClose")->setFocus(Qt::TabFocusReason);
        // Keypad Enter on the close button closes without saving, even though Space made a change
        // and enabled Save.
        QTest::keyClick(Child<QWidget>(d, "btnClose"), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!d->isVisible());
    });
    QVERIFY(!QFile::exists(path));
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    // The metrics are read once before any test, as at program start, so every dialog placement
    // uses the same values.
    SystemMetrics(); // read once, as the program does at start
    TestOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_options.moc"
