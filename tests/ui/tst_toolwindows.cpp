// The integer-division calculator and the angle window, opened from the main
// window's menu: key filters, pages, results, copy and paste, placement, and
// the main window hiding them when it closes.
#include "kit/application.h"
#include "kit/look.h"
#include "kit/metrics.h"
#include "kit/refusal.h"
#include "kit/seams.h"
#include "localised.h"
#include "mainwindowfixture.h"
#include "recorders.h"
#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/toolwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kovr;

namespace {

// Work area passed to LoadSettings in init, so every test starts from settings loaded against this
// 1280 by 760 rectangle.
const WorkArea Area{0, 0, 1280, 760};

// Types each character as a key press carrying that text; "\b" is Backspace.
void TypeInto(QWidget *target, const QString &keys)
{
    for (QChar c : keys) {
        // Backspace is a key with no text of its own, so it goes through keyClick with
        // Key_Backspace instead of the text path below.
        if (c == u'\b') {
            QTest::keyClick(target, Qt::Key_Backspace);
            continue;
        }
        // Key_Unknown with the character as the event text means the edit's filters judge only the
        // text. Press and release are delivered straight to the target with sendEvent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Finds the descendant of w with this object name and type. A missing one stops the whole run
// through qFatal instead of failing a single check.
template <typename T> T *Child(QWidget *w, const char *name)
{
    T *child = w->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

} // namespace

// Each slot runs against the main window opened in init. The fixture supplies window, sounds, path
// and the recording calls used below.
class TestToolWindows : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calcDivides_data();
    void calcDivides();
    void calcKeyFilter_data();
    void calcKeyFilter();
    void calcPagesAndEnter();
    void calcStartsAfreshAndIsPlaced();
    void angleConverts();
    void angleKeyFilter_data();
    void angleKeyFilter();
    void angleCopyAndPaste();
    void angleKeepsItsStateAndIsPlaced();
    void angleBoxesSelectWhenEntered();
    void windowKeysAndNames();
    void tabReachesTheDecimalsAndTheResults();
    void closingTheMainWindowHidesThem();

private:
    TfrmCalc *Calc();
    TfrmAngle *Angle();
};

void TestToolWindows::init()
{
    // Recording starts before the main window is opened at 300,300 with size 600 by 350, so it
    // covers the whole test.
    StartRecording();
    OpenWindow(LoadSettings(path, Area), QRect(300, 300, 600, 350));
}

void TestToolWindows::cleanup()
{
    // Only recording is stopped here; nothing in cleanup closes the tool windows.
    StopRecording();
}

TfrmCalc *TestToolWindows::Calc()
{
    // Opens the calculator through its menu action, as a user would, then returns the window that
    // the main window's Tools() holds. A second call gives back the same object, which
    // calcStartsAfreshAndIsPlaced checks.
    window->findChild<QAction *>(u"mnDivModCalc"_qs)->trigger();
    return window->Tools().DivModCalc();
}

TfrmAngle *TestToolWindows::Angle()
{
    // Same path as Calc, through the mnAngle action.
    window->findChild<QAction *>(u"mnAngle"_qs)->trigger();
    return window->Tools().Angle();
}

void TestToolWindows::calcDivides_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("pasted"); // the dividend arrives by Shift+Insert
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    // Eighteen digits is the most the dividend takes (see calcKeyFilter). Since 142857 × 7 =
    // 999999, the quotient repeats that block and the remainder is 0.
    QTest::newRow("18 nines by 7") << u"999999999999999999"_qs << u"7"_qs << false << u"142857142857142857"_qs
                                   << u"0"_qs;
    QTest::newRow("10 by 3") << u"10"_qs << u"3"_qs << false << u"3"_qs << u"1"_qs;
    // The leading zeros stay in the box, as the check on the text shows, but divide as 7: 7 = 3 ×
    // 2 + 1.
    QTest::newRow("leading zeros") << u"007"_qs << u"2"_qs << false << u"3"_qs << u"1"_qs;
    // A minus can only arrive by Shift+Insert, because typing it beeps. The expected -3 remainder
    // -1 means the quotient is cut toward zero and the remainder takes the dividend's sign: -3 × 2
    // + -1 = -7.
    QTest::newRow("pasted -7 by 2") << u"-7"_qs << u"2"_qs << true << u"-3"_qs << u"-1"_qs;
}

void TestToolWindows::calcDivides()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, pasted);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    TfrmCalc *calc = Calc();
    auto *edDividend = Child<QLineEdit>(calc, "edDividend");
    auto *edDivider = Child<QLineEdit>(calc, "edDivider");
    // The boxes are not empty when the window opens (calcStartsAfreshAndIsPlaced expects "0"), so
    // the text is selected and the new input replaces it.
    edDividend->selectAll();
    if (pasted) {
        QGuiApplication::clipboard()->setText(dividend);
        // Shift+Insert is the paste route the filter lets through; Ctrl+V is refused, as
        // calcKeyFilter shows.
        QTest::keyClick(edDividend, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        TypeInto(edDividend, dividend);
    }
    QCOMPARE(edDividend->text(), dividend);
    edDivider->selectAll();
    TypeInto(edDivider, divisor);
    // Two valid non-zero operands already switch the page to Exec before any button is pressed.
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgExec));
    Child<QPushButton>(calc, "btnExec")->click();
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgResult));
    QCOMPARE(Child<QLineEdit>(calc, "edQuotient")->text(), quotient);
    QCOMPARE(Child<QLineEdit>(calc, "edResidue")->text(), remainder);
    // After dividing, the focus is expected on the divisor box, and no input along the way may
    // have beeped.
    QCOMPARE(calc->focusWidget(), edDivider);
    QVERIFY(sounds->Beeps.isEmpty());
}

