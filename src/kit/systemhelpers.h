#pragma once
// Small helpers for the keyboard, the standard controls and the standard
// pictures that many windows share.

#include <QChar>
#include <QIcon>
#include <QList>
#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QProgressBar;
class QTextEdit;
class QWidget;

namespace kovr {

// Keyboard layouts --------------------------------------------------------

// What the layout detection reads, kept apart so that tests can supply it.
struct KeyboardSources {
    QString XkbQuery;                   // output of "setxkbmap -query"
    QString KeyboardDefaults;           // text of /etc/default/keyboard
    QStringList Listed;                 // layouts the system lists directly (Windows)
    QLocale InputLocale = QLocale::c(); // the input method's language
};

// Layouts from the "layout:" line of "setxkbmap -query".
QStringList ParseXkbQueryLayouts(const QString &text);
// Layouts from XKBLAYOUT= in /etc/default/keyboard.
QStringList ParseKeyboardDefaultsLayouts(const QString &text);
// The configured layouts: the listed ones, else the X query's, else the
// defaults file's; the input method's language comes first when it is Russian.
QStringList ConfiguredLayouts(const KeyboardSources &sources);
// True when one of the first 10 names a Russian layout: "ru", "ru(phonetic)",
// "ru_RU", or a Windows identifier whose language part is 1049 ("0419").
bool HasRussianLayout(const QStringList &layouts);

KeyboardSources ReadKeyboardSources();
// True when the system's layouts, read now, include a Russian one.
bool HasRussianKeyboardLayout();

// Controls -----------------------------------------------------------------

// Sends the character to the widget as a typed key (press and release),
// returning when the widget has handled it. Backspace (8) and Enter (13)
// arrive as those keys.
void SendChar(QWidget *target, QChar ch);
// Progress + 1, then pending events run so that the gauge repaints.
void StepGauge(QProgressBar *gauge);
// Makes the view lay out its rows and columns anew for its present size.
void RefreshListViewLayout(QAbstractItemView *view);
// The first selected row, -1 when none.
int FirstSelectedIndex(const QAbstractItemView *view);

// Paragraph indents in pixels as a rich-edit paragraph holds them: the first
// line's indent, the other lines' indent relative to it, the right indent.
struct ParagraphIndents {
    int First = 0;
    int Left = 0;
    int Right = 0;
    bool operator==(const ParagraphIndents &) const = default;
};
// Points times factor, to the nearest whole pixel with ties to even.
ParagraphIndents RichEditIndents(double factor, int first, int left, int right);

// Windows ------------------------------------------------------------------

// Pictures -----------------------------------------------------------------

// The standard button glyphs, numbered as the standard button pictures they
// stand for: "BBABORT" a red cross, "BBYES" a green tick.
enum class ButtonGlyph { Cross = 0, Tick = 9 };
// The glyph with a normal and a disabled picture; a null icon for any other value.
QIcon LoadButtonGlyph(ButtonGlyph glyph);
constexpr int GlyphSize = 16;

} // namespace kovr
