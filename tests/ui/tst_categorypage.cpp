// One category page on its own, with no main window around it: its field's
// key filter, the value it reads, and the menus and copies it asks for.
#include "core/catalogue/catalogue.h"
#include "core/engine/format.h"
#include "core/text/locale.h"
#include "kit/application.h"
#include "kit/metrics.h"
#include "localised.h"
#include "recorders.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace kovr;

class TestCategoryPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldKeys_data();
    void fieldKeys();
    void tooLargeResetsToZero();
    void pasteMenuOnlyForNumbers_data();
    void pasteMenuOnlyForNumbers();
    void pasteTakesNumbersOnly();
    void listAsksForCopies();
    void menuKeyTakesTheRowWithTheFocusFrame();
    void hintShowsWhatDoesNotFit();

private:
    void Type(const QString &keys);
    // The value of the last InputChanged; NaN when none came.
    double LastInput() const;

    std::unique_ptr<RecordingMessages> messages;
    std::unique_ptr<RecordingSounds> sounds;
    std::unique_ptr<CategoryPage> page;
    std::unique_ptr<QSignalSpy> inputs;
};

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
    edit->selectAll();
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

double LastOf(const QSignalSpy &spy)
{
    return spy.isEmpty() ? qQNaN() : spy.last().at(0).toDouble();
}

double TestCategoryPage::LastInput() const
{
    return LastOf(*inputs);
}

void TestCategoryPage::fieldKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << u"12"_qs << u"12"_qs << 0 << 12.0;
    QTest::newRow("letters refused") << u"1a2"_qs << u"12"_qs << 1 << 12.0;
    QTest::newRow("Cyrillic ie becomes e") << u"12е5"_qs << u"12e5"_qs << 0 << 12e5;
    QTest::newRow("capital Cyrillic ie becomes E") << u"3Е2"_qs << u"3E2"_qs << 0 << 300.0;
    QTest::newRow("lone sign reads as zero") << u"-"_qs << u"-"_qs << 0 << 0.0;
    QTest::newRow("signed number") << u"-7"_qs << u"-7"_qs << 0 << -7.0;
    QTest::newRow("comma and point give the separator") << u"1,5"_qs << Localised("1.5") << 0 << 1.5;
    QTest::newRow("second separator refused") << u"1.5,"_qs << Localised("1.5") << 1 << 1.5;
    QTest::newRow("control character refused") << u"4\x01"_qs << u"4"_qs << 1 << 4.0;
}

void TestCategoryPage::fieldKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(double, value);
    if (SystemSeparators().Decimal == u'.' && keys.contains(u','))
        QSKIP("a comma is no separator here");
    Type(keys);
    QCOMPARE(page->Edit()->text(), text);
    QCOMPARE(int(sounds->Beeps.size()), beeps);
    QCOMPARE(LastInput(), value);
    QVERIFY(messages->Shown.isEmpty());

    // Clipboard and undo shortcuts are refused with a beep, the text unchanged.
    sounds->Beeps.clear();
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo}) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(page->Edit(), combination.key(), combination.keyboardModifiers());
    }
    QCOMPARE(page->Edit()->text(), text);
    QCOMPARE(int(sounds->Beeps.size()), 4);
}

void TestCategoryPage::tooLargeResetsToZero()
{
    page->Edit()->setText(u"1e400"_qs);
    QCOMPARE(messages->Shown.size(), 1);
    QCOMPARE(messages->Shown[0].Text, u"Число слишком велико"_qs);
    QCOMPARE(page->Edit()->text(), u"0"_qs);
    QCOMPARE(page->Edit()->selectedText(), u"0"_qs);
    QCOMPARE(LastInput(), 0.0);
    // Emptied: back to "0" without a message.
    page->Edit()->setText(u"5"_qs);
    page->Edit()->clear();
    QCOMPARE(page->Edit()->text(), u"0"_qs);
    QCOMPARE(messages->Shown.size(), 1);
    QCOMPARE(LastInput(), 0.0);
}

void TestCategoryPage::pasteMenuOnlyForNumbers_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("menu");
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
    page->Paste();
    QCOMPARE(page->Edit()->text(), Localised("1234.5"));
    QCOMPARE(LastInput(), 1234.5);
    clipboard->setText(u"12\n"_qs); // trimmed for the menu, not for the paste
    page->Paste();
    clipboard->setText(u"abc"_qs);
    page->Paste();
    QCOMPARE(page->Edit()->text(), Localised("1234.5"));
    QVERIFY(messages->Shown.isEmpty());
}

void TestCategoryPage::listAsksForCopies()
{
    FormatSettings settings;
    settings.Sep = SystemSeparators();
    TemperatureState temperature;
    page->Recompute(2, settings, temperature);
    QTreeView *list = page->List();
    const ResultModel *model = page->Model();
    QSignalSpy menus(page.get(), &CategoryPage::CopyMenuWanted);
    QSignalSpy copies(page.get(), &CategoryPage::CopyWanted);

    // Nothing selected: neither the menu nor a copy.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.size(), 0);

    // A right-click selects the row under the mouse and asks for its menu.
    const int r = 3;
    const QRect row = list->visualRect(model->index(r, 0));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
    QCOMPARE(page->SelectedRow(), r);
    QCOMPARE(menus.size(), 1);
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
    TKovrApplication app(argc, argv);
    SystemMetrics();
    TestCategoryPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_categorypage.moc"