void TestToolWindows::calcKeyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // "123", then Backspace removes the 3, then 4 follows: "124", with no refusal.
    QTest::newRow("digits and Backspace") << u"123\b4"_qs << u"124"_qs << 0;
    QTest::newRow("minus") << u"1-"_qs << u"1"_qs << 1;
    // Each of the five characters is refused with its own beep, and the box stays empty.
    QTest::newRow("plus, point, comma, letter, blank") << u"+.,a "_qs << QString() << 5;
    // The 19th digit is dropped without a beep: the length limit is silent, unlike refused
    // characters.
    QTest::newRow("at most 18 digits") << u"1234567890123456789"_qs << u"123456789012345678"_qs << 0;
}

void TestToolWindows::calcKeyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    auto *edit = Child<QLineEdit>(Calc(), "edDividend");
    edit->clear();
    TypeInto(edit, keys);
    QCOMPARE(edit->text(), text);
    QCOMPARE(int(sounds->Beeps.size()), beeps);
    // The clipboard's control characters are refused too; Shift+Insert is not.
    QGuiApplication::clipboard()->setText(u"5"_qs);
    // Ctrl+V with "5" on the clipboard leaves the text unchanged and adds exactly one beep. The
    // box's accessible description must then carry the refusal wording.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), text);
    QCOMPARE(int(sounds->Beeps.size()), beeps + 1);
    QVERIFY2(edit->accessibleDescription().contains(u"не действует"_qs), qPrintable(edit->accessibleDescription()));
}

