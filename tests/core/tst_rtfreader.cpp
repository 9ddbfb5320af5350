// The reader of our reference documents' rich text: small fixtures, one per
// construct, and malformed input that must neither crash nor show code.
#include "core/richtext/rtfreader.h"

#include <QTest>

using namespace kovr;

namespace {

// Font 0 uses charset 204, font 1 charset 0 and font 2 charset 161, with code page 1251 and font 0
// as defaults. Font 2's name is expected without its panose group. The colour table's first entry
// is empty, followed by 0,0,255 and 0,128,128.
const QByteArray Head = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
                        "{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}"
                        "{\\f2\\froman\\fcharset161{\\*\\panose 02020603050405020304}Times New Roman Greek;}}"
                        "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue128;}\r\n";

RtfDocument Read(const QByteArray &body)
{
    // Fixtures hold only their own body; Read puts Head before it and the closing brace after.
    return ReadRtf(Head + body + "}\r\n");
}

// The run holding the text, so that tests need not count runs.
RtfRun RunWith(const RtfDocument &doc, const QString &text)
{
    // Matching is by containment in document order, so the first run holding the piece wins: "B"
    // finds the run "B" before "BI".
    for (const RtfParagraph &p : doc.Paragraphs)
        for (const RtfRun &r : p.Runs)
            if (r.Text.contains(text))
                return r;
    // With no match, a placeholder run with default formats comes back, so callers always get a
    // run to read.
    return RtfRun{QStringLiteral("<missing>"), {}};
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void fontsDecodeByTheirCharset();
    void characterFormats();
    void colours();
    void paragraphFormats();
    void bullets();
    void deepNestingStaysBounded();
};

void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const QByteArray h = Head;
    // Under code page 1251 and font 0, the hex escapes and raw 8-bit bytes decode to the Cyrillic
    // text shown.
    QTest::newRow("cp1251 letters") << h + "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, \\'b8\\'a8 \\'b9\\par}"
                                    << QStringLiteral("Привет, ёЁ №");
    QTest::newRow("raw 8-bit bytes") << h + "\xcc\xe5\xf0\xe0\\par}" << QStringLiteral("Мера");
    // \par ends a paragraph and Text joins paragraphs with '\n', while \line stays inside its
    // paragraph as U+2028; the final \par adds no trailing line break.
    QTest::newRow("paragraphs and line breaks")
        << h + "one\\par two\\line three\\par\r\n}" << QStringLiteral("one\ntwo\u2028three");
    QTest::newRow("tab") << h + "1\\tab =\\tab 2\\par}" << QStringLiteral("1\t=\t2");
    // \~ gives a no-break space, \_ the non-breaking hyphen U+2011 and the optional hyphen \-
    // nothing.
    QTest::newRow("escaped syntax") << h + "\\{a\\}\\\\b\\~c\\_d\\-e\\par}" << QStringLiteral("{a}\\b\u00a0c\u2011de");
    QTest::newRow("unicode with fallback")
        << h + "\\u1025?\\u920\\'c8 \\uc2\\u-3913??x\\par}" << QStringLiteral("ЁΘ \uf0b7x");
    // The count of fallback characters to skip ends with the group, so the '?' after the closing
    // brace is text.
    QTest::newRow("unicode skip stops at group") << h + "{\\u1046}?\\par}" << QStringLiteral("Ж?");
    QTest::newRow("unknown words skipped")
        << h + "{\\*\\generator Riched20 10.0;}\\viewkind4\\foobar42 a{\\stylesheet{\\s1 Normal;}}"
               "{\\info{\\title Secret}}b\\unknownword c\\par}"
        << QStringLiteral("abc");
    // The explicit length 13 keeps the trailing zero byte, which a plain C string would cut off;
    // it must add no text.
    QTest::newRow("trailing zero byte") << h + QByteArray("end\\par\r\n}\r\n\0", 13) << QStringLiteral("end");
    QTest::newRow("text after the last paragraph mark") << h + "a\\par b}" << QStringLiteral("a\nb");
    // Text after the outer group has closed, and text in groups that are never closed, is still
    // read.
    QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}}b") << QStringLiteral("ab");
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1{{{\\b abc") << QStringLiteral("abc");
    // A cut-off escape adds nothing, and a \' followed by non-hex characters takes those two
    // characters with it.
    QTest::newRow("cut in an escape") << QByteArray("{\\rtf1 a\\'c") << QStringLiteral("a");
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb}") << QStringLiteral("ab");
    QTest::newRow("huge parameter") << QByteArray("{\\rtf1\\fs99999999999999999999 a\\u99999999999999?b}")
                                    << QStringLiteral("ab");
    QTest::newRow("empty") << QByteArray() << QString();
    // Bytes without an rtf header come through as plain text.
    QTest::newRow("not rich text at all") << QByteArray("plain words") << QStringLiteral("plain words");
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(ReadRtf(rtf).Text(), text);
}

void TestRtfReader::fontsDecodeByTheirCharset()
{
    // The same byte is a Cyrillic, a Western and a Greek letter by its font.
    const RtfDocument doc = Read("\\f0 \\'c8\\f1 \\'d0\\'f8\\f2 \\'c8\\par");
    QCOMPARE(doc.Text(), QStringLiteral("ИÐøΘ"));
    QCOMPARE(RunWith(doc, QStringLiteral("И")).Format.Font, QStringLiteral("Times New Roman"));
    QCOMPARE(RunWith(doc, QStringLiteral("Ðø")).Format.Font, QStringLiteral("Arial"));
    QCOMPARE(RunWith(doc, QStringLiteral("Θ")).Format.Font, QStringLiteral("Times New Roman Greek"));
    // \plain returns to the default font and its code page.
    QCOMPARE(Read("\\f1\\plain \\'c8\\par").Text(), QStringLiteral("И"));
}

void TestRtfReader::characterFormats()
{
    const RtfDocument doc =
        Read("\\fs22 n{\\b B\\i BI}\\b0 x\\ul U\\ulnone y\\i1 I\\i0 10{\\super 3}\\sub s\\nosupersub z\\b1 W\\par");
    QCOMPARE(doc.Text(), QStringLiteral("nBBIxUyI103szW"));
    const auto fmt = [&](const char *t) { return RunWith(doc, QString::fromUtf8(t)).Format; };
    QCOMPARE(fmt("n").HalfPoints, 22);
    QVERIFY(!fmt("n").Bold);
    QVERIFY(fmt("B").Bold && !fmt("B").Italic);
    QVERIFY(fmt("BI").Bold && fmt("BI").Italic);
    QVERIFY(!fmt("x").Bold && !fmt("x").Italic); // the group's formats ended with it
    QVERIFY(fmt("U").Underline && !fmt("y").Underline);
    QVERIFY(fmt("I").Italic);
    // \super lasts until its group closes, so "10" before it is Normal, and \nosupersub returns
    // "z" to Normal after \sub.
    QCOMPARE(fmt("3").Position, RtfCharFormat::Super);
    QCOMPARE(fmt("10").Position, RtfCharFormat::Normal);
    QCOMPARE(fmt("s").Position, RtfCharFormat::Sub);
    QCOMPARE(fmt("z").Position, RtfCharFormat::Normal);
    QVERIFY(fmt("W").Bold);
    QCOMPARE(fmt("W").HalfPoints, 22);
}

void TestRtfReader::colours()
{
    // \cf picks an entry from the colour table, and Color holds it as 0xRRGGBB: 0,0,255 gives
    // 0x0000FF and 0,128,128 gives 0x008080.
    const RtfDocument doc = Read("a\\cf1 b\\cf2 c\\cf0 d\\cf9 e\\par");
    QCOMPARE(doc.Text(), QStringLiteral("abcde"));
    QVERIFY(!RunWith(doc, QStringLiteral("a")).Format.HasColor);
    QCOMPARE(RunWith(doc, QStringLiteral("b")).Format.Color, 0x0000FFu);
    QCOMPARE(RunWith(doc, QStringLiteral("c")).Format.Color, 0x008080u);
    QVERIFY(!RunWith(doc, QStringLiteral("d")).Format.HasColor); // index 0 is the automatic colour
    QVERIFY(!RunWith(doc, QStringLiteral("e")).Format.HasColor); // no such entry
}

void TestRtfReader::paragraphFormats()
{
    // \fi, \li and \ri are in twips, with a negative \fi giving a hanging first line; each \tx
    // adds one tab stop.
    const RtfDocument doc = Read("\\pard\\fi-360\\li720\\ri100\\qc\\tx1000\\tx2000 one\\par two\\par"
                                 "\\pard\\qr three\\par\\pard\\qj four\\par\\pard five\\par");
    QCOMPARE(doc.Paragraphs.size(), 5);
    const RtfParagraph &one = doc.Paragraphs[0];
    QCOMPARE(one.FirstIndent, -360);
    QCOMPARE(one.LeftIndent, 720);
    QCOMPARE(one.RightIndent, 100);
    QCOMPARE(one.Align, RtfParagraph::Center);
    QCOMPARE(one.TabStops, (QList<int>{1000, 2000}));
    // Paragraph properties hold until the next \pard.
    QCOMPARE(doc.Paragraphs[1].LeftIndent, 720);
    QCOMPARE(doc.Paragraphs[1].Align, RtfParagraph::Center);
    QCOMPARE(doc.Paragraphs[2].Align, RtfParagraph::Right);
    // The \pard before "three" resets the indents and tab stops as well as the alignment.
    QCOMPARE(doc.Paragraphs[2].LeftIndent, 0);
    QVERIFY(doc.Paragraphs[2].TabStops.isEmpty());
    QCOMPARE(doc.Paragraphs[3].Align, RtfParagraph::Justify);
    QCOMPARE(doc.Paragraphs[4].Align, RtfParagraph::Left);
}

void TestRtfReader::bullets()
{
    // As a word processor writes them: the bullet's own text for readers
    // without lists, then the list description.
    const RtfDocument doc = Read("\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                                 "\\fi-200\\li200 first\\par{\\pntext\\f0\\'B7\\tab}second\\par\\pard plain\\par");
    // Text leaves out the \pntext bullet and its tab. The second paragraph repeats only \pntext,
    // with no \pard before it, and is still expected to be a bullet.
    QCOMPARE(doc.Text(), QStringLiteral("first\nsecond\nplain"));
    QVERIFY(doc.Paragraphs[0].Bullet);
    QVERIFY(doc.Paragraphs[1].Bullet);
    QVERIFY(!doc.Paragraphs[2].Bullet);
}

void TestRtfReader::deepNestingStaysBounded()
{
    // 200000 nested groups must be read straight through, and bold set at the deepest level must
    // end once every group has closed.
    const int depth = 200000;
    const QByteArray rtf = "{\\rtf1 a" + QByteArray(depth, '{') + "\\b x" + QByteArray(depth, '}') + "y}";
    const RtfDocument doc = ReadRtf(rtf);
    QCOMPARE(doc.Text(), QStringLiteral("axy"));
    QVERIFY(!RunWith(doc, QStringLiteral("y")).Format.Bold);
}

QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
