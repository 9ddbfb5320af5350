// The splash, already-running and offline windows.
#include "core/text/librarytexts.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/splash.h"
#include "kit/veskwindow.h"
#include "recorders.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace kovr;

namespace {

// Closes the modal window that opens next.
void CloseNextModal(QStringList &seen)
{
    // The close is queued on a zero timer so it runs only once an event loop turns, which is
    // inside the modal window's own loop after it opens. `seen` is captured by reference, so the
    // list must outlive that loop.
    QTimer::singleShot(0, [&seen] {
        // If no modal window is active when the timer fires, nothing is recorded and nothing is
        // closed.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            seen << modal->objectName();
            modal->close();
        }
    });
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void splashIsWiderInRussian();
    void runningWindowFitsTheName();
    void draggingMovesAndPullsBack();
    void offlineWindowInsteadOfThePage();

private:
    // This member lives for the whole run, so every window built here gets Russian texts unless a
    // test scopes another language over it.
    const ScopedLibraryLanguage russian{Language::Russian};
};

void TestSplash::initTestCase()
{
    SystemMetrics(); // read once, as the program does at start
}

void TestSplash::splashIsWiderInRussian()
{
    const ScopedLibraryLanguage inEnglish(Language::English);
    // Each window takes the language in force when it is built. The English scope is still alive
    // when the Russian one is added, and the Russian label check shows that the later scope wins.
    TfrmLoading english;
    const ScopedLibraryLanguage inRussian(Language::Russian);
    TfrmLoading russian;
    QCOMPARE(russian.width(), english.width() + 21);
    QCOMPARE(russian.findChild<QLabel *>(u"lblLoading"_qs)->text(), u"Загрузка..."_qs);
    QVERIFY(russian.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestSplash::runningWindowFitsTheName()
{
    // Records the sounds the windows ask for. Building the first window records exactly one sound.
    RecordingSounds sounds;
    TfrmRunning normal;
    QCOMPARE(sounds.Played, QStringList{u"VESKVIRUS"_qs});
    // The name is wrapped in an optional so it can be dropped early. Resetting it before the
    // checks shows that the wider layout was fixed when the window was built.
    std::optional<ScopedProgramName> longer(std::in_place,
                                            [] { return u"Kovrantel with a much longer product name"_qs; });
    TfrmRunning wide;
    longer.reset();
    QVERIFY(wide.width() > normal.width());
    for (TfrmRunning *w : {&normal, &wide}) {
        auto *shape = w->findChild<QWidget *>(u"Shape"_qs);
        auto *close = w->findChild<QPushButton *>(u"btnClose"_qs);
        auto *name = w->findChild<QLabel *>(u"lblName"_qs);
        // The gap between the close button's right edge and the shape's right edge is 7 plus the
        // shape's x offset. A shape at x 8 leaves 15 pixels, at both widths, so the button follows
        // the widened shape.
        QCOMPARE(shape->geometry().right() + 1 - (close->geometry().right() + 1), 7 + shape->x());
        QVERIFY(name->geometry().right() <= shape->geometry().right());
        QCOMPARE(close->width(), 85); // ten pixels wider in Russian
        QCOMPARE(close->text(), u"Закрыть"_qs);
    }
}

void TestSplash::draggingMovesAndPullsBack()
{
    RecordingSounds quiet;
    TfrmRunning window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    auto *icon = window.findChild<QLabel *>(u"imgIcon"_qs);
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(10, 10));
    // Pressed at (10, 10) and moved to (40, 30) with the button held, the window shifts by the
    // difference, (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), icon->mapToGlobal(QPointF(40, 30)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(icon, &move);
    QCOMPARE(window.pos(), start + QPoint(30, 20));
    // Dragged half off the left edge by its text, then released.
    auto *text = window.findChild<QLabel *>(u"lblText"_qs);
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
    // The move's x offset from the press point is -(x + width / 2), so the window's left edge
    // lands at -width / 2. That leaves half the window off screen while y stays put.
    const QPoint far(5 - window.x() - window.width() / 2, 5);
    QMouseEvent away(QEvent::MouseMove, QPointF(far), text->mapToGlobal(QPointF(far)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(text, &away);
    QVERIFY(window.x() < 0);
    // Release pulls the window back until its left edge is at 0.
    QTest::mouseRelease(text, Qt::LeftButton, {}, far);
    QCOMPARE(window.x(), 0);
}

void TestSplash::offlineWindowInsteadOfThePage()
{
    RecordingSounds quiet;
    RecordingLauncher launcher;
    QStringList seen;
    launcher.Online = false;
    // The close is queued before the call, because OpenWebPage blocks in the offline window's
    // modal loop until that window closes.
    CloseNextModal(seen);
    QVERIFY(!OpenWebPage(u"https://example.org/"_qs));
    QCOMPARE(seen, QStringList{u"frmNotInet"_qs});
    QVERIFY(launcher.Opened.isEmpty());
    launcher.Online = true;
    QVERIFY(OpenWebPage(u"https://example.org/"_qs));
    QCOMPARE(launcher.Opened, QList<QUrl>{QUrl(u"https://example.org/"_qs)});
    // No browser to take it: the user is told, as for a program that cannot start.
    RecordingMessages messages;
    // The launcher now refuses the page. OpenWebPage fails and shows a single error whose text is
    // the shell error text for 31.
    launcher.Opens = false;
    QVERIFY(!OpenWebPage(u"https://example.org/"_qs));
    QCOMPARE(messages.Shown.size(), 1);
    QCOMPARE(messages.Shown[0].Kind, MsgKind::Error);
    QCOMPARE(messages.Shown[0].Text, ShellErrorText(31));

    // Counts requests to show About. F1 pressed in the offline window makes exactly one.
    AboutCounter about;
    TfrmNotInet window;
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(about.Calls, 1);
    QCOMPARE(window.findChild<QLabel *>(u"lblMessage"_qs)->text(), u"Компьютер не подключен к Интернету"_qs);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
