// The main window on a real X server, for what the offscreen platform does
// not have: the X11 primary selection, pasted by the middle mouse button.
#include "core/text/librarytexts.h"
#include "kit/application.h"
#include "kit/seams.h"
#include "pagecontrols.h"
#include "recorders.h"
#include "ui/mainwindow/mainwindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kovr;

class TestMainWindowX11 : public QObject {
    Q_OBJECT
private slots:
    void middleClickPastesNothing();
};

void TestMainWindowX11::middleClickPastesNothing()
{
    QVERIFY2(QGuiApplication::clipboard()->supportsSelection(), "runs on an X server");
    const ScopedPace quick(Pace{.FadeOutMs = 0});
    RecordingMessages messages;
    RecordingSounds sounds;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kovrantel.ini"_qs);
    const ScopedLibraryLanguage russian(Language::Russian); // as the program has it from its settings on
    TfrmKovr window(LoadSettings(path, {0, 0, 1280, 800}), path);
    window.show();
    window.FirstActivation();
    QLineEdit *edit = ControlsOf(&window, CurrentCategory(&window)).Edit;
    edit->setText(u"1234"_qs);
    edit->setCursorPosition(4);
    QGuiApplication::clipboard()->setText(u"abc"_qs, QClipboard::Selection);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), u"abc"_qs);
    QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(edit->text(), u"1234"_qs);
    QVERIFY(messages.Shown.isEmpty());
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    TestMainWindowX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_x11.moc"
