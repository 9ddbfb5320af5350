// The frameless window every window is built from: system menu, About from
// every entrance, Escape, the border correction and the pull back onto the
// work area after a move.
#include "kit/metrics.h"
#include "kit/veskwindow.h"

#include "recorders.h"
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace kovr;

namespace {

} // namespace

class TestVeskWindow : public QObject {
    Q_OBJECT
private slots:
    void borderCorrection_data();
    void borderCorrection();
    void systemMenus();
    void rightJustifiedMenuItems();
    void aboutFromEveryEntrance();
    void escapeCloses();
    void captionMovesOnlyOnceThePointerMoves();
    void keysOfTheWindowBeforeItsControls();
    void maximizingIsTheWindowsOwn();
    void pulledBackAfterAMove();
};

void TestVeskWindow::borderCorrection_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("correction");
    QTest::newRow("thin") << 1 << 0;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three") << 3 << 4;
}

void TestVeskWindow::borderCorrection()
{
    QFETCH(int, border);
    QFETCH(int, correction);
    QCOMPARE(BorderCorrectionFor(border), correction);
    TVeskWindow window(nullptr, true);
    window.resize(300, 200);
    window.ApplyBorderCorrection(correction);
    QCOMPARE(window.size(), QSize(300 + correction, 200 + correction));
}

void TestVeskWindow::systemMenus()
{
    TVeskWindow fixed(nullptr, false);
    QCOMPARE(MenuItems(fixed.SystemMenu()), (QStringList{u"Переместить"_qs, u"Закрыть"_qs, u"-"_qs, u"&About..."_qs}));
    TVeskWindow sizeable(nullptr, true);
    QCOMPARE(MenuItems(sizeable.SystemMenu()),
             (QStringList{u"Переместить"_qs, u"Размер"_qs, u"Закрыть"_qs, u"-"_qs, u"&About..."_qs}));
    QCOMPARE(sizeable.SystemMenu()->actions().last()->data().toInt(), AboutCommand);
    QCOMPARE(sizeable.Caption()->IconButton()->menu(), sizeable.SystemMenu());

    // Adding About keeps a window's own items.
    QWidget plain;
    QMenu *standard = StandardSystemMenu(&plain);
    const int before = int(standard->actions().size());
    AddAboutToSystemMenu(standard);
    QCOMPARE(int(standard->actions().size()), before + 2);
    QCOMPARE(standard->actions().first()->text(), u"Восстановить"_qs);
    QCOMPARE(standard->actions().last()->data().toInt(), AboutCommand);
}

void TestVeskWindow::rightJustifiedMenuItems()
{
    QWidget row;
    auto *bar = new QMenuBar(&row);
    auto *painter = new QProxyStyle();
    painter->setParent(&row);
    bar->setStyle(painter);
    bar->addMenu(u"Файл"_qs);
    QAction *tools = bar->addMenu(u"Сервис"_qs)->menuAction();
    bar->addMenu(u"Справка"_qs);
    QMenuBar *right = RightJustifyMenuItem(bar, tools);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(right->parentWidget(), &row);
    QCOMPARE(right->actions().size(), 2);
    QCOMPARE(right->actions().first(), tools);
    QCOMPARE(right->style(), bar->style()); // drawn like the left bar
}

void TestVeskWindow::aboutFromEveryEntrance()
{
    AboutCounter about;
    TVeskWindow window;
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(about.Calls, 1);
    QTest::mouseDClick(window.Caption(), Qt::LeftButton, {}, QPoint(window.Caption()->width() / 2, 5));
    QCOMPARE(about.Calls, 2);
    window.SystemMenu()->actions().last()->trigger();
    QCOMPARE(about.Calls, 3);
    window.SetHandlesF1(false);
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(about.Calls, 3);
}

void TestVeskWindow::escapeCloses()
{
    TVeskWindow window;
    window.setWindowTitle(u"Окно"_qs);
    QCOMPARE(window.Caption()->Text(), u"Окно"_qs);
    window.show();
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestVeskWindow::captionMovesOnlyOnceThePointerMoves()
{
    AboutCounter about;
    TVeskWindow window;
    window.show();
    QSignalSpy drags(window.Caption(), &TVeskCaption::DragStarted);
    const QPoint at(window.Caption()->width() / 2, 5);
    // A press, a release and a second press: a double click, no move.
    QTest::mousePress(window.Caption(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window.Caption(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.Caption(), Qt::LeftButton, {}, at);
    QCOMPARE(drags.size(), 0);
    QCOMPARE(about.Calls, 1);
    // A small tremble is no move either; a real drag is.
    QTest::mousePress(window.Caption(), Qt::LeftButton, {}, at);
    QMouseEvent tremble(QEvent::MouseMove, QPointF(at + QPoint(1, 0)), window.Caption()->mapToGlobal(at), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.Caption(), &tremble);
    QCOMPARE(drags.size(), 0);
    const QPoint far = at + QPoint(QApplication::startDragDistance() + 5, 0);
    QMouseEvent drag(QEvent::MouseMove, QPointF(far), window.Caption()->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.Caption(), &drag);
    QCOMPARE(drags.size(), 1);
}

void TestVeskWindow::keysOfTheWindowBeforeItsControls()
{
    AboutCounter about;
    TVeskWindow window;
    auto *edit = new QLineEdit(window.Client());
    window.show();
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(about.Calls, 1);
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(edit->text(), u"a"_qs); // other keys are the control's
    // Alt+Space opens the title bar's system menu, its first item chosen,
    // and types nothing.
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), window.SystemMenu());
    QCOMPARE(window.SystemMenu()->activeAction()->text(), u"Переместить"_qs);
    QCOMPARE(edit->text(), u"a"_qs);
    window.SystemMenu()->close();
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestVeskWindow::maximizingIsTheWindowsOwn()
{
    TVeskWindow window(nullptr, true, true);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    auto item = [&window](const QString &text) {
        for (QAction *a : window.SystemMenu()->actions())
            if (a->text() == text)
                return a;
        return static_cast<QAction *>(nullptr);
    };
    item(u"Развернуть"_qs)->trigger();
    const WorkArea area = CurrentWorkArea();
    QCOMPARE(window.geometry(), QRect(area.Left, area.Top, area.Width, area.Height));
    QVERIFY(window.IsMaximized());
    item(u"Восстановить"_qs)->trigger();
    QCOMPARE(window.geometry(), QRect(100, 100, 300, 200));
    QVERIFY(!window.IsMaximized());
    // A window resized after maximizing no longer counts as maximized.
    window.Maximize();
    window.resize(400, 300);
    QVERIFY(!window.IsMaximized());
}

void TestVeskWindow::pulledBackAfterAMove()
{
    TVeskWindow window(nullptr, true);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(-150, 40);
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().left(), 0, 3000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(40, area.height() - 50);
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().bottom() + 1, area.height(), 3000);
}

QTEST_MAIN(TestVeskWindow)
#include "tst_veskwindow.moc"
