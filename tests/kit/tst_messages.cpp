// The message window: its kinds, size, placement and answers, and the calls
// that reach it through the messages seam.
#include "core/text/librarytexts.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "recorders.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace kovr;

// Registers both enums with the meta-type system so QTest data columns can hold a MsgKind and a
// list of BeepKind.
Q_DECLARE_METATYPE(kovr::MsgKind)
Q_DECLARE_METATYPE(kovr::BeepKind)

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void callsReachTheSeam();
    void kinds_data();
    void kinds();
    void sizeFollowsTheText();
    void answers();
    void placement();

private:
    // Keeps the library texts in Russian for the whole test object; every expected caption and
    // text relies on this.
    const ScopedLibraryLanguage russian{Language::Russian};
};

void TestMessages::initTestCase()
{
    SystemMetrics(); // read once, as the program does at start
}

void TestMessages::callsReachTheSeam()
{
    // No SetMessages call follows: the calls below reach this recorder, and its Answer is what
    // they return.
    RecordingMessages messages;
    messages.Answer = true;
    QVERIFY(ConfirmExit(nullptr));
    QCOMPARE(messages.Shown.last().Kind, MsgKind::Question);
    QCOMPARE(messages.Shown.last().Text,
             u"Вы действительно хотите закрыть это приложение\r\n\t        и выйти из программы?"_qs);
    QWidget owner;
    owner.setGeometry(100, 120, 400, 300);
    // With an owner, the request carries the owner's frame rectangle and the owner itself as From.
    QVERIFY(ReportAbortIgnored(&owner));
    QCOMPARE(messages.Shown.last().Kind, MsgKind::Warning);
    QCOMPARE(messages.Shown.last().Text, u"Завершение игнорируется"_qs);
    QVERIFY(messages.Shown.last().HasOwnerRect);
    QCOMPARE(messages.Shown.last().OwnerWidth, owner.frameGeometry().width());
    QCOMPARE(messages.Shown.last().From, &owner); // it opens in front of the dialog
    messages.Answer = false;
    QVERIFY(!ShowMsg(u"x"_qs, MsgKind::Error));
    // A plain ShowMsg has no owner rectangle and does not stay on top; with Answer false it
    // returns false.
    QVERIFY(!messages.Shown.last().HasOwnerRect && !messages.Shown.last().StayOnTop);
}

// Only the question shows the Да button. The closing button reads Отменить for the question and
// the warning, and Закрыть for the rest.
void TestMessages::kinds_data()
{
    QTest::addColumn<MsgKind>("kind");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<QString>("closeCaption");
    QTest::addColumn<QList<BeepKind>>("beeps"); // none: the question sound instead
    QTest::newRow("note") << MsgKind::Info << false << u"Закрыть"_qs << QList{BeepKind::Warning};
    QTest::newRow("error") << MsgKind::Error << false << u"Закрыть"_qs << QList{BeepKind::Warning};
    QTest::newRow("question") << MsgKind::Question << true << u"Отменить"_qs << QList<BeepKind>{};
    QTest::newRow("refused abort") << MsgKind::Warning << false << u"Отменить"_qs << QList{BeepKind::Information};
}

void TestMessages::kinds()
{
    QFETCH(MsgKind, kind);
    QFETCH(bool, okShown);
    QFETCH(QString, closeCaption);
    QFETCH(QList<BeepKind>, beeps);
    // The sound recorder captures what building the window plays, so the beeps and sounds can be
    // compared and nothing is heard.
    RecordingSounds sounds;
    MessageRequest r;
    r.Text = u"Текст"_qs;
    r.Kind = kind;
    TfrmVeskMsg window(r);
    auto *ok = window.findChild<QPushButton *>(u"btnOk"_qs);
    auto *close = window.findChild<QPushButton *>(u"btnClose"_qs);
    QVERIFY(ok && close);
    QCOMPARE(!ok->isHidden(), okShown);
    if (okShown)
        QCOMPARE(ok->text(), u"Да"_qs);
    QCOMPARE(close->text(), closeCaption);
    QCOMPARE(close->toolTip(), u" нажмите здесь, чтобы закрыть "_qs);
    if (beeps.isEmpty())
        QCOMPARE(sounds.Played, QStringList{u"VESKINCORREC"_qs});
    QCOMPARE(sounds.Beeps, beeps);
}

