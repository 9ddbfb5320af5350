// The About window and the QR window: texts, system menu, the entrances and
// exits by kind and as they run on the event loop, the fact lines shown, the
// links and the QR picture.
#include "core/text/librarytexts.h"
#include "kit/application.h"
#include "kit/launcher.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/veskabout.h"
#include "kit/veskaboutqr.h"
#include "recorders.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <qrencode.h>

using namespace kovr;

namespace {

QDateTime AtSecond(int second)
{
    return QDateTime(QDate(2015, 6, 12), QTime(10, 20, second));
}

// Runs the action on the modal window that opens next, then closes it.
void OnNextModal(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            action(modal);
            modal->close();
        }
    });
}

TfrmAbout::OwnerRect BigOwner()
{
    return {60, 40, 500, 700};
}

QLabel *LabelOf(QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(QString::fromLatin1(name));
}

// The modules of a QR picture read back: the dark area's bounding box is the
// code, its width over the module count the module size.
struct ReadBack {
    QList<QList<bool>> Grid;
    int Quiet = 0; // white pixels left of the code
    int Module = 0;
};

ReadBack ReadModules(const QImage &image, int modules)
{
    ReadBack r;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0 || right - left != bottom - top)
        return r;
    r.Module = (right - left + 1) / modules;
    r.Quiet = std::min(left, top);
    if (r.Module * modules != right - left + 1)
        return r;
    for (int y = 0; y < modules; ++y) {
        QList<bool> row;
        for (int x = 0; x < modules; ++x)
            row << (qGray(image.pixel(left + x * r.Module + r.Module / 2, top + y * r.Module + r.Module / 2)) < 128);
        r.Grid << row;
    }
    return r;
}

// Records where a window has stood.
struct MoveRecorder : QObject {
    QList<QPoint> Seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            Seen << static_cast<QWidget *>(watched)->pos();
        return false;
    }
};

} // namespace

class TestVeskAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void texts_data();
    void texts();
    void systemMenusHoldMoveAndClose();
    void entranceAndExit_data();
    void entranceAndExit();
    void captionDoubleClick();
    void escapeCloses();
    void buttonsByKeyboard();
    void motionRunsOnTheEventLoop();
    void links();
    void systemInformationTool();
    void qrWindow();
    void qrPictureReadsBack_data();
    void qrPictureReadsBack();
    void showAboutRunsModally();
    void opensInFrontOfTheWindowThatAsked();

private:
    // The clock's time, whose second picks the entrance.
    QDateTime now;
    const ScopedClock clock{[this] { return now; }};
    const ScopedPace quick{Pace{.AboutStepMs = 0}};
    const ScopedClockSpeed clockSpeed{[] { return 2894.56; }};
    const ScopedLibraryLanguage russian{Language::Russian};
};

void TestVeskAbout::initTestCase()
{
    SystemMetrics(); // read once, as the program does at start
}

void TestVeskAbout::init()
{
    now = AtSecond(13);
}

void TestVeskAbout::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("qrText");
    QTest::addColumn<QString>("qrHint");
    QTest::addColumn<QString>("sysInfoHint");
    QTest::addColumn<QString>("copyrightHint");
    QTest::addColumn<QString>("telephoneHint");
    QTest::addColumn<QString>("closeText");
    QTest::newRow("russian") << int(Language::Russian) << u"О \u201DKovrantel\u201D..."_qs << u"QR-код"_qs
                             << u" нажмите здесь, чтобы посмотреть \n информацию об авторе в QR-коде "_qs
                             << u" нажмите здесь, чтобы просмотреть Сведения о Системе "_qs
                             << u" нажмите здесь, чтобы открыть домашнюю страницу "_qs
                             << u" нажмите здесь, чтобы отправить eMail "_qs << u"Закрыть"_qs;
    QTest::newRow("english") << int(Language::English) << u"About for \u201DKovrantel\u201D..."_qs << u"QR-cod"_qs
                             << u" click here to view information \n about the author in the QR-code "_qs
                             << u" click here to view Microsoft System Information "_qs
                             << u" click here to open the homepage "_qs << u" click here to send eMail "_qs
                             << u"Close"_qs;
}

