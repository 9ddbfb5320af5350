// Unit name layout with a deterministic width measure: a blank is 3 pixels,
// every other character 7.
#include "core/catalogue/catalogue.h"
#include "core/layout/layout.h"

#include <QTest>

using namespace kovr;

namespace {

// Gives the layout checks a fixed measure so widths can be worked out by hand: "abc" is 21 pixels
// and "abc  " is 27.
int Width(const QString &s)
{
    int w = 0;
    for (QChar c : s)
        w += c == u' ' ? 3 : 7;
    return w;
}

// Gives the function the TextWidth type that LayoutPage and PadToWidth take.
const TextWidth Measure = Width;

// Removes every blank so that a caption and a name compare regardless of padding.
QString NoBlanks(QString s)
{
    return s.remove(u' ');
}

// DittoPrefix as a QString, for matching and cutting it at the start of captions.
QString Ditto()
{
    return QString::fromUtf16(DittoPrefix);
}

// The width of a caption up to a character: where that column starts.
int ColumnOf(const QString &caption, QChar c)
{
    // If the character is absent, indexOf gives -1 and left(-1) keeps the whole caption, so the
    // result is the full width.
    return Width(caption.left(caption.indexOf(c)));
}

// Padding reaches a width to within one blank.
bool AtColumn(int column, int width)
{
    // A column may fall short by less than one blank but never pass the target: for 44, columns 42
    // to 44 pass and 41 fails.
    return column <= width && column > width - Width(u" "_qs);
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void padNeverShortens();
    void everyNameKeepsItsText();
    void membersAreReadWithTheirHead();
    void groupColumns();
    void alignedSymbols();
    void dittoPages();
    void pageNotes();
};

void TestLayout::padNeverShortens()
{
    // "abc" measures 21, so a target of 21 or less adds nothing.
    QCOMPARE(PadToWidth(u"abc"_qs, 21, Measure), u"abc"_qs);
    QCOMPARE(PadToWidth(u"abc"_qs, 5, Measure), u"abc"_qs);
    // Blanks are added only while the total stays within the target: 21 + 6 = 27 fits 29, but a
    // third blank would make 30.
    QCOMPARE(PadToWidth(u"abc"_qs, 29, Measure), u"abc  "_qs); // 8 pixels lack: two blanks
    QCOMPARE(PadToWidth(u"abc"_qs, 30, Measure), u"abc   "_qs);
    // When blanks add no width, no blank is added.
    QCOMPARE(PadToWidth(u"abc"_qs, 100, [](const QString &) { return 0; }), u"abc"_qs);
}

// Whatever the rule, the caption shows the name's own characters in order,
// only blanks and marks moved; a member shows its variant alone.
// A member row shows only its variant, under its head's column; the text it
// is read by holds the whole name, head first, with single blanks.
void TestLayout::membersAreReadWithTheirHead()
{
    int members = 0;
    for (const Category c : AllCategories) {
        const auto rows = LayoutPage(c, Measure);
        for (int r = 0; r < RowCount(c); ++r) {
            const QString &full = rows[size_t(r)].Full;
            const QString where = QStringLiteral("%1/%2 %3").arg(Index(c)).arg(r).arg(full);
            // Full is the reading text: never empty, free of '*', and with single blanks only, so
            // it equals its simplified form.
            QVERIFY2(!full.isEmpty() && !full.contains(u'*') && full == full.simplified(), qPrintable(where));
            const DisplayRule rule = RowDisplayRule(c, r);
            if (rule != DisplayRule::Member && rule != DisplayRule::DittoMember)
                continue;
            // A member's head is the row name up to its '*', with its blanks tidied.
            const QString head = RowName(c, r).left(RowName(c, r).indexOf(u'*')).simplified();
            // Full begins with the head and a blank, while the caption leaves the head out.
            QVERIFY2(full.startsWith(head + u' ') && !rows[size_t(r)].Caption.contains(head), qPrintable(where));
            ++members;
        }
    }
    // Ensures the member checks above ran on at least one row.
    QVERIFY(members > 0);
    const auto speed = LayoutPage(Category::Speed, Measure);
    const auto millimetre = std::find_if(speed.begin(), speed.end(),
                                         [](const LaidOutRow &row) { return row.Full.contains(u"[мм/мин]"_qs); });
    QVERIFY(millimetre != speed.end());
    QCOMPARE(millimetre->Full, u"Миллиметр в минуту [мм/мин]"_qs);
}

void TestLayout::everyNameKeepsItsText()
{
    for (const Category c : AllCategories) {
        const auto rows = LayoutPage(c, Measure);
        QCOMPARE(int(rows.size()), RowCount(c));
        for (int r = 0; r < RowCount(c); ++r) {
            QString name = RowName(c, r);
            QString caption = rows[size_t(r)].Caption;
            // A leading ditto prefix is not part of the name, so it is cut before comparing.
            if (caption.startsWith(Ditto()))
                caption = caption.mid(Ditto().size());
            switch (RowDisplayRule(c, r)) {
            case DisplayRule::Member:
            case DisplayRule::DittoMember:
                // A member caption shows only the part after the '*'.
                name = name.mid(name.indexOf(u'*') + 1);
                break;
            case DisplayRule::ThreeColumn:
                // Three-column rows keep the name up to ']' and from '(' on; whatever lies between
                // is not expected in the caption.
                if (name.contains(u']'))
                    name = name.left(name.indexOf(u']') + 1) +
                           (name.contains(u'(') ? name.mid(name.indexOf(u'(')) : QString());
                break;
            case DisplayRule::ParenAligned:
                name.remove(u'(').remove(u')');
                break;
            default:
                break;
            }
            // Speed rows 37 to 39 lose their parentheses whatever their rule.
            if (c == Category::Speed && r >= 37 && r <= 39)
                name.remove(u'(').remove(u')');
            if (c == Category::Speed && r <= 11 && RowDisplayRule(c, r) == DisplayRule::Member)
                name = RowName(c, r).mid(RowName(c, r).indexOf(u'*') + 1);
            // Mass0 captions write " - " where the name has a single blank, so it is folded back.
            if (c == Category::Mass0)
                caption.replace(u" - "_qs, u" "_qs);
            const QString where = QStringLiteral("%1/%2 %3 -> %4").arg(Index(c)).arg(r).arg(RowName(c, r), caption);
            // After these adjustments, caption and name must hold the same characters in the same
            // order once blanks and stars are dropped.
            QVERIFY2(NoBlanks(caption) == NoBlanks(name.remove(u'*')), qPrintable(where));
        }
    }
}

void TestLayout::groupColumns()
{
    const auto paper = LayoutPage(Category::Paper, Measure);
    // "Десть* ": the padded base and the empty variant's single blank.
    const int W = Width(u"Десть   "_qs);
    // The padded base plus the empty variant's blank makes four blanks, while the selector keeps
    // only two.
    QCOMPARE(paper[1].Caption, u"Десть    "_qs);
    QCOMPARE(paper[1].Selector, u"Десть  "_qs);
    QVERIFY(paper[2].Caption.endsWith(u"метрическая"_qs));
    // The first 'м' in the member caption is where its variant starts.
    const int memberColumn = ColumnOf(paper[2].Caption, u'м');
    QVERIFY2(AtColumn(memberColumn, W), qPrintable(paper[2].Caption));
    QCOMPARE(paper[3].Caption, u"Кипа бумаги"_qs);

    const auto angle = LayoutPage(Category::Angle, Measure);
    // A member cuts at its head's star even where its own base differs in width.
    QCOMPARE(ColumnOf(angle[3].Caption, u'б'), ColumnOf(angle[4].Caption, u'м'));
    QCOMPARE(angle[19].Caption, u"Радиан    "_qs);
}

void TestLayout::alignedSymbols()
{
    // Each case gives a page, a reference row whose text up to the cut plus the tail sets the
    // symbol column, and the range of rows to check.
    struct Case {
        Category category;
        int reference;
        QChar cut;
        QString tail;
        int first, last;
    };
    const Case cases[] = {
        {Category::Size, 6, u'[', u"   "_qs, 0, 20}, {Category::SizeA, 0, u'[', u"   "_qs, 0, 2},
        {Category::SizeB, 0, u'[', u"   "_qs, 0, 3}, {Category::SizeC, 0, u'[', u"   "_qs, 0, 2},
        {Category::SizeD, 0, u'[', u"   "_qs, 0, 2}, {Category::Mass0, 0, u'[', u"   "_qs, 0, 2},
        {Category::MassA, 2, u'[', u"   "_qs, 0, 2}, {Category::Speed, 2, u'[', u"      "_qs, 0, 11},
    };
    for (const Case &k : cases) {
        const auto rows = LayoutPage(k.category, Measure);
        const QString ref = RowName(k.category, k.reference);
        // For Speed, row 2's text before '[' plus six blanks (18 pixels) gives the column that
        // rows 0 to 11 align to.
        const int R = Width(ref.left(ref.indexOf(k.cut)) + k.tail);
        for (int r = k.first; r <= k.last; ++r) {
            const int column = ColumnOf(rows[size_t(r)].Caption, u'[');
            // A row passes if its '[' sits within a blank of the shared column, or exactly where
            // its own unpadded name puts it.
            QVERIFY2(AtColumn(column, R) ||
                         column == Width(RowName(k.category, r).left(RowName(k.category, r).indexOf(u'['))),
                     qPrintable(QStringLiteral("%1/%2 %3").arg(Index(k.category)).arg(r).arg(rows[size_t(r)].Caption)));
        }
    }
    // Sound: every base padded to the width of "Децибел" and six blanks.
    const auto sound = LayoutPage(Category::Sound, Measure);
    // The width of "Децибел" plus six blanks: 49 + 18 = 67 pixels.
    for (const auto &row : sound)
        QVERIFY2(AtColumn(ColumnOf(row.Caption, u'['), Width(u"Децибел      "_qs)), qPrintable(row.Caption));
}

void TestLayout::dittoPages()
{
    for (const Category c : {Category::SizeA, Category::SizeB, Category::SizeC, Category::SizeD, Category::MassA}) {
        const auto rows = LayoutPage(c, Measure);
        // The ditto prefix starts at row 3, or at row 4 on SizeB, and earlier rows carry no '«'.
        const int first = c == Category::SizeB ? 4 : 3;
        for (int r = 0; r < RowCount(c); ++r) {
            const QString &caption = rows[size_t(r)].Caption;
            const QString where = QStringLiteral("%1/%2 %3").arg(Index(c)).arg(r).arg(caption);
            if (r < first) {
                QVERIFY2(!caption.contains(u'«'), qPrintable(where));
            } else if (RowDisplayRule(c, r) == DisplayRule::DittoMember) {
                const QString name = RowName(c, r);
                // The caption length less the variant's length (the characters after the '*')
                // leaves the lead before the variant. It must be wider than the prefix and start
                // with a blank, not with the prefix.
                const int lead = Width(caption.left(caption.size() - (name.size() - name.indexOf(u'*') - 1)));
                QVERIFY2(lead > Width(Ditto()), qPrintable(where));
                QVERIFY2(caption.startsWith(u' '), qPrintable(where));
            } else {
                QVERIFY2(caption.startsWith(Ditto()), qPrintable(where));
            }
            // Selectors carry no '«' on any row.
            QVERIFY2(!rows[size_t(r)].Selector.contains(u'«'), qPrintable(where));
        }
    }
    const auto miles = LayoutPage(Category::SizeD, Measure);
    QCOMPARE(miles[3].Caption, Ditto() + u"Адмиралтейская"_qs);
    // The selector keeps the padding between the name and its parenthesised note.
    QCOMPARE(miles[24].Selector, u"Французская морская         (морское льё)"_qs);
}

void TestLayout::pageNotes()
{
    const auto area = LayoutPage(Category::Area, Measure);
    QCOMPARE(area[35].Caption, u"Ярд ^2 (square yard)"_qs);
    // Six letters and three blanks: 42 + 9 = 51 pixels, the '[' column for rows 5 and 6.
    const int hectare = Width(u"Гектар   "_qs);
    QVERIFY(AtColumn(ColumnOf(area[5].Caption, u'['), hectare) && AtColumn(ColumnOf(area[6].Caption, u'['), hectare));

    const auto graph = LayoutPage(Category::Graph, Measure);
    // The caption pads before the symbol, while the selector uses a single blank.
    QCOMPARE(graph[1].Caption, u"Миллиметр   [мм]"_qs);
    QCOMPARE(graph[1].Selector, u"Миллиметр [мм]"_qs);

    const auto size = LayoutPage(Category::Size, Measure);
    for (int r = 0; r <= 22; ++r)
        QCOMPARE(size[size_t(r)].Selector, size[size_t(r)].Caption);
    // Row 23's selector is its name with the star turned into a blank.
    QCOMPARE(size[23].Selector, RowName(Category::Size, 23).replace(u'*', u' '));
    QVERIFY(!size[21].Caption.contains(u'*') && !size[22].Caption.contains(u'*'));

    const auto bulk = LayoutPage(Category::Bulk, Measure);
    const QString issaron = bulk[428].Caption;
    QVERIFY2(issaron.startsWith(u"Иссарон "_qs) && issaron.endsWith(u" Жидкости"_qs), qPrintable(issaron));
    // The text after the name starts at the width of "Иссарон" plus six blanks: 49 + 18 = 67
    // pixels.
    QCOMPARE(Width(issaron.left(issaron.indexOf(u'Ж'))), Width(u"Иссарон      "_qs));
    for (int r = 427; r <= 437; ++r)
        QVERIFY(!bulk[size_t(r)].Caption.contains(u')') && !bulk[size_t(r)].Caption.contains(u'('));
    // In rows 110 to 120, each starred name shows ": " in its selector.
    for (int r = 110; r <= 120; ++r)
        if (RowName(Category::Bulk, r).contains(u'*'))
            QVERIFY2(bulk[size_t(r)].Selector.contains(u": "_qs), qPrintable(bulk[size_t(r)].Selector));
    const QString mm3 = RowName(Category::Bulk, 21);
    // Row 21's head plus three blanks sets the '[' column for rows 20, 21 and 26; rows without '['
    // are exempt.
    for (int r : {20, 21, 26})
        QVERIFY2(AtColumn(ColumnOf(bulk[size_t(r)].Caption, u'['), Width(mm3.left(mm3.indexOf(u'*')) + u"   "_qs)) ||
                     !RowName(Category::Bulk, r).contains(u'['),
                 qPrintable(bulk[size_t(r)].Caption));

    const auto mass0 = LayoutPage(Category::Mass0, Measure);
    QCOMPARE(mass0[100].Selector, u"Фунт - Авердюпуа"_qs);

    const auto mass = LayoutPage(Category::Mass, Measure);
    // R1 = 70 + 9 = 79 and R2 = 35 + 9 = 44, so a remark must start after 117 pixels and no later
    // than 123, within two blanks of their sum.
    const int R1 = Width(u"Иоктограмм   "_qs), R2 = Width(u"[кар]   "_qs);
    for (int r : {0, 7, 20, 23, 25, 26, 27}) {
        const QString &caption = mass[size_t(r)].Caption;
        const int remark = caption.indexOf(u'(');
        // Rows without a remark in parentheses are not checked.
        if (remark >= 0)
            QVERIFY2(Width(caption.left(remark)) > R1 + R2 - 6 && Width(caption.left(remark)) <= R1 + R2,
                     qPrintable(caption));
    }
    QVERIFY2(mass[23].Caption.startsWith(u"Центнер"_qs) && mass[23].Caption.endsWith(u"(метрический)"_qs),
             qPrintable(mass[23].Caption));

    const auto time = LayoutPage(Category::Time, Measure);
    QCOMPARE(time[13].Selector, u"Секунда [с]"_qs);
    // Row 13's caption pads "Секунда" with three blanks, where its selector has one.
    QVERIFY(time[13].Caption.startsWith(u"Секунда   "_qs));
    const QString head45 = RowName(Category::Time, 45);
    // Row 45's head plus three blanks sets the column where the variants of rows 46 to 48 start.
    const int W45 = Width(head45.left(head45.indexOf(u'*')) + u"   "_qs);
    for (int r = 46; r <= 48; ++r) {
        const QString name = RowName(Category::Time, r);
        const QString base = name.left(name.indexOf(u'*'));
        const QString caption = time[size_t(r)].Caption;
        // The caption length less the variant's characters leaves the lead, whose width is the
        // variant's starting column.
        const int column = Width(caption.left(caption.size() - (name.size() - base.size() - 1)));
        QVERIFY2(AtColumn(column, W45), qPrintable(caption));
    }
}

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