void TestToolWindows::calcPagesAndEnter()
{
    TfrmCalc *calc = Calc();
    auto *edDividend = Child<QLineEdit>(calc, "edDividend");
    auto *edDivider = Child<QLineEdit>(calc, "edDivider");
    auto *exec = Child<QPushButton>(calc, "btnExec");
    struct Step {
        const char *dividend, *divisor;
        int page;
    };
    // Zero, empty or unreadable on either side keeps "Please".
    const Step steps[] = {{"0", "0", TfrmCalc::pgPlease},   {"5", "0", TfrmCalc::pgPlease},
                          {"0", "5", TfrmCalc::pgPlease},   {"", "5", TfrmCalc::pgPlease},
                          {"abc", "5", TfrmCalc::pgPlease}, {"5", "5", TfrmCalc::pgExec}};
    // The pages follow setText alone, with no typing. Only the last step, 5 by 5, reaches Exec.
    for (const Step &s : steps) {
        edDividend->setText(QLatin1String(s.dividend));
        edDivider->setText(QLatin1String(s.divisor));
        QCOMPARE(calc->PageIndex(), s.page);
        // The divide button is visible on the Exec page and on no other.
        QCOMPARE(exec->isVisible(), s.page == TfrmCalc::pgExec);
    }
    // Enter: dividend, divisor, the button; Enter on the button divides.
    edDividend->setFocus();
    // Return moves the focus down the chain instead of dividing, until the focus is on the button.
    QTest::keyClick(edDividend, Qt::Key_Return);
    QCOMPARE(calc->focusWidget(), edDivider);
    QTest::keyClick(edDivider, Qt::Key_Return);
    QCOMPARE(calc->focusWidget(), exec);
    QTest::keyClick(exec, Qt::Key_Return);
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgResult));
    // The boxes still hold 5 and 5 from the last step, so the quotient is 1.
    QCOMPARE(Child<QLineEdit>(calc, "edQuotient")->text(), u"1"_qs);
    // Any change takes the result away.
    TypeInto(edDivider, u"0"_qs);
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgExec));
    QVERIFY(sounds->Beeps.isEmpty());
}

void TestToolWindows::calcStartsAfreshAndIsPlaced()
{
    TfrmCalc *calc = Calc();
    QVERIFY(calc->isVisible());
    QCOMPARE(calc->windowTitle(), u"Деление с остатком"_qs);
    // The calculator is kept above other windows.
    QVERIFY(calc->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect main = window->frameGeometry();
    const QRect placed = calc->frameGeometry();
    // On first showing, the calculator's right edge lines up with the main window's right edge.
    QCOMPARE(placed.right(), main.right());
    // bottom()+1 is the row just below the frame, so the calculator's lower edge overlaps the main
    // window's caption and two borders. With caption 22 and border 1, that is 24 pixels below the
    // main window's top. The check after this test's last line clamps the result: 20 + 22 + 2 −
    // 120 = −76, which becomes 0.
    QCOMPARE(placed.bottom() + 1, main.top() + SystemMetrics().CaptionHeight + 2 * SystemMetrics().BorderWidth);
    Child<QLineEdit>(calc, "edDividend")->setText(u"10"_qs);
    Child<QLineEdit>(calc, "edDivider")->setText(u"3"_qs);
    Child<QPushButton>(calc, "btnExec")->click();
    // Escape only hides the window; the object lives on and comes back in the next Calc().
    QTest::keyClick(Child<QLineEdit>(calc, "edDivider"), Qt::Key_Escape);
    QVERIFY(!calc->isVisible());
    // The hidden window is moved so the next showing can tell whether it is placed again.
    calc->move(placed.topLeft() + QPoint(-40, 60));
    QCOMPARE(Calc(), calc); // the same window again
    // Showing it again resets the operands to "0", the page to Please and the focus to the
    // dividend, but the position where it was left is kept.
    QCOMPARE(Child<QLineEdit>(calc, "edDividend")->text(), u"0"_qs);
    QCOMPARE(Child<QLineEdit>(calc, "edDivider")->text(), u"0"_qs);
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgPlease));
    QCOMPARE(calc->focusWidget(), Child<QLineEdit>(calc, "edDividend"));
    QCOMPARE(calc->frameGeometry().topLeft(), placed.topLeft() + QPoint(-40, 60)); // where it was left
    // A main window near the top of the screen: the calculator stops at 0.
    QCOMPARE(CalcFirstPlace(QRect(500, 20, 600, 400), QSize(300, 120), 22, 1).y(), 0);
}