void TestVeskAbout::texts()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    const ScopedLibraryLanguage inLanguage{Language(language)};
    RecordingSounds sounds;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    QCOMPARE(sounds.Played, QStringList{u"VESKABOUT"_qs});
    QCOMPARE(about.Client()->size(), QSize(476, 184));
    QCOMPARE(LabelOf(&about, "lblTitle")->text(), u"Kovrantel"_qs);
    QCOMPARE(LabelOf(&about, "lblTitle")->font().pixelSize(), 37);
    QCOMPARE(LabelOf(&about, "lblVM")->text(), u"v.m. "_qs);
    QCOMPARE(LabelOf(&about, "lblVersion")->text(), u"1.20"_qs);
    QVERIFY(LabelOf(&about, "lblBeta")->isHidden());
    const QString maker = LabelOf(&about, "lblCopyright")->text();
    QVERIFY2(maker.contains(u"2015"_qs) && maker.contains(u"Kovrantel"_qs), qPrintable(maker));
    QCOMPARE(LabelOf(&about, "lblTelephone")->text(), QString::fromLatin1(SupportPhone));
    // No made-up contact: without a number or a contact line in the build, neither shows.
    QCOMPARE(LabelOf(&about, "lblTelephone")->isHidden(), QByteArray(SupportPhone).isEmpty());
    QCOMPARE(about.findChild<QToolButton *>(u"btnQR"_qs)->isHidden(), ContactLine().isEmpty());
    QVERIFY(!LabelOf(&about, "lblFreeware")->text().isEmpty());
    QCOMPARE(LabelOf(&about, "lblSpeed")->text(), ClockSpeedText(2894.56, QLocale()));
    QCOMPARE(LabelOf(&about, "lblCpu")->text(), CpuCountText(QThread::idealThreadCount()));

    auto *qr = about.findChild<QToolButton *>(u"btnQR"_qs);
    QTEST(qr->text(), "qrText");
    QCOMPARE(qr->size(), QSize(68, 22));
    QTEST(qr->toolTip(), "qrHint");
    QTEST(about.findChild<QPushButton *>(u"btnSysInfo"_qs)->toolTip(), "sysInfoHint");
    QTEST(LabelOf(&about, "lblCopyright")->toolTip(), "copyrightHint");
    QTEST(LabelOf(&about, "lblTelephone")->toolTip(), "telephoneHint");
    auto *close = about.findChild<QPushButton *>(u"btnClose"_qs);
    QTEST(close->text(), "closeText");
    QVERIFY(!close->icon().isNull());

    // The caption is set when the window first shows.
    about.show();
    QTRY_VERIFY(about.Entered());
    QCOMPARE(about.Caption()->Text(), caption);
    // The links sit centred in their panels.
    for (const char *name : {"lblCopyright", "lblTelephone"}) {
        QLabel *link = LabelOf(&about, name);
        const int leftGap = link->x();
        const int rightGap = link->parentWidget()->width() - link->geometry().right() - 1;
        QVERIFY2(std::abs(leftGap - rightGap) <= 1, name);
    }
    QVERIFY(qr->x() > LabelOf(&about, "lblTelephone")->geometry().right());
    about.close();
}

void TestVeskAbout::systemMenusHoldMoveAndClose()
{
    RecordingSounds quiet;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    QCOMPARE(MenuItems(about.SystemMenu()), (QStringList{u"Переместить"_qs, u"Закрыть"_qs}));
    TfrmAboutQR qr(0, 0, 0, 0, u"Kovrantel"_qs);
    QCOMPARE(MenuItems(qr.SystemMenu()), (QStringList{u"Переместить"_qs, u"Закрыть"_qs}));
}

