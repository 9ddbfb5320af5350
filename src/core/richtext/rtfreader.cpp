#include "core/richtext/rtfreader.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>

namespace kovr {

// Empty for a paragraph with no runs.
QString RtfParagraph::Text() const
{
    QString text;
    for (const RtfRun &run : Runs)
        text += run.Text;
    return text;
}

// A \line inside a paragraph stays U+2028, so the number of '\n' separators is one less than the
// number of paragraphs.
QString RtfDocument::Text() const
{
    QStringList lines;
    for (const RtfParagraph &p : Paragraphs)
        lines << p.Text();
    return lines.join(u'\n');
}

namespace {

// The upper halves of the three 8-bit code pages our documents use; zero
// marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 64> Cp1251Upper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr std::array<char16_t, 32> Cp1252Controls = {0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
                                                     0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};

constexpr std::array<char16_t, 64> Cp1253Upper = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0000, 0x2039, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0000, 0x203A, 0x0000, 0x0000, 0x0000, 0x0000, 0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x0000, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F};

// Bytes below 0x80 are the same in every code page. A zero result marks an undefined byte, and
// Byte drops it.
char16_t Decode(unsigned char byte, int codePage)
{
    if (byte < 0x80)
        return byte;
    switch (codePage) {
    case 1251:
        // For 1251, bytes 0xC0-0xFF map linearly from U+0410; only 0x80-0xBF need the table.
        return byte >= 0xC0 ? char16_t(0x0410 + (byte - 0xC0)) : Cp1251Upper[byte - 0x80];
    case 1253:
        if (byte >= 0xC0)
            return byte == 0xD2 || byte == 0xFF ? 0 : char16_t(0x0390 + (byte - 0xC0));
        return Cp1253Upper[byte - 0x80];
    default:
        // For 1252, only 0x80-0x9F differ from their byte value.
        return byte < 0xA0 ? Cp1252Controls[byte - 0x80] : char16_t(byte);
    }
}

// SetFont passes 0 as the fallback, so an unknown or absent charset leaves the document's code
// page in force.
int CodePageOfCharset(int charset, int fallback)
{
    switch (charset) {
    case 0:
        return 1252;
    case 161:
        return 1253;
    case 204:
        return 1251;
    default:
        return fallback;
    }
}

enum class Destination { Text, FontTable, ColorTable, Bullet, Skip };

// Copied onto Stack at each opening brace and restored at the matching close.
struct GroupState {
    RtfCharFormat Format;
    int CodePage = 0; // 0: the document's own
    Destination Dest = Destination::Text;
    int UnicodeSkip = 1;
};

struct FontEntry {
    QString Name;
    // -1 when the entry has no \fcharset; CodePageOfCharset then gives the fallback.
    int Charset = -1;
};

// Groups a document keeps hidden; everything in them is skipped.
bool IsSkippedDestination(const QByteArray &word)
{
    static const QByteArray skipped[] = {
        "stylesheet", "info",         "pict",      "object",  "header",   "headerl",
        "headerr",    "headerf",      "footer",    "footerl", "footerr",  "footerf",
        "footnote",   "fldinst",      "listtable", "pntext",  "listtext", "rsidtbl",
        "themedata",  "latentstyles", "datastore", "revtbl",  "xmlnstbl", "colorschememapping"};
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : In(bytes) {}

    RtfDocument Read()
    {
        // CR, LF and NUL between tokens carry no text in RTF, so they are dropped.
        while (At < In.size()) {
            const char c = In[At++];
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ControlWord();
                break;
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                Byte(static_cast<unsigned char>(c));
            }
        }
        // A last paragraph without \par is kept, but a trailing \par does not add an empty one.
        if (!Current.Runs.isEmpty())
            EndParagraph();
        return std::move(Doc);
    }

