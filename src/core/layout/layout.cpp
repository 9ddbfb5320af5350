/*
 * Turns each row name of a page into a selector text, a caption and a spoken full name, padding
 * with blanks measured in the font's pixels so that columns line up. The names carry markers the
 * layout reads: '*' splits a group's base from what follows, '[' starts a symbol and '(' a remark.
 * PageLayout measures the page's reference widths once and then lays the rows out strictly in
 * order. The order matters because a Head row sets the group column and star position that later
 * Member rows use, and the first row of a metric pair sets the pair's second alignment. LayoutPage
 * drives it over every row.
 */
#include "core/layout/layout.h"

#include "core/catalogue/catalogue.h"

namespace kovr {

// Put before Ditto and DittoHead captions; its measured width is the extra indent of a DittoMember
// row, so members line up under a head that carries it.
const char16_t DittoPrefix[] = u"«…»    ";

namespace {

// The padding with the blank's width already measured.
QString Pad(const QString &text, int width, const TextWidth &w, int blank)
{
    // Blanks are counted in whole widths, rounding down, so the result never passes the width:
    // width 100, text 70 and blank 4 give 30 / 4 = 7 blanks, 2 pixels short. A blank width of zero
    // or less leaves the text unpadded instead of dividing by it.
    const int missing = width - w(text);
    if (missing <= 0 || blank <= 0)
        return text;
    return text + QString(missing / blank, u' ');
}

} // namespace

QString PadToWidth(const QString &text, int width, const TextWidth &w)
{
    return Pad(text, width, w, w(QStringLiteral(" ")));
}

namespace {

const QString Three = QStringLiteral("   ");
const QString Six = QStringLiteral("      ");

// Gives the whole text when c is absent; From and After below give an empty one then, From keeping
// c and After dropping it.
QString Before(const QString &s, QChar c)
{
    const qsizetype at = s.indexOf(c);
    return at < 0 ? s : s.left(at);
}

QString From(const QString &s, QChar c)
{
    const qsizetype at = s.indexOf(c);
    return at < 0 ? QString() : s.mid(at);
}

QString After(const QString &s, QChar c)
{
    const qsizetype at = s.indexOf(c);
    return at < 0 ? QString() : s.mid(at + 1);
}

QString Replaced(QString s, const QString &star)
{
    return s.replace(u'*', star);
}

// One page's layout: its reference widths and the current group column.
class PageLayout {
public:
    // The reference widths are measured here, before any row, since Caption reads them for every
    // rule that aligns.
    PageLayout(Category category, const TextWidth &w) : c(category), w(w), blank(w(QStringLiteral(" ")))
    {
        References();
    }

    // Selector starts as the name with stars turned to blanks (to " - " on Mass0). Caption is
    // worked out before Selector is overridden, and it may move W, p and W2, so rows must be asked
    // for in order.
    LaidOutRow Row(int row)
    {
        QString name = RowName(c, row);
        // The brackets are dropped before any of the three texts is made, so the caption and the
        // spoken name lose them too.
        if (InBand(c, RowBand::Unbracketed, row))
            name.remove(u'(').remove(u')');
        const QString plain = Replaced(name, c == Category::Mass0 ? QStringLiteral(" - ") : QStringLiteral(" "));
        LaidOutRow out{plain, Caption(row, name, plain), Replaced(name, QStringLiteral(" ")).simplified()};
        if (c == Category::Size && InBand(c, RowBand::SymbolAligned, row))
            out.Selector = out.Caption;
        else if (InBand(c, RowBand::ColonSelector, row))
            out.Selector = Replaced(name, QStringLiteral(": "));
        return out;
    }

private:
    Category c;
    const TextWidth &w;
    int blank; // measured once per page

    int R = 0, R2 = 0, R3 = 0; // reference widths of the page
    int W = 0;                 // current group column
    qsizetype p = 0;           // star position (0-based) of the current column
    int W2 = 0;                // second alignment of a metric pair

    int RefRow(int nth) const { return BandRows(c, RowBand::WidthReference, nth).First; }
    // Width of the nth reference row's name up to cut, or of the whole name when cut is absent,
    // plus the tail's blanks.
    int Ref(int nth, QChar cut, const QString &tail) { return w(Before(RowName(c, RefRow(nth)), cut) + tail); }

    void References()
    {
        switch (c) {
        case Category::Sound:
            R = w(QStringLiteral("Децибел      "));
            break;
        case Category::Comp:
            R = Ref(0, u'*', Three);
            break;
        case Category::Time:
            R = Ref(0, u'*', Three);
            R2 = Ref(1, u'*', Three);
            R3 = Ref(2, u'*', Three);
            break;
        case Category::Size:
            R = Ref(0, u'[', Three);
            break;
        case Category::SizeA:
        case Category::SizeB:
        case Category::SizeC:
        case Category::SizeD:
        case Category::Mass0:
            R = Ref(0, u'[', Three);
            break;
        case Category::MassA:
            R = Ref(0, u'[', Three);
            break;
        case Category::Area:
            R = Ref(0, u'*', Three);
            break;
        case Category::Mass:
            R = Ref(0, u'*', Three);
            R2 = w(QStringLiteral("[кар]   "));
            break;
        case Category::Bulk: {
            R = Ref(0, u'*', Three);
            const QString paren = RowName(c, RefRow(1));
            // Width of that row's name before " (", or of the whole name when it has none, plus
            // six blanks.
            R2 = w(paren.left(paren.indexOf(QStringLiteral(" ("))) + Six);
            break;
        }
        case Category::Speed:
            R = Ref(0, u'[', Six);
            break;
        default:
            break;
        }
    }