void TestVeskAbout::entranceAndExit_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("withOwner");
    QTest::newRow("0 grows over the owner") << 40 << true;
    QTest::newRow("0 without owner") << 0 << false;
    QTest::newRow("1 from above") << 31 << true;
    QTest::newRow("2 from the top right") << 2 << true;
    QTest::newRow("3 from the right") << 53 << false;
    QTest::newRow("4 from the bottom right") << 14 << true;
    QTest::newRow("5 from below") << 5 << false;
    QTest::newRow("6 from the bottom left") << 16 << true;
    QTest::newRow("7 from the left") << 27 << true;
    QTest::newRow("8 from the top left") << 58 << false;
    QTest::newRow("9 from the minimum size") << 59 << true;
}

void TestVeskAbout::entranceAndExit()
{
    QFETCH(int, second);
    QFETCH(bool, withOwner);
    RecordingSounds quiet;
    now = AtSecond(second);
    const TfrmAbout::OwnerRect owner = withOwner ? BigOwner() : TfrmAbout::OwnerRect{};
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, owner);
    const int kind = second % 10;
    QCOMPARE(about.Kind(), kind);

    const WorkArea area = CurrentWorkArea();
    const QSize full = about.FullSize();
    QCOMPARE(full.width(), 476 + 2 * SystemMetrics().ThinBorder);
    QVERIFY(full.height() > 184);
    const bool overOwner = withOwner && (kind == 0 || kind == 9);
    const QPoint target = overOwner ? QPoint(owner.Left + (owner.Width - full.width()) / 2,
                                             owner.Top + (owner.Height - full.height()) / 2)
                                    : QPoint((area.Width - full.width()) / 2, (area.Height - full.height()) / 2);
    QCOMPARE(QPoint(about.Target().X, about.Target().Y), target);

    const QRect workArea(area.Left, area.Top, area.Width, area.Height);
    if (kind == 0) {
        QCOMPARE(about.geometry(), QRect(target, QSize(full.width(), 1)));
    } else if (kind == 9) {
        QCOMPARE(about.pos(), target);
        QCOMPARE(about.size(), about.MinimumWindowSize());
        QVERIFY(about.MinimumWindowSize().width() < full.width());
        QVERIFY(about.MinimumWindowSize().height() < full.height());
    } else {
        QCOMPARE(about.size(), full);
        QVERIFY2(!workArea.intersects(about.geometry()),
                 qPrintable(u"starts at %1,%2"_qs.arg(about.x()).arg(about.y())));
    }

    about.show();
    QTRY_VERIFY(about.Entered());
    QCOMPARE(about.geometry(), QRect(target, full));

    about.close();
    QTRY_VERIFY(about.isHidden());
    if (kind == 0)
        QCOMPARE(about.height(), 1);
    else
        QVERIFY(about.y() >= about.screen()->geometry().height());
}

void TestVeskAbout::captionDoubleClick()
{
    RecordingSounds quiet;
    AboutCounter counter;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    QTest::mouseDClick(about.Caption(), Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(counter.Calls, 0);
    QTest::keyClick(&about, Qt::Key_F1);
    QCOMPARE(counter.Calls, 0);
    TfrmAboutQR qr(0, 0, 0, 0, u"Kovrantel"_qs);
    QTest::mouseDClick(qr.Caption(), Qt::LeftButton, {}, QPoint(60, 5));
    QCOMPARE(counter.Calls, 1);
}

void TestVeskAbout::escapeCloses()
{
    RecordingSounds quiet;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    about.show();
    QTRY_VERIFY(about.Entered());
    QTest::keyClick(&about, Qt::Key_Escape);
    QTRY_VERIFY(about.isHidden());
    QCOMPARE(about.result(), int(QDialog::Rejected));

    TfrmAboutQR qr(0, 0, 0, 0, u"Kovrantel"_qs);
    qr.show();
    QTest::keyClick(&qr, Qt::Key_Escape);
    QVERIFY(qr.isHidden());
}

// Tab reaches each button; Space on the closing one closes.
void TestVeskAbout::buttonsByKeyboard()
{
    RecordingSounds quiet;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    about.show();
    QTRY_VERIFY(about.Entered());
    QWidget *sysInfo = about.findChild<QWidget *>(u"btnSysInfo"_qs);
    QWidget *close = about.findChild<QWidget *>(u"btnClose"_qs);
    for (const char *name : {"btnQR", "btnSysInfo", "btnClose"})
        QVERIFY2(about.findChild<QWidget *>(QLatin1String(name))->focusPolicy() & Qt::TabFocus, name);
    sysInfo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sysInfo, Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Space);
    QTRY_VERIFY(about.isHidden());
}