void TestMessages::sizeFollowsTheText()
{
    RecordingSounds quiet;
    MessageRequest r;
    r.Text = u"Да"_qs;
    TfrmVeskMsg small(r);
    // For a short text the window is 218 by 114; longer text only widens it.
    QCOMPARE(small.width(), 218);
    QCOMPARE(small.height(), 114);
    // 120 copies of Ж make a line wider than the smallest window.
    r.Text = QString(120, u'Ж');
    TfrmVeskMsg wide(r);
    QVERIFY(wide.width() > 218);
    auto *label = wide.findChild<QLabel *>(u"lblTitle"_qs);
    auto *buttons = wide.findChild<QWidget *>(u"pnlButton"_qs);
    QVERIFY(label->geometry().right() < wide.width());
    // The buttons stay in the lower right corner.
    const QPoint corner = buttons->mapTo(&wide, QPoint(buttons->width(), buttons->height()));
    QVERIFY2(
        wide.width() - corner.x() <= 2 * SystemMetrics().ThinBorder &&
            wide.height() - corner.y() <= 2 * SystemMetrics().ThinBorder,
        qPrintable(
            QStringLiteral("%1,%2 in %3x%4").arg(corner.x()).arg(corner.y()).arg(wide.width()).arg(wide.height())));
}

void TestMessages::answers()
{
    RecordingSounds quiet;
    MessageRequest r;
    r.Text = u"Выйти?"_qs;
    r.Kind = MsgKind::Question;
    struct Case {
        const char *how;
        bool confirmed;
    };
    // By keys: the focus starts on "yes"; Tab moves it to the closing button.
    for (const Case &c : {Case{"ok", true}, Case{"close", false}, Case{"escape", false}, Case{"enter", true},
                          Case{"space", true}, Case{"tab enter", false}, Case{"tab space", false}}) {
        TfrmVeskMsg window(r);
        bool stuck = false;
        // The action runs from a zero-delay timer once exec has started its event loop. If the
        // window is still visible afterwards, it is rejected so exec returns and the row fails
        // instead of hanging.
        QTimer::singleShot(0, &window, [&] {
            const QString how = QString::fromLatin1(c.how);
            if (how == u"ok")
                window.findChild<QPushButton *>(u"btnOk"_qs)->click();
            else if (how == u"close")
                window.findChild<QPushButton *>(u"btnClose"_qs)->click();
            else if (how == u"escape")
                QTest::keyClick(&window, Qt::Key_Escape);
            else {
                // Keys need an active window for focus to reach a button; they go to the focused
                // widget, or to the window when nothing has focus.
                window.activateWindow();
                QTest::qWaitForWindowActive(&window);
                auto focused = [&window] { return window.focusWidget() ? window.focusWidget() : &window; };
                if (how.startsWith(u"tab"))
                    QTest::keyClick(focused(), Qt::Key_Tab);
                QTest::keyClick(focused(), how.endsWith(u"space") ? Qt::Key_Space : Qt::Key_Return);
            }
            stuck = window.isVisible();
            if (stuck)
                window.reject();
        });
        window.exec();
        QVERIFY2(!stuck, c.how);
        // Confirmed tells whether the answer was yes, whichever way the window closed.
        QVERIFY2(window.Confirmed() == c.confirmed, c.how);
    }
}

void TestMessages::placement()
{
    RecordingSounds quiet;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    MessageRequest r;
    r.Text = u"Над окном"_qs;
    r.HasOwnerRect = true;
    r.OwnerLeft = 100;
    r.OwnerTop = 100;
    r.OwnerWidth = 600;
    r.OwnerHeight = 400;
    TfrmVeskMsg over(r);
    over.show();
    // The window is centred over the owner with integer halves; for example, a 218-wide window
    // gives 100 + 382 / 2 = 291.
    QCOMPARE(over.x(), 100 + (600 - over.width()) / 2);
    QCOMPARE(over.y(), 100 + (400 - over.height()) / 2);
    // An owner smaller than the message: centred on the work area instead.
    r.OwnerWidth = 100;
    r.OwnerHeight = 50;
    TfrmVeskMsg centred(r);
    centred.show();
    // Only the work area's width and height enter the expected position.
    QCOMPARE(centred.x(), (area.width() - centred.width()) / 2);
    QCOMPARE(centred.y(), (area.height() - centred.height()) / 2);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
