/*
 * Works out whether a Russian keyboard layout is configured: the raw sources are read in one step
 * (the Windows layout list, or the output of setxkbmap and /etc/default/keyboard, plus the input
 * method's locale), turned into layout names, and the first ten names are tested. Reading and
 * parsing are kept apart so that the parsers and ConfiguredLayouts can be fed text directly. The
 * file also holds small control helpers: synthetic key presses, stepping a progress bar, forcing
 * an item view to lay itself out again, finding the first selected row, and scaling paragraph
 * indents. Its last part draws the cross and tick button glyphs at scales 1 and 2 into one icon.
 */
#include "kit/systemhelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kovr {

namespace {

// Bounds both the Windows layout buffer and how many names HasRussianLayout looks at.
constexpr int MaxLayoutsExamined = 10;

// Empty pieces are dropped, so "us,, ru " gives ["us", "ru"], and empty input gives an empty list.
QStringList SplitLayouts(const QString &list)
{
    QStringList layouts;
    const auto parts = list.split(u',');
    for (const QString &part : parts) {
        const QString layout = part.trimmed();
        if (!layout.isEmpty())
            layouts << layout;
    }
    return layouts;
}

QString Unquoted(QString value)
{
    value = value.trimmed();
    // Removes one matching pair of outer quotes, so "\"us,ru\"" becomes us,ru. A single quote
    // character or a mismatched pair is left as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool IsRussianLayoutName(const QString &name)
{
    const QString n = name.trimmed().toLower();
    // A Windows layout identifier: its low word is the language, 1049 for Russian.
    static const QRegularExpression windowsId(QStringLiteral("^([0-9a-f]{4})?[0-9a-f]{4}$"));
    // Four or eight hex digits count as a Windows identifier, and only the last four decide:
    // "04190419" matches, "00000409" does not. A hex-only name such as "abcd" stops here and never
    // reaches the letter test below.
    if (windowsId.match(n).hasMatch())
        return n.right(4) == u"0419";
    // An X layout ("ru", "ru(phonetic)", "ru:2") or a locale name ("ru_RU").
    static const QRegularExpression base(QStringLiteral("^([a-z]+)"));
    // Takes the leading letters only: "ru(phonetic)" and "ru_RU" give "ru", while "russian" gives
    // "russian" and fails. A name that starts with a digit captures nothing and is false.
    return base.match(n).captured(1) == u"ru";
}

} // namespace

QStringList ParseXkbQueryLayouts(const QString &text)
{
    const auto lines = text.split(u'\n');
    for (const QString &line : lines) {
        const QString l = line.trimmed();
        // The first line that starts with "layout:" wins; mid(7) drops the prefix, and
        // SplitLayouts trims the spaces that follow it.
        if (l.startsWith(QLatin1String("layout:")))
            return SplitLayouts(l.mid(7));
    }
    return {};
}

QStringList ParseKeyboardDefaultsLayouts(const QString &text)
{
    const auto lines = text.split(u'\n');
    for (const QString &line : lines) {
        const QString l = line.trimmed();
        // mid(10) drops "XKBLAYOUT=" before any surrounding quotes are removed.
        if (l.startsWith(QLatin1String("XKBLAYOUT=")))
            return SplitLayouts(Unquoted(l.mid(10)));
    }
    return {};
}

QStringList ConfiguredLayouts(const KeyboardSources &sources)
{
    // The sources are alternatives, not merged: the X query is read only when nothing is listed,
    // and the defaults file only when both give nothing.
    QStringList layouts = sources.Listed;
    if (layouts.isEmpty())
        layouts = ParseXkbQueryLayouts(sources.XkbQuery);
    if (layouts.isEmpty())
        layouts = ParseKeyboardDefaultsLayouts(sources.KeyboardDefaults);
    // A Russian input locale adds "ru" even when the list is empty or already holds it; the
    // duplicate does not change the result.
    if (sources.InputLocale.language() == QLocale::Russian)
        layouts.prepend(QStringLiteral("ru"));
    return layouts;
}

bool HasRussianLayout(const QStringList &layouts)
{
    // mid gives at most ten names, or fewer when the list is shorter.
    const auto examined = layouts.mid(0, MaxLayoutsExamined);
    for (const QString &layout : examined)
        if (IsRussianLayoutName(layout))
            return true;
    return false;
}

KeyboardSources ReadKeyboardSources()
{
    KeyboardSources sources;
#ifdef Q_OS_WIN
    HKL list[MaxLayoutsExamined];
    // The count is the number of handles filled in; when it is zero the loop adds nothing.
    const int count = GetKeyboardLayoutList(MaxLayoutsExamined, list);
    for (int i = 0; i < count; ++i)
        sources.Listed << QStringLiteral("%1").arg(quint32(reinterpret_cast<quintptr>(list[i]) & 0xFFFF), 4, 16,
                                                   QLatin1Char('0'));
#else
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
    if (!tool.isEmpty()) {
        QProcess query;
        query.start(tool, {QStringLiteral("-query")}, QIODevice::ReadOnly);
        // Without an X display the tool fails at once; the wait is a guard only.
        if (query.waitForFinished(2000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0)
            sources.XkbQuery = QString::fromLocal8Bit(query.readAllStandardOutput());
        else
            query.kill();
    }
    QFile defaults(QStringLiteral("/etc/default/keyboard"));
    // The read is capped at 64 KiB; a missing or unreadable file leaves KeyboardDefaults empty.
    if (defaults.open(QIODevice::ReadOnly | QIODevice::Text))
        sources.KeyboardDefaults = QString::fromLocal8Bit(defaults.read(64 * 1024));
#endif
    // Without an input method, InputLocale stays the C locale, which never adds "ru".
    if (auto *im = QGuiApplication::inputMethod())
        sources.InputLocale = im->locale();
    return sources;
}

bool HasRussianKeyboardLayout()
{
    return HasRussianLayout(ConfiguredLayouts(ReadKeyboardSources()));
}

void SendChar(QWidget *target, QChar ch)
{
    // A null target is ignored.
    if (!target)
        return;
    int key;
    // Control codes become their named keys. Other characters use their uppercase code as the key,
    // which for Latin letters is the Qt key code ('a' gives 0x41, Qt::Key_A), while the event text
    // keeps the original case.
    switch (ch.unicode()) {
    case 8:
        key = Qt::Key_Backspace;
        break;
    case 9:
        key = Qt::Key_Tab;
        break;
    case 13:
        key = Qt::Key_Return;
        break;
    case 27:
        key = Qt::Key_Escape;
        break;
    case u' ':
        key = Qt::Key_Space;
        break;
    default:
        key = ch.toUpper().unicode();
        break;
    }
    const QString text(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers at once, so the widget has handled the press before the release is built.
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void StepGauge(QProgressBar *gauge)
{
    if (!gauge)
        return;
    // A reset bar reports minimum - 1; counting starts at the minimum.
    gauge->setValue(qMax(gauge->value(), gauge->minimum()) + 1);
    // Runs pending events, including the repaint, before the caller goes on with its work.
    QCoreApplication::processEvents();
}

void RefreshListViewLayout(QAbstractItemView *view)
{
    if (!view)
        return;
    // A size change makes stretched and automatically sized columns take
    // their widths again; the header slots redo the same for views that are
    // not shown yet.
    const QSize size = view->size();
    // Shrinking by one pixel and restoring the size makes two real resizes; qMax keeps a
    // zero-sized view from getting a negative size.
    view->resize(qMax(0, size.width() - 1), qMax(0, size.height() - 1));
    view->resize(size);
    QList<QHeaderView *> headers;
    // A tree has one header and a table has two. resizeSections and updateGeometries are called by
    // name because both are protected slots.
    if (auto *tree = qobject_cast<QTreeView *>(view))
        headers << tree->header();
    else if (auto *table = qobject_cast<QTableView *>(view))
        headers << table->horizontalHeader() << table->verticalHeader();
    for (QHeaderView *header : headers)
        if (header)
            QMetaObject::invokeMethod(header, "resizeSections");
    view->doItemsLayout();
    QMetaObject::invokeMethod(view, "updateGeometries");
}

int FirstSelectedIndex(const QAbstractItemView *view)
{
    if (!view || !view->selectionModel())
        return -1;
    int first = -1;
    const QItemSelection selection = view->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection)
        if (range.isValid() && range.parent() == view->rootIndex() && (first < 0 || range.top() < first))
            first = range.top();
    return first;
}

ParagraphIndents RichEditIndents(double factor, int first, int left, int right)
{
    // nearbyint rounds ties to even in the default rounding mode.
    ParagraphIndents p;
    // Left is made relative to the already-rounded First. With factor 1.5, first 3, left 10, right
    // 2: First = nearbyint(4.5) = 4, Left = nearbyint(15 − 4) = 11, Right = 3.
    p.First = int(std::nearbyint(first * factor));
    p.Left = int(std::nearbyint(left * factor - p.First));
    p.Right = int(std::nearbyint(right * factor));
    return p;
}

namespace {

QPainterPath GlyphPath(ButtonGlyph glyph)
{
    QPainterPath path;
    // Coordinates are in the 16-unit glyph box: two diagonals for the cross, and a two-segment
    // stroke for the tick.
    if (glyph == ButtonGlyph::Cross) {
        path.moveTo(4, 4);
        path.lineTo(12, 12);
        path.moveTo(12, 4);
        path.lineTo(4, 12);
    } else {
        path.moveTo(3, 8.5);
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
    }
    return path;
}

// Drawn at twice the size as well so that the glyph stays sharp on dense screens.
QPixmap GlyphPixmap(ButtonGlyph glyph, bool enabled, int scale)
{
    // The pixmap has GlyphSize × scale device pixels and a pixel ratio of scale, so its logical
    // size stays 16 at either scale.
    QPixmap pixmap(GlyphSize * scale, GlyphSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = GlyphPath(glyph);
    auto stroke = [&](const QColor &color, qreal width, QPointF offset) {
        p.save();
        p.translate(offset);
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.restore();
    };
    // A wide dark stroke under a narrower bright one gives the enabled glyph a dark outline.
    if (enabled) {
        const QColor dark = glyph == ButtonGlyph::Cross ? QColor(128, 0, 0) : QColor(0, 96, 0);
        const QColor light = glyph == ButtonGlyph::Cross ? QColor(230, 30, 30) : QColor(20, 170, 40);
        stroke(dark, 3.4, {});
        stroke(light, 2.0, {});
    } else {
        // The engraved look of disabled glyphs: grey over a white offset copy.
        stroke(Qt::white, 2.4, {1, 1});
        stroke(QColor(128, 128, 128), 2.4, {});
    }
    return pixmap;
}

} // namespace

QIcon LoadButtonGlyph(ButtonGlyph glyph)
{
    // Any value other than the two declared glyphs, such as an integer cast to the enum, gives a
    // null icon.
    if (glyph != ButtonGlyph::Cross && glyph != ButtonGlyph::Tick)
        return {};
    QIcon icon;
    // Four pixmaps in all; the icon picks the scale that suits the device pixel ratio it is drawn
    // at.
    for (int scale : {1, 2}) {
        icon.addPixmap(GlyphPixmap(glyph, true, scale), QIcon::Normal);
        icon.addPixmap(GlyphPixmap(glyph, false, scale), QIcon::Disabled);
    }
    return icon;
}

} // namespace kovr