void TestVeskAbout::motionRunsOnTheEventLoop()
{
    RecordingSounds quiet;
    RecordingLauncher launcher;
    const ScopedPace slower(Pace{.AboutStepMs = 20});
    now = AtSecond(3); // slides in from the right
    const WorkArea area = CurrentWorkArea();
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    const QPoint target(about.Target().X, about.Target().Y);
    const int step = HorizontalStepFor(about.Target(), 50);
    MoveRecorder moves;
    about.installEventFilter(&moves);

    // The entrance runs while the caller goes on; a click on the way in acts on arrival.
    about.show();
    QTest::mouseClick(LabelOf(&about, "lblCopyright"), Qt::LeftButton);
    QVERIFY(!about.Entered());
    QVERIFY(launcher.Opened.isEmpty());
    QTRY_VERIFY(about.Entered());
    QCOMPARE(about.pos(), target);
    QTRY_COMPARE(launcher.Opened, QList<QUrl>{QUrl(HomePageAddress())});
    // Stage by stage on the target's row, each a whole number of steps from the right edge.
    QSet<int> between;
    for (const QPoint &p : std::as_const(moves.Seen)) {
        QCOMPARE(p.y(), target.y());
        if (p != target) {
            QCOMPARE((area.Width - p.x()) % step, 0);
            between << p.x();
        }
    }
    QVERIFY2(between.size() >= 2, qPrintable(u"%1 stages seen"_qs.arg(between.size())));

    // The exit too; what is clicked on the way out is dropped.
    about.close();
    QVERIFY(about.isVisible());
    QTest::mouseClick(LabelOf(&about, "lblTelephone"), Qt::LeftButton);
    QTRY_VERIFY(about.isHidden());
    QVERIFY(about.y() >= about.screen()->geometry().height());
    QCOMPARE(launcher.Opened.size(), 1);
    QCOMPARE(about.result(), int(QDialog::Rejected));

    // Closed on the way in, it arrives first and then leaves.
    TfrmAbout early(u"1.20"_qs, u"2015"_qs, {});
    MoveRecorder earlyMoves;
    early.installEventFilter(&earlyMoves);
    early.show();
    early.close();
    QVERIFY(early.isVisible());
    QTRY_VERIFY(early.isHidden());
    QVERIFY(early.Entered());
    QVERIFY(earlyMoves.Seen.contains(target));
    QVERIFY(early.y() >= early.screen()->geometry().height());
}

void TestVeskAbout::links()
{
    RecordingSounds quiet;
    RecordingLauncher launcher;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    about.show();
    QTRY_VERIFY(about.Entered());
    QTest::mouseClick(LabelOf(&about, "lblCopyright"), Qt::LeftButton);
    QTest::mouseClick(LabelOf(&about, "lblTelephone"), Qt::LeftButton);
    QCOMPARE(launcher.Opened, (QList<QUrl>{QUrl(HomePageAddress()), QUrl(MailLink(MailAddress()))}));
    QVERIFY(launcher.Opened.last().toString().startsWith(u"mailto:"_qs + MailAddress()));

    // Offline the home page is not opened and the offline window says why.
    launcher.Online = false;
    QString seen;
    OnNextModal([&seen](QWidget *w) { seen = w->objectName(); });
    QTest::mouseClick(LabelOf(&about, "lblCopyright"), Qt::LeftButton);
    QCOMPARE(seen, u"frmNotInet"_qs);
    QCOMPARE(launcher.Opened.size(), 2);
    about.close();
}