void TestToolWindows::angleConverts()
{
    TfrmAngle *angle = Angle();
    auto set = [angle](const char *name, const QString &text) { Child<QLineEdit>(angle, name)->setText(text); };
    auto *gms = Child<QLabel>(angle, "lblGMS_Result");
    auto *grd = Child<QLabel>(angle, "lblGRD_Result");
    // Before any conversion, the labels hold a zero in each notation.
    QCOMPARE(gms->text(), u"0"_qs);
    QCOMPARE(grd->text(), u"0°0'0\""_qs);
    set("edGradus", u"45"_qs);
    set("edMinute", u"30"_qs);
    set("edSecond", u"30"_qs);
    // 45 + 30/60 + 30/3600 = 45.508333…, shown with 13 decimals.
    angle->btnGMS_GOClick();
    QCOMPARE(gms->text(), Localised("45.5083333333333"));
    // Point size 11 is the normal result font; an error later raises it to 14.
    QCOMPARE(gms->font().pointSize(), 11);
    // The precision list acts at the next conversion.
    set("edDegree", Localised("10.123"));
    auto *point = Child<QComboBox>(angle, "cmbPoint");
    // " 3" is the list's starting entry.
    QCOMPARE(point->currentText(), u" 3"_qs);
    const struct {
        int index;
        const char *seconds;
    } precisions[] = {{3, "22.8"}, {7, "22.7999992"}, {0, "22.7999992370605"}};
    for (const auto &p : precisions) {
        point->setCurrentIndex(p.index);
        angle->btnGRD_GOClick();
        // 10.123° is 10° plus 0.123 × 60 = 7.38', that is 7' plus 0.38 × 60 = 22.8". Index 3 shows
        // 22.8, index 7 shows 22.7999992, and index 0 shows the longest form.
        QCOMPARE(grd->text(), u"10°7'"_qs + Localised(p.seconds) + u'"');
    }
    // A failure shows in its own direction only, in red and larger.
    const QString kept = grd->text();
    set("edMinute", u"60"_qs);
    // Sixty minutes is refused by the conversion: the degrees label shows the error text in red at
    // 14 points, while the other label keeps its last result.
    angle->btnGMS_GOClick();
    QCOMPARE(gms->text(), u"Ошибка ввода"_qs);
    QCOMPARE(gms->palette().color(QPalette::WindowText), look::Red);
    QCOMPARE(gms->font().pointSize(), 14);
    QCOMPARE(grd->text(), kept);
    set("edMinute", u"0"_qs);
    angle->btnGMS_GOClick();
    // A valid conversion sets the colour back to black.
    QCOMPARE(gms->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestToolWindows::angleKeyFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    // Caret position set before the keys are typed, so the input goes in at that point.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // Only the reason for the last refused key is checked; for example, with "3.5-" it is the
    // minus.
    QTest::addColumn<QString>("reason"); // part of the last refusal's reason, shown at the box
    // The locale's decimal separator, so the expected texts hold whatever mark the system uses.
    const QString sep = Localised(".");
    QTest::newRow("degrees: whole only") << u"edGradus"_qs << u""_qs << 0 << u"3.5-"_qs << u"35"_qs << 2
                                         << u"«-» не принят: здесь вводятся только цифры"_qs;
    // As with the calculator's digits, the fourth degree digit is dropped silently.
    QTest::newRow("degrees: three at most")
        << u"edGradus"_qs << u""_qs << 0 << u"3600"_qs << u"360"_qs << 0 << QString();
    QTest::newRow("minutes: point or comma type the separator")
        << u"edMinute"_qs << u""_qs << 0 << u"1,5"_qs << u"1"_qs + sep + u"5"_qs << 0 << QString();
    QTest::newRow("minutes: a second separator") << u"edMinute"_qs << u""_qs << 0 << u"1.5."_qs
                                                 << u"1"_qs + sep + u"5"_qs << 1 << u"уже есть десятичный знак"_qs;
    // Caret 5 is the end of "1.234": a fourth decimal is refused with a beep, while a digit at
    // caret 0, in the next row, is accepted.
    QTest::newRow("minutes: a fourth decimal") << u"edMinute"_qs << u"1"_qs + sep + u"234"_qs << 5 << u"5"_qs
                                               << u"1"_qs + sep + u"234"_qs << 1 << u"не больше 3 цифр"_qs;
    QTest::newRow("minutes: a digit in front of the mark")
        << u"edMinute"_qs << u"1"_qs + sep + u"234"_qs << 0 << u"1"_qs << u"11"_qs + sep + u"234"_qs << 0 << QString();
    // A mark at caret 0, before all the digits, is refused just as in an empty box.
    QTest::newRow("minutes: a mark first")
        << u"edMinute"_qs << u"5"_qs << 0 << u"."_qs << u"5"_qs << 1 << u"ставится после цифр"_qs;
    QTest::newRow("minutes: a mark into an empty box")
        << u"edMinute"_qs << u""_qs << 0 << u","_qs << u""_qs << 1 << u"ставится после цифр"_qs;
    // Minus, plus, x and blank each beep, four in all. The last one refused, the blank, is quoted
    // in the reason.
    QTest::newRow("seconds: signs and letters") << u"edSecond"_qs << u""_qs << 0 << u"7-+x "_qs << u"7"_qs << 4
                                                << u"« » не принят: здесь вводятся цифры и десятичный знак"_qs;
    // Nineteen decimals are typed and eighteen kept. Unlike the whole-degree limit, this overflow
    // beeps and gives a reason.
    QTest::newRow("decimal degrees: eighteen decimals")
        << u"edDegree"_qs << u""_qs << 0 << u"1.1234567890123456789"_qs << u"1"_qs + sep + u"123456789012345678"_qs << 1
        << u"не больше 18 цифр"_qs;
}

void TestToolWindows::angleKeyFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(QString, reason);
    auto *edit = Child<QLineEdit>(Angle(), box.toLatin1().constData());
    edit->setText(start);
    edit->setCursorPosition(caret);
    TypeInto(edit, keys);
    QCOMPARE(edit->text(), text);
    QCOMPARE(int(sounds->Beeps.size()), beeps);
    // No refusal only beeps: the box shows it and says why.
    QCOMPARE(RefusalFrame(edit) != nullptr, beeps > 0);
    // With no reason expected, the description must hold no «, the quote mark the character
    // reasons in the data use.
    QVERIFY2(reason.isEmpty() ? !edit->accessibleDescription().contains(u'«')
                              : edit->accessibleDescription().contains(reason),
             qPrintable(edit->accessibleDescription()));
}