private:
    // Deeper nesting than any document needs is counted, not stored, so
    // that a run of braces cannot take memory without bound.
    static constexpr int MaxDepth = 256;

    void OpenGroup()
    {
        PendingSkip = 0;
        // Braces past the limit are only counted, so their closes pop none of the saved states.
        if (Stack.size() >= MaxDepth) {
            ++Overflow;
            return;
        }
        Stack.push_back(State);
        // A \* seen before the brace does not carry into the group.
        IgnorableNext = false;
    }

    void CloseGroup()
    {
        PendingSkip = 0;
        if (Overflow > 0) {
            --Overflow;
            return;
        }
        // A font entry still open at the group's close, with no ';', is stored before the outer
        // state returns.
        if (State.Dest == Destination::FontTable)
            EndFontEntry();
        if (Stack.isEmpty())
            return; // a stray closing brace
        State = Stack.takeLast();
    }

    // One control word or control symbol after its backslash.
    void ControlWord()
    {
        // A backslash at the very end is ignored.
        if (At >= In.size())
            return;
        const char c = In[At];
        if (!IsLetter(c)) {
            ++At;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = At;
        while (At < In.size() && IsLetter(In[At]))
            ++At;
        // At most 32 letters are kept.
        const QByteArray word = In.mid(start, std::min<qsizetype>(At - start, 32));
        bool hasParam = false;
        bool negative = false;
        // A '-' counts as a sign only when a digit follows; otherwise it stays as the next byte of
        // text.
        if (At < In.size() && In[At] == '-' && At + 1 < In.size() && IsDigit(In[At + 1])) {
            negative = true;
            ++At;
        }
        int64_t value = 0;
        while (At < In.size() && IsDigit(In[At])) {
            hasParam = true;
            // Capped at 1 000 000 000 so the conversion to int below cannot overflow. With no
            // digits the parameter is 0 and hasParam false.
            value = std::min<int64_t>(value * 10 + (In[At] - '0'), 1'000'000'000);
            ++At;
        }
        // RTF treats one space after a control word as its delimiter, so it is consumed rather
        // than shown.
        if (At < In.size() && In[At] == ' ')
            ++At; // the delimiter belongs to the word
        const int param = int(negative ? -value : value);
        Word(word, hasParam, param);
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        // Escaped braces and backslashes are text, not syntax.
        case '\\':
        case '{':
        case '}':
            Byte(static_cast<unsigned char>(c));
            break;
        case '~':
            Text(QChar(0x00A0));
            break;
        case '_':
            Text(QChar(0x2011));
            break;
        // A backslash before a line break is a paragraph break, but only in text.
        case '\r':
        case '\n':
            if (State.Dest == Destination::Text)
                EndParagraph();
            break;
        // Marks only the very next word as an ignorable destination.
        case '*':
            IgnorableNext = true;
            break;
        case '\'': {
            // A \' without two more bytes ends the reading.
            if (At + 1 >= In.size()) {
                At = In.size();
                return;
            }
            const int hi = HexValue(In[At]);
            const int lo = HexValue(In[At + 1]);
            At += 2;
            // Invalid hex digits still use up both bytes but emit nothing.
            if (hi >= 0 && lo >= 0)
                Byte(static_cast<unsigned char>(hi * 16 + lo), true);
            break;
        }
        default:
            break; // \- and the rest: nothing to show
        }
    }

    void Word(const QByteArray &w, bool hasParam, int param)
    {
        const bool ignorable = IgnorableNext;
        IgnorableNext = false;
        if (w != "u")
            PendingSkip = 0;
        // Inside a skipped destination every word is ignored until its group closes.
        if (State.Dest == Destination::Skip)
            return;
        // Within \pn, only \pnlvlblt, which marks the paragraph as bulleted, and the text groups
        // \pntxtb and \pntxta, which are skipped, have any effect. Byte drops every byte there.
        if (w == "pn") {
            State.Dest = Destination::Bullet;
            return;
        }
        if (State.Dest == Destination::Bullet) {
            if (w == "pnlvlblt")
                Para.Bullet = true;
            else if (w == "pntxtb" || w == "pntxta")
                State.Dest = Destination::Skip;
            return;
        }
        if (w == "fonttbl") {
            State.Dest = Destination::FontTable;
            return;
        }
        if (w == "colortbl") {
            State.Dest = Destination::ColorTable;
            // An entry with no \red, \green or \blue before its ';' is stored as -1.
            ColorSeen = false;
            return;
        }
        // \pn, \fonttbl and \colortbl are matched before this check, so \* does not hide them.
        if (ignorable || IsSkippedDestination(w)) {
            State.Dest = Destination::Skip;
            return;
        }
        // \f closes the previous entry and starts a new one; other words in the table are ignored.
        if (State.Dest == Destination::FontTable) {
            if (w == "f") {
                EndFontEntry();
                FontNumber = param;
            } else if (w == "fcharset") {
                Pending.Charset = param;
            }
            return;
        }
        if (State.Dest == Destination::ColorTable) {
            const int v = std::clamp(param, 0, 255);
            if (w == "red")
                Red = v, ColorSeen = true;
            else if (w == "green")
                Green = v, ColorSeen = true;
            else if (w == "blue")
                Blue = v, ColorSeen = true;
            return;
        }
        TextWord(w, hasParam, param);
    }

    void TextWord(const QByteArray &w, bool hasParam, int param)
    {
        RtfCharFormat &f = State.Format;
        // A bare word or a nonzero parameter turns a style on; \b0 turns bold off.
        const bool on = !hasParam || param != 0;
        if (w == "par") {
            EndParagraph();
        } else if (w == "line") {
            Text(QChar(0x2028));
        } else if (w == "tab") {
            Text(QChar(u'\t'));
        } else if (w == "b") {
            f.Bold = on;
        } else if (w == "i") {
            f.Italic = on;
        } else if (w == "ul") {
            f.Underline = on;
        } else if (w == "ulnone") {
            f.Underline = false;
        } else if (w == "fs") {
            // A missing or non-positive size keeps the current one; larger ones are capped at 3276
            // half-points.
            if (hasParam && param > 0)
                f.HalfPoints = std::min(param, 3276);
        } else if (w == "super") {
            f.Position = RtfCharFormat::Super;
        } else if (w == "sub") {
            f.Position = RtfCharFormat::Sub;
        } else if (w == "nosupersub") {
            f.Position = RtfCharFormat::Normal;
        } else if (w == "cf") {
            // \cf0, an index beyond the table or an entry stored as -1 clears the colour, so table
            // entry 0 is never applied.
            f.HasColor = param > 0 && param < Colors.size() && Colors[param] >= 0;
            f.Color = f.HasColor ? unsigned(Colors[param]) : 0;
        } else if (w == "f") {
            SetFont(param);
        } else if (w == "plain") {
            // The default font is applied again, so the code page follows \deff.
            State.Format = RtfCharFormat{};
            SetFont(DefaultFont);
        } else if (w == "pard") {
            // Resets only the paragraph's properties, Bullet included; runs already read stay in
            // the paragraph.
            Para = RtfParagraph{};
        } else if (w == "fi") {
            Para.FirstIndent = param;
        } else if (w == "li") {
            Para.LeftIndent = param;
        } else if (w == "ri") {
            Para.RightIndent = param;
        } else if (w == "ql") {
            Para.Align = RtfParagraph::Left;
        } else if (w == "qc") {
            Para.Align = RtfParagraph::Center;
        } else if (w == "qr") {
            Para.Align = RtfParagraph::Right;
        } else if (w == "qj") {
            Para.Align = RtfParagraph::Justify;
        } else if (w == "tx") {
            if (Para.TabStops.size() < 64)
                Para.TabStops << param;
        } else if (w == "uc") {
            State.UnicodeSkip = std::clamp(param, 0, 8);
        } else if (w == "u") {
            const int code = param < 0 ? param + 65536 : param;
            if (code > 0 && code <= 0xFFFF)
                Text(QChar(char16_t(code)));
            PendingSkip = State.UnicodeSkip;
        } else if (w == "ansicpg") {
            // Any code page other than 1251 or 1253 reads as 1252.
            DocumentCodePage = param == 1251 || param == 1253 ? param : 1252;
        } else if (w == "deff") {
            DefaultFont = param;
        } else if (w == "emdash") {
            Text(QChar(0x2014));
        } else if (w == "endash") {
            Text(QChar(0x2013));
        } else if (w == "bullet") {
            Text(QChar(0x2022));
        } else if (w == "lquote") {
            Text(QChar(0x2018));
        } else if (w == "rquote") {
            Text(QChar(0x2019));
        } else if (w == "ldblquote") {
            Text(QChar(0x201C));
        } else if (w == "rdblquote") {
            Text(QChar(0x201D));
        }
        // Any other word changes nothing we show.
    }

    void SetFont(int number)
    {
        // An unknown number, such as one used before the font table is read, clears the name and
        // falls back to the document's code page.
        const auto it = Fonts.constFind(number);
        if (it == Fonts.cend()) {
            State.Format.Font.clear();
            State.CodePage = 0;
            return;
        }
        State.Format.Font = it->Name;
        State.CodePage = CodePageOfCharset(it->Charset, 0);
    }

    // A byte of text, or of an escape when escaped (those are never syntax).
    void Byte(unsigned char b, bool escaped = false)
    {
        Q_UNUSED(escaped);
        // The skip is consumed before the destination is checked, so a fallback byte is dropped
        // wherever it occurs.
        if (PendingSkip > 0) {
            --PendingSkip;
            return;
        }
        switch (State.Dest) {
        case Destination::Skip:
        case Destination::Bullet:
            return;
        case Destination::FontTable:
            // Font names are always decoded as 1252 and capped at 128 characters; ';' ends the
            // entry.
            if (b == ';')
                EndFontEntry();
            else if (Pending.Name.size() < 128)
                Pending.Name += QChar(Decode(b, 1252));
            return;
        case Destination::ColorTable:
            if (b == ';') {
                // Packed as 0xRRGGBB and capped at 1024 entries; the components reset after every
                // ';'.
                if (Colors.size() < 1024)
                    Colors << (ColorSeen ? int((Red << 16) | (Green << 8) | Blue) : -1);
                Red = Green = Blue = 0;
                ColorSeen = false;
            }
            return;
        case Destination::Text:
            break;
        }
        // The group's font code page takes precedence over the document's.
        const char16_t u = Decode(b, State.CodePage ? State.CodePage : DocumentCodePage);
        if (u != 0)
            Text(QChar(u));
    }

    void Text(QChar c)
    {
        if (State.Dest != Destination::Text)
            return;
        if (PendingSkip > 0) {
            --PendingSkip;
            return;
        }
        // A new run starts whenever the format differs from the last run's.
        if (Current.Runs.isEmpty() || !(Current.Runs.last().Format == State.Format))
            Current.Runs.append(RtfRun{QString(), State.Format});
        Current.Runs.last().Text += c;
    }

    void EndParagraph()
    {
        // A copy, so the properties carry into following paragraphs until \pard.
        RtfParagraph p = Para;
        p.Runs = std::move(Current.Runs);
        Doc.Paragraphs.append(std::move(p));
        Current.Runs.clear();
    }

    void EndFontEntry()
    {
        // Entries without a number are dropped; a repeated number replaces the earlier entry, and
        // the table stops growing at 1024.
        if (FontNumber >= 0 || !Pending.Name.isEmpty()) {
            Pending.Name = Pending.Name.trimmed();
            if (FontNumber >= 0 && Fonts.size() < 1024)
                Fonts.insert(FontNumber, Pending);
        }
        Pending = FontEntry{};
        FontNumber = -1;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A reference: the bytes must outlive the Reader, which they do within ReadRtf.
    const QByteArray &In;
    qsizetype At = 0;
    GroupState State;
    QList<GroupState> Stack;
    // Opening braces past MaxDepth whose closes have not come yet.
    int Overflow = 0;
    bool IgnorableNext = false;
    int PendingSkip = 0;
    // 1252 until \ansicpg sets it.
    int DocumentCodePage = 1252;
    int DefaultFont = 0;
    QHash<int, FontEntry> Fonts;
    FontEntry Pending;
    // -1 until an \f starts the pending entry.
    int FontNumber = -1;
    // One packed colour per table entry, -1 for an entry with no components.
    QList<int> Colors;
    int Red = 0, Green = 0, Blue = 0;
    bool ColorSeen = false;
    RtfParagraph Para;    // properties of the paragraph being read
    RtfParagraph Current; // its runs
    RtfDocument Doc;
};

} // namespace

RtfDocument ReadRtf(const QByteArray &bytes)
{
    return Reader(bytes).Read();
}

} // namespace kovr
