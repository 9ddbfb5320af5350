// The application-wide handler: an exception leaving an event handler is
// logged beside the executable and announced, and the program goes on.
#include "core/engine/errors.h"
#include "kit/application.h"
#include "kit/instanceguard.h"
#include "kit/kitstyle.h"
#include "kit/messages.h"
#include "recorders.h"

#include <QCommonStyle>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kovr;

namespace {

QString LogPath()
{
    QString path = QCoreApplication::applicationFilePath();
    return path.left(path.lastIndexOf(u'/') + 1) + QFileInfo(path).completeBaseName() + u".log"_qs;
}

// Throws the given error from inside an event handler.
class Thrower : public QObject {
public:
    std::function<void()> Throw;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            Throw();
        return QObject::event(e);
    }
};

QStringList LogLines()
{
    QFile f(LogPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\r', Qt::SkipEmptyParts);
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void init() { QFile::remove(LogPath()); }
    void cleanup() { QFile::remove(LogPath()); }
    void errorIsLoggedAndAnnounced();
    void abortIsSilent();
    void twoErrorsTwoLines();
    void errorRefusedBesideIsLoggedElsewhereAndNamed();
    void guardTroubleIsToldAndReturned();
    void styleDrawsWithOnePalettePerColours();
    void styleDrawsItsOwnStandardIcons();
};

// The guard's errors are told to the user and handed back: the program's
// entry, not the kit, decides to end.
void TestApplication::guardTroubleIsToldAndReturned()
{
    RecordingMessages messages;
    QCOMPARE(CheckInstanceGuard(u"   "_qs, 32), GuardResult::IncorrectParameter);
    QCOMPARE(messages.Shown.size(), 1);
    QCOMPARE(messages.Shown[0].Text, u"Incorrect parameter"_qs);
    QCOMPARE(messages.Shown[0].Kind, MsgKind::Error);
}

void TestApplication::errorIsLoggedAndAnnounced()
{
    RecordingMessages messages;
    Thrower t;
    t.Throw = [] { throw EOverflow(); };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    QCOMPARE(messages.Shown.size(), 1);
    QCOMPARE(messages.Shown[0].Kind, MsgKind::Error);
    // The call line only where the build gives a number.
    const QString phone = QString::fromUtf8(SupportPhone).replace(u' ', u'-');
    QCOMPARE(messages.Shown[0].Text, u"Exception condition: EOverflow"_qs +
                                         (phone.isEmpty() ? QString() : u"\r\n\r\nPlease call me up: "_qs + phone));
    const QStringList lines = LogLines();
    QCOMPARE(lines.size(), 1);
    const QStringList fields = lines[0].split(u'\t');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields[0], QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(fields[2].size() == 8 && fields[2] != u"00000000"_qs && fields[2] == fields[2].toUpper());
    QCOMPARE(fields[3], u"Floating point overflow."_qs);
}

void TestApplication::abortIsSilent()
{
    RecordingMessages messages;
    Thrower t;
    t.Throw = [] { throw EAbort(); };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    QVERIFY(messages.Shown.isEmpty());
    QVERIFY(LogLines().isEmpty());
}

void TestApplication::twoErrorsTwoLines()
{
    RecordingMessages messages;
    Thrower t;
    t.Throw = [] { throw std::runtime_error("first line\nsecond line"); };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    QCoreApplication::sendEvent(&t, &e);
    const QStringList lines = LogLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(u"\tfirst line\nsecond line."_qs));
    QVERIFY(messages.Shown[0].Text.startsWith(u"Exception condition: std::runtime_error"_qs));
}

// The log's own place refuses the line (a folder stands in its name): it goes
// to the user's state folder, and the message names that file.
void TestApplication::errorRefusedBesideIsLoggedElsewhereAndNamed()
{
    QTemporaryDir user;
    const bool stateWasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray stateBefore = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(user.filePath(u"state"_qs)));
    QVERIFY(QDir().mkdir(LogPath()));
    const auto restore = qScopeGuard([&] {
        QDir().rmdir(LogPath());
        if (stateWasSet)
            qputenv("XDG_STATE_HOME", stateBefore);
        else
            qunsetenv("XDG_STATE_HOME");
    });
    RecordingMessages messages;
    Thrower t;
    t.Throw = [] { throw EOverflow(); };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    const QString fallback = user.filePath(u"state/kovrantel/kovrantel.log"_qs);
    QFile f(fallback);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("\tFloating point overflow.\r"));
    QCOMPARE(messages.Shown.size(), 1);
    QVERIFY2(messages.Shown[0].Text.startsWith(u"Exception condition: EOverflow"_qs) &&
                 messages.Shown[0].Text.endsWith(u"\r\n\r\nЗапись о сбое: "_qs + fallback),
             qPrintable(messages.Shown[0].Text));
}

namespace {

// A base style that notes the identity of each palette it is asked to draw with.
class PaletteNotingStyle : public QCommonStyle {
public:
    QList<qint64> Keys;
    QList<QPalette::ColorGroup> Groups;
    void drawPrimitive(PrimitiveElement, const QStyleOption *option, QPainter *, const QWidget *) const override
    {
        const_cast<PaletteNotingStyle *>(this)->Keys.append(option->palette.cacheKey());
        const_cast<PaletteNotingStyle *>(this)->Groups.append(option->palette.currentColorGroup());
    }
};

} // namespace

// A dialog opened anew gives its buttons palettes of their own; the base
// style, which caches its pictures under the palette's identity, must see
// one palette for one set of colours, or each opening leaves pictures behind.
void TestApplication::styleDrawsWithOnePalettePerColours()
{
    QVERIFY(dynamic_cast<TKitStyle *>(QApplication::style()));
    auto *base = new PaletteNotingStyle;
    TKitStyle style(base);
    QPixmap canvas(8, 8);
    QPainter painter(&canvas);
    const auto draw = [&](const QColor &text) {
        QStyleOptionButton option;
        option.palette = QApplication::palette();
        option.palette.setColor(QPalette::ButtonText, text); // a palette object of its own
        const qint64 own = option.palette.cacheKey();
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
        QCOMPARE(option.palette.cacheKey(), own); // the caller's option is left as it was
    };
    draw(Qt::darkGreen);
    draw(Qt::darkGreen);
    draw(Qt::red);
    QCOMPARE(base->Keys.size(), 3);
    QCOMPARE(base->Keys[1], base->Keys[0]);
    QVERIFY(base->Keys[2] != base->Keys[0]);

    // A button drawn disabled, then enabled with the same colours: the second
    // is drawn from the enabled group, not grey.
    for (QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Active}) {
        QStyleOptionButton option;
        option.palette = QApplication::palette();
        option.palette.setColor(QPalette::ButtonText, Qt::darkCyan);
        option.palette.setCurrentColorGroup(group);
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    }
    QCOMPARE(base->Groups.last(), QPalette::Active);
}

// The icons of the first screen are drawn, at any scale, without the image plugins.
void TestApplication::styleDrawsItsOwnStandardIcons()
{
    for (QStyle::StandardPixmap icon : {QStyle::SP_TitleBarCloseButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        const QImage image = QApplication::style()->standardIcon(icon).pixmap(QSize(16, 16), 2.0).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(inked > 20 && inked < 32 * 32 / 2, qPrintable(QString::number(inked)));
    }
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