void TestToolWindows::angleCopyAndPaste()
{
    TfrmAngle *angle = Angle();
    auto *gms = Child<QLabel>(angle, "lblGMS_Result");
    auto *grd = Child<QLabel>(angle, "lblGRD_Result");
    auto *degree = Child<QLineEdit>(angle, "edDegree");
    // One menu object serves all three targets; its first item changes with what was pressed.
    QMenu *menu = angle->CopyPasteMenu();
    QClipboard *clipboard = QGuiApplication::clipboard();
    Child<QLineEdit>(angle, "edGradus")->setText(u"10"_qs);
    Child<QLineEdit>(angle, "edMinute")->setText(u"30"_qs);
    // 10° 30' gives 10.5 decimal degrees in the degrees label, which the double click below
    // copies.
    angle->btnGMS_GOClick();
    // A double click copies at once.
    clipboard->clear();
    QTest::mouseDClick(gms, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clipboard->text(), Localised("10.5"));
    // A right press opens the painted menu with the copy item.
    QTest::mousePress(grd, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), u"Копировать в буфер обмена"_qs);
    // The menu must be drawn by the program's own painter style, not the platform's.
    QCOMPARE(menu->style()->metaObject()->className(), "kovr::TPopupPainter");
    menu->actions().first()->trigger();
    // Triggering the action directly leaves the menu open, so it is closed by hand before the next
    // right press.
    menu->close();
    // The other direction was never converted, so its label still holds the starting zero.
    QCOMPARE(clipboard->text(), u"0°0'0\""_qs);
    // On the decimal-degrees box it pastes, without filter or length limit.
    const QString pasted = u"abc "_qs + QString(30, u'9');
    clipboard->setText(pasted);
    QTest::mousePress(degree, Qt::RightButton, {}, QPoint(5, 5));
    // Over the decimal-degrees box, the same menu's first item pastes instead of copying.
    QCOMPARE(menu->actions().first()->text(), u"вставить содержимое буфера обмена"_qs);
    menu->actions().first()->trigger();
    menu->close();
    QCOMPARE(degree->text(), pasted);
    // The pasted text cannot be read, so only this direction shows the error; the degrees label
    // keeps 10.5 and the paste made no sound.
    angle->btnGRD_GOClick();
    QCOMPARE(grd->text(), u"Ошибка ввода"_qs);
    QCOMPARE(gms->text(), Localised("10.5"));
    QVERIFY(sounds->Beeps.isEmpty());
}

