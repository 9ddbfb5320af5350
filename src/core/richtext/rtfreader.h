#pragma once
// A reader for the rich-text subset of the program's reference documents:
// font and colour tables, bold, italic, underline, sizes, super- and
// subscript, tabs, paragraphs with indents and alignment, bullets, 8-bit
// escapes decoded by the font's character set and Unicode escapes. What it
// does not know is skipped, never shown as text. The result is a plain
// description, so the reader needs no GUI and can be fuzzed headless.

#include <QByteArray>
#include <QList>
#include <QString>

namespace kovr {

struct RtfCharFormat {
    enum VAlign { Normal, Super, Sub };
    QString Font;        // family name from the font table, empty when none
    int HalfPoints = 24; // size in half points, as the format counts it
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    VAlign Position = Normal;
    bool HasColor = false;
    unsigned Color = 0; // 0xRRGGBB when HasColor
    bool operator==(const RtfCharFormat &) const = default;
};

struct RtfRun {
    QString Text; // tabs as '\t', line breaks inside a paragraph as U+2028
    RtfCharFormat Format;
};

struct RtfParagraph {
    enum Alignment { Left, Center, Right, Justify };
    QList<RtfRun> Runs;
    int FirstIndent = 0; // twips, relative to the left indent; negative hangs
    int LeftIndent = 0;
    int RightIndent = 0;
    Alignment Align = Left;
    bool Bullet = false;
    QList<int> TabStops; // twips from the left margin

    QString Text() const;
};

struct RtfDocument {
    QList<RtfParagraph> Paragraphs;
    QString Text() const; // paragraphs joined by '\n', for tests and search
};

// Never fails: malformed input gives whatever text could be read from it.
RtfDocument ReadRtf(const QByteArray &bytes);

} // namespace kovr