void TestVeskAbout::systemInformationTool()
{
    struct OneTool : RecordingLauncher {
        QString Present;
        bool Exists(const QString &program) override { return program == Present; }
    };
    RecordingSounds quiet;
    RecordingMessages messages;
    OneTool launcher;
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, {});
    auto *sysInfo = about.findChild<QPushButton *>(u"btnSysInfo"_qs);

    QTest::mouseClick(sysInfo, Qt::LeftButton);
    QVERIFY(launcher.Started.isEmpty());
    QCOMPARE(messages.Shown.size(), 1);
    QCOMPARE(messages.Shown[0].Kind, MsgKind::Error);
    QCOMPARE(messages.Shown[0].Text, u"Указанный файл не был найден."_qs);

    launcher.Present = SystemInfoPrograms().last();
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    QCOMPARE(launcher.Started, QStringList{launcher.Present});
    QCOMPARE(messages.Shown.size(), 1);
}

void TestVeskAbout::qrWindow()
{
    RecordingSounds quiet;
    // Centred over the rectangle it is given.
    TfrmAboutQR qr(100, 50, 400, 600, u"Kovrantel"_qs);
    QCOMPARE(qr.objectName(), u"frmAboutQR"_qs);
    QCOMPARE(qr.Client()->size(), QSize(177, 177));
    QCOMPARE(qr.pos(), QPoint(100 + (600 - qr.width()) / 2, 50 + (400 - qr.height()) / 2));
    QLabel *image = LabelOf(&qr, "imgQR");
    QCOMPARE(image->size(), QSize(159, 159));
    QCOMPARE(image->pixmap().size(), QSize(159, 159));
    qr.show();
    QCOMPARE(qr.Caption()->Text(), u"Об авторе в QR-коде"_qs);
    qr.close();

    // The About window's button opens it over itself.
    TfrmAbout about(u"1.20"_qs, u"2015"_qs, BigOwner());
    about.show();
    QTRY_VERIFY(about.Entered());
    QString seen;
    QRect where;
    OnNextModal([&](QWidget *w) {
        seen = w->objectName();
        where = w->frameGeometry();
    });
    QTest::mouseClick(about.findChild<QToolButton *>(u"btnQR"_qs), Qt::LeftButton);
    QCOMPARE(seen, u"frmAboutQR"_qs);
    QCOMPARE(where.center().x(), about.frameGeometry().center().x());
    QVERIFY(std::abs(where.center().y() - about.frameGeometry().center().y()) <= 1);
    about.close();
}

void TestVeskAbout::qrPictureReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("through the window") << u"Kovrantel: support@example.org, 8 800 000 00 00"_qs;
    QTest::newRow("short") << u"Kovrantel"_qs;
    QTest::newRow("cyrillic") << u"Ковран: звоните 8 800 000 00 00"_qs;
}