    QString PadTo(const QString &text, int width) const { return Pad(text, width, w, blank); }

    // Sets the group column for the Member rows that follow: W is the base's width plus three
    // blanks, so the rest of the name starts there.
    QString Head(const QString &name)
    {
        p = name.indexOf(u'*');
        const QString base = name.left(p);
        W = w(base + Three);
        return PadTo(base, W) + name.mid(p + 1);
    }

    // A lone blank padded to the group column plus extra, then this name from one past the last
    // Head's star index; that index was taken from the Head's name, not this one.
    QString Member(const QString &name, int extra = 0)
    {
        return PadTo(QStringLiteral(" "), W + extra) + name.mid(p + 1);
    }

    QString Aligned(const QString &name, int width) { return PadTo(Before(name, u'*'), width) + After(name, u'*'); }

    QString Caption(int row, const QString &name, const QString &plain)
    {
        const QString ditto = QString::fromUtf16(DittoPrefix);
        switch (RowDisplayRule(c, row)) {
        case DisplayRule::Plain:
            return plain;
        case DisplayRule::Spaced:
            return Replaced(name, Three);
        case DisplayRule::Head:
            return InBand(c, RowBand::Compound, row) ? SpeedRow(name, true) : Head(name);
        case DisplayRule::Member:
            return InBand(c, RowBand::Compound, row) ? SpeedRow(name, false) : Member(name);
        case DisplayRule::Aligned:
            // Time rows take R, R2 or R3 by the first Aligned band whose last row they do not
            // pass; rows after the third band align to the current group column.
            if (c == Category::Time)
                return Aligned(name, row <= BandRows(c, RowBand::Aligned, 0).Last   ? R
                                     : row <= BandRows(c, RowBand::Aligned, 1).Last ? R2
                                     : row <= BandRows(c, RowBand::Aligned, 2).Last ? R3
                                                                                    : W);
            return Aligned(name, R);
        case DisplayRule::SymbolAligned: {
            QString s = PadTo(Before(name, u'['), R) + From(name, u'[');
            // In the metric pair, the first row fixes W2 from its own text before the star; every
            // pair row then puts its text after the star at W2, with the star dropped.
            if (const RowRange pair = BandRows(c, RowBand::MetricPair); pair.Holds(row)) {
                if (row == pair.First)
                    W2 = w(Before(s, u'*') + Three);
                s = PadTo(Before(s, u'*'), W2) + After(s, u'*');
            }
            return s;
        }
        case DisplayRule::Ditto:
            return ditto + plain;
        case DisplayRule::DittoHead:
            return ditto + Head(name);
        case DisplayRule::DittoMember:
            return Member(name, w(ditto));
        case DisplayRule::ThreeColumn: {
            // base | symbol through "]" | remark from "("; what stands between is dropped
            const QString base = Before(name, u'*');
            const qsizetype symbol = name.indexOf(u'*') + 1;
            const qsizetype close = name.indexOf(u']');
            // Example: "base*[s] x (note)" gives base padded to R, "[s]" padded to R2, then
            // "(note)". Without ']' the base alone fills R + R2 before the remark.
            const QString s =
                close < 0 ? PadTo(base, R + R2) : PadTo(base, R) + PadTo(name.mid(symbol, close - symbol + 1), R2);
            return s + From(name, u'(');
        }
        case DisplayRule::ParenAligned: {
            const qsizetype q = name.indexOf(u'(');
            // The text before the blank that precedes '(' is padded to R2; the bracket's text
            // follows with every ')' removed.
            QString s = PadTo(name.left(std::max<qsizetype>(q - 1, 0)), R2) + name.mid(q + 1);
            return s.remove(u')');
        }
        }
        return plain;
    }

    // Speed rows 0-11: the part before "[" as a group column, then the symbol
    // at the page's reference.
    QString SpeedRow(const QString &name, bool head)
    {
        // Head or Member sees only the unit part, so the group column comes from the text before
        // '['.
        const QString unit = Before(name, u'[');
        return PadTo(head ? Head(unit) : Member(unit), R) + From(name, u'[');
    }
};

} // namespace

std::vector<LaidOutRow> LayoutPage(Category category, const TextWidth &w)
{
    std::vector<LaidOutRow> rows;
    const int n = RowCount(category);
    rows.reserve(size_t(n));
    PageLayout page(category, w);
    for (int r = 0; r < n; ++r)
        rows.push_back(page.Row(r));
    return rows;
}

} // namespace kovr