// Entered with the window or by Tab, a box selects its text, so typing
// replaces the 0; a click leaves the caret where it falls.
void TestToolWindows::angleBoxesSelectWhenEntered()
{
    TfrmAngle *angle = Angle();
    auto *gradus = Child<QLineEdit>(angle, "edGradus");
    auto *minute = Child<QLineEdit>(angle, "edMinute");
    auto *degree = Child<QLineEdit>(angle, "edDegree");
    gradus->setFocus();
    // Hidden while a box has the focus, so the next showing must hand the focus out again itself.
    angle->hide();
    for (QLineEdit *e : {gradus, minute, degree})
        e->setText(u"0"_qs); // no selection
    // Shown again, the window gives the first box the focus.
    Angle()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(angle));
    // Focus arrives only after activation events are handled, so the comparison is retried until
    // it holds.
    QTRY_COMPARE(QApplication::focusWidget(), gradus);
    QCOMPARE(gradus->selectedText(), u"0"_qs);
    // Because the 0 was selected, typing replaces it: "12", not "012" or "120".
    TypeInto(gradus, u"12"_qs);
    QCOMPARE(gradus->text(), u"12"_qs);
    QTest::keyClick(gradus, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), minute);
    QCOMPARE(minute->selectedText(), u"0"_qs);
    TypeInto(minute, u"30"_qs);
    QCOMPARE(minute->text(), u"30"_qs);
    // A focus change for any reason but the mouse also selects the text.
    degree->setFocus(Qt::OtherFocusReason);
    QCOMPARE(degree->selectedText(), u"0"_qs);
    minute->setFocus(Qt::MouseFocusReason);
    QVERIFY(!minute->hasSelectedText());
    QVERIFY(sounds->Beeps.isEmpty());
}

void TestToolWindows::angleKeepsItsStateAndIsPlaced()
{
    TfrmAngle *angle = Angle();
    QCOMPARE(angle->windowTitle(), u"Преобразование углов"_qs);
    const QRect main = window->frameGeometry();
    const QRect placed = angle->frameGeometry();
    // The angle window lines up with the main window's left edge, where the calculator uses the
    // right one; the vertical rule is the same.
    QCOMPARE(placed.left(), main.left());
    QCOMPARE(placed.bottom() + 1, main.top() + SystemMetrics().CaptionHeight + 2 * SystemMetrics().BorderWidth);
    Child<QLineEdit>(angle, "edDegree")->setText(Localised("359.9999999"));
    Child<QComboBox>(angle, "cmbPoint")->setCurrentIndex(7);
    // With index 7, 359.9999999° gives 59.9996414 seconds and is not rounded up to 360°.
    angle->btnGRD_GOClick();
    QTest::keyClick(Child<QLineEdit>(angle, "edDegree"), Qt::Key_Escape);
    QVERIFY(!angle->isVisible());
    angle->move(placed.topLeft() + QPoint(30, 30));
    // Unlike the calculator, the window comes back with its text, list index, result and position
    // as they were left.
    QCOMPARE(Angle(), angle);
    QCOMPARE(Child<QLineEdit>(angle, "edDegree")->text(), Localised("359.9999999"));
    QCOMPARE(Child<QComboBox>(angle, "cmbPoint")->currentIndex(), 7);
    QCOMPARE(Child<QLabel>(angle, "lblGRD_Result")->text(), u"359°59'"_qs + Localised("59.9996414") + u'"');
    QCOMPARE(angle->frameGeometry().topLeft(), placed.topLeft() + QPoint(30, 30));
}

