#include "ui/reference/richtextview.h"
#include "kit/systemhelpers.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cmath>

namespace kovr {

namespace {

// Word processors name a font's character-set variant ("Times New Roman
// Greek"); here fonts hold every script, so the family is the plain name.
QString FamilyOf(const QString &name)
{
    static const QString suffixes[] = {QStringLiteral(" Greek"), QStringLiteral(" Cyr"), QStringLiteral(" CE"),
                                       QStringLiteral(" Baltic"), QStringLiteral(" Tur")};
    for (const QString &s : suffixes)
        if (name.endsWith(s))
            return name.left(name.size() - s.size());
    return name;
}

QTextCharFormat CharFormatOf(const RtfCharFormat &f)
{
    QTextCharFormat c;
    if (!f.Font.isEmpty())
        c.setFontFamilies({FamilyOf(f.Font)});
    c.setFontPointSize(f.HalfPoints / 2.0);
    c.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.Italic);
    c.setFontUnderline(f.Underline);
    c.setVerticalAlignment(f.Position == RtfCharFormat::Super ? QTextCharFormat::AlignSuperScript
                           : f.Position == RtfCharFormat::Sub ? QTextCharFormat::AlignSubScript
                                                              : QTextCharFormat::AlignNormal);
    c.setForeground(f.HasColor ? QColor::fromRgb(f.Color) : QColor(Qt::black));
    return c;
}

QTextBlockFormat BlockFormatOf(const RtfParagraph &p, double pxPerTwip)
{
    QTextBlockFormat b;
    b.setLeftMargin(std::round(p.LeftIndent * pxPerTwip));
    b.setTextIndent(std::round(p.FirstIndent * pxPerTwip));
    b.setRightMargin(std::round(p.RightIndent * pxPerTwip));
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    b.setAlignment(aligns[p.Align]);
    QList<QTextOption::Tab> tabs;
    // Rich text counts stops from the page margin, Qt from the paragraph's.
    for (int t : p.TabStops)
        if (t > p.LeftIndent)
            tabs << QTextOption::Tab(std::round((t - p.LeftIndent) * pxPerTwip), QTextOption::LeftTab);
    b.setTabPositions(tabs);
    return b;
}

} // namespace

void BuildRichText(QTextDocument *document, const RtfDocument &rtf, double pixelsPerPoint)
{
    document->clear();
    const double pxPerTwip = pixelsPerPoint / 20.0;
    // The rich-edit default: a tab stop every half inch.
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(36 * pixelsPerPoint);
    document->setDefaultTextOption(option);
    QTextCursor cursor(document);
    // One edit: the document is laid out once, at its end, not after every run.
    cursor.beginEditBlock();
    QTextList *list = nullptr;
    bool first = true;
    for (const RtfParagraph &p : rtf.Paragraphs) {
        const QTextBlockFormat block = BlockFormatOf(p, pxPerTwip);
        const QTextCharFormat start = CharFormatOf(p.Runs.isEmpty() ? RtfCharFormat{} : p.Runs.first().Format);
        if (first)
            cursor.setBlockFormat(block), cursor.setBlockCharFormat(start);
        else
            cursor.insertBlock(block, start);
        first = false;
        if (p.Bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
        for (const RtfRun &run : p.Runs)
            cursor.insertText(run.Text, CharFormatOf(run.Format));
    }
    cursor.endEditBlock();
}

bool LoadRichTextFile(QTextEdit *edit, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LoadRichText(edit, file.readAll());
    return true;
}

void LoadRichText(QTextEdit *edit, const QByteArray &bytes)
{
    BuildRichText(edit->document(), ReadRtf(bytes), edit->logicalDpiY() / 72.0);
    // A 2-point margin on both sides of every paragraph, which keeps its own
    // indents and tab stops: the columns of our documents are set by their
    // stops, so they line up whatever widths the fonts here have.
    const ParagraphIndents margin = RichEditIndents(edit->logicalDpiY() / 72.0, 2, 2, 2);
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() + margin.First + margin.Left);
        format.setRightMargin(format.rightMargin() + margin.Right);
        format.setAlignment(Qt::AlignLeft);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    cursor.movePosition(QTextCursor::Start);
    edit->setTextCursor(cursor);
}

} // namespace kovr