void TestVeskAbout::qrPictureReadsBack()
{
    QFETCH(QString, text);
    QImage image;
    if (QTest::currentDataTag() == QByteArray("through the window")) {
        RecordingSounds quiet;
        TfrmAboutQR qr(0, 0, 0, 0, text);
        image = LabelOf(&qr, "imgQR")->pixmap().toImage();
    } else {
        image = QrCodeImage(text, 159);
    }
    QCOMPARE(image.size(), QSize(159, 159));

    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    QVERIFY(code);
    const int modules = code->width;
    QList<QList<bool>> expected;
    for (int y = 0; y < modules; ++y) {
        QList<bool> row;
        for (int x = 0; x < modules; ++x)
            row << bool(code->data[y * modules + x] & 1);
        expected << row;
    }
    QRcode_free(code);

    const ReadBack read = ReadModules(image, modules);
    QVERIFY2(read.Module > 0, "the dark area is not a whole number of square modules");
    QVERIFY(read.Quiet >= 4 * read.Module);
    QCOMPARE(read.Grid, expected);
    // The three finder patterns: dark 7 x 7 rings in the corners.
    for (const QPoint corner : {QPoint(0, 0), QPoint(modules - 7, 0), QPoint(0, modules - 7)}) {
        QVERIFY(read.Grid[corner.y()][corner.x()] && read.Grid[corner.y() + 6][corner.x() + 6]);
        QVERIFY(!read.Grid[corner.y() + 1][corner.x() + 1] && read.Grid[corner.y() + 3][corner.x() + 3]);
    }
}

void TestVeskAbout::showAboutRunsModally()
{
    RecordingSounds sounds;
    QWidget owner;
    owner.setGeometry(BigOwner().Left, BigOwner().Top, BigOwner().Width, BigOwner().Height);
    now = AtSecond(20);
    QString seen;
    QRect where;
    OnNextModal([&](QWidget *w) {
        seen = w->objectName();
        where = w->frameGeometry();
    });
    ShowAbout(&owner, u"1.20"_qs, u"2015"_qs);
    QCOMPARE(seen, u"frmAbout"_qs);
    QCOMPARE(sounds.Played, QStringList{u"VESKABOUT"_qs});
    QCOMPARE(where.x(), owner.frameGeometry().x() + (owner.frameGeometry().width() - where.width()) / 2);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == u"frmAbout"; }));
}

// F1 in a window that stays on top (the integer division, say): About is a
// dialog transient for that window, still centred over the main window.
void TestVeskAbout::opensInFrontOfTheWindowThatAsked()
{
    RecordingSounds sounds;
    now = AtSecond(20);
    QWidget owner;
    owner.setGeometry(BigOwner().Left, BigOwner().Top, BigOwner().Width, BigOwner().Height);
    owner.show();
    TVeskWindow onTop;
    onTop.setWindowFlag(Qt::WindowStaysOnTopHint);
    onTop.setGeometry(700, 50, 200, 100);
    onTop.show();
    const ScopedAboutHandler about([&owner] { ShowAbout(&owner, u"1.20"_qs, u"2015"_qs); });
    struct Seen {
        Qt::WindowType Type = Qt::Widget;
        QWindow *TransientFor = nullptr;
        QRect Where;
    };
    auto open = [](const std::function<void()> &ask) {
        Seen seen;
        OnNextModal([&seen](QWidget *w) {
            seen.Type = w->windowType();
            seen.TransientFor = w->windowHandle()->transientParent();
            seen.Where = w->frameGeometry();
        });
        ask();
        return seen;
    };
    const Seen fromF1 = open([&onTop] { QTest::keyClick(&onTop, Qt::Key_F1); });
    QCOMPARE(fromF1.Type, Qt::Dialog);
    QCOMPARE(fromF1.TransientFor, onTop.windowHandle());
    QVERIFY(qAbs(fromF1.Where.center().x() - owner.frameGeometry().center().x()) <= 1);
    const Seen fromCaption = open([&onTop] { emit onTop.Caption()->DoubleClicked(); });
    QCOMPARE(fromCaption.TransientFor, onTop.windowHandle());
    // Asked for without a window (the main window's menu): over the owner.
    const Seen fromMenu = open([] { CallAboutHook(); });
    QCOMPARE(fromMenu.TransientFor, owner.windowHandle());
    QVERIFY(!AboutOrigin());
}

QTEST_MAIN(TestVeskAbout)
#include "tst_veskabout.moc"