// Escape and F1 work from every control; every control has a name.
void TestToolWindows::windowKeysAndNames()
{
    // The same checks run on both tool windows through their shared TVeskWindow base.
    for (TVeskWindow *tool : {static_cast<TVeskWindow *>(Calc()), static_cast<TVeskWindow *>(Angle())}) {
        tool->show();
        for (QWidget *w : tool->findChildren<QWidget *>()) {
            // Only buttons, line edits and combo boxes are checked; labels and containers are
            // skipped.
            if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            // The name is checked before the visibility test, so hidden controls such as the
            // calculator's button off the Exec page need a name too.
            QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
            // F1 can only be tried on a control that can hold the focus.
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
                continue;
            // Counts calls to the about window while it exists, so each control starts from zero
            // and must open it exactly once.
            AboutCounter about;
            w->setFocus();
            QTest::keyClick(w, Qt::Key_F1);
            QVERIFY2(about.Calls == 1, qPrintable(w->objectName()));
        }
        // The first line edit found stands for every control when checking that Escape hides the
        // window.
        QWidget *edit = tool->findChild<QLineEdit *>();
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!tool->isVisible());
    }
    // Calc() and Angle() show the hidden windows again before their names are read.
    QCOMPARE(QAccessible::queryAccessibleInterface(Child<QLineEdit>(Calc(), "edDivider"))->text(QAccessible::Name),
             u"Делитель"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(Child<QLineEdit>(Angle(), "edMinute"))->text(QAccessible::Name),
             u"Угловые минуты"_qs);
    QVERIFY(sounds->Beeps.isEmpty());
}

// Tab walks round each window; the decimals list and, once shown, the
// result fields are on its way.
void TestToolWindows::tabReachesTheDecimalsAndTheResults()
{
    TfrmCalc *calc = Calc();
    // Seven by two brings up the Result page, so its fields can be reached by Tab.
    Child<QLineEdit>(calc, "edDividend")->setText(u"7"_qs);
    Child<QLineEdit>(calc, "edDivider")->setText(u"2"_qs);
    Child<QPushButton>(calc, "btnExec")->click();
    QCOMPARE(calc->PageIndex(), int(TfrmCalc::pgResult));
    struct Case {
        TVeskWindow *tool;
        QStringList wanted;
    };
    // Angle() is called while the list is built, so both windows are open before the loop.
    for (const Case &c : {Case{Angle(), {u"cmbPoint"_qs}}, Case{calc, {u"edQuotient"_qs, u"edResidue"_qs}}}) {
        c.tool->show();
        Child<QLineEdit>(c.tool, c.tool == calc ? "edDividend" : "edDegree")->setFocus();
        QStringList seen;
        // Stops after 40 presses or when the window reports no focus widget, so a Tab order that
        // cycles cannot loop forever.
        for (int i = 0; i < 40 && c.tool->focusWidget(); ++i) {
            QTest::keyClick(c.tool->focusWidget(), Qt::Key_Tab);
            seen << c.tool->focusWidget()->objectName();
        }
        // The wanted names only have to appear somewhere among the visited controls, in any order.
        for (const QString &name : c.wanted)
            QVERIFY2(seen.contains(name), qPrintable(name + u": "_qs + seen.join(u' ')));
    }
}

void TestToolWindows::closingTheMainWindowHidesThem()
{
    TfrmCalc *calc = Calc();
    TfrmAngle *angle = Angle();
    QVERIFY(calc->isVisible() && angle->isVisible());
    // Closing the main window must hide both open tool windows; init opened it, and cleanup does
    // not close it.
    window->close();
    QVERIFY(!calc->isVisible());
    QVERIFY(!angle->isVisible());
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    SystemMetrics(); // read once, as the program does at start
    TestToolWindows test;
    // Runs every private slot in turn, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolwindows.moc"
