// catalogue-tool: prints the unit catalogue and converts values with the
// program's own engine, for review and for scripted checks.
//
//   catalogue-tool catalogue
//       one line per row: category, row, group menu code or "-", display rule,
//       factor (shortest form that reads back the same double; empty for
//       temperature), name with its marks. Tab-separated UTF-8.
//   catalogue-tool convert CATEGORY ROW VALUE [DIGITS [GROUPING]]
//       CATEGORY is an index 0-19, a page key (Size, Bulk, ...) or a caption; VALUE is read
//       with the locale's decimal separator; DIGITS 0-9; GROUPING 0 or 1.
//       Prints "row<TAB>text" for every row, "*" after an overflowed text.
//       Exit 2: not a number or bad arguments; exit 3: EOverflow (on stderr).
//   catalogue-tool number TEXT
//       prints the value (%.17g) or "not a number" and exits 2.
//   catalogue-tool layout CATEGORY
//       prints "row<TAB>selector text<TAB>caption" for every row, laid out in
//       the unit selectors' real font (offscreen when no display is set).

#include "core/catalogue/catalogue.h"
#include "core/engine/numbertext.h"
#include "core/engine/recompute.h"
#include "core/layout/layout.h"
#include "core/lookup/unitlookup.h"
#include "core/text/locale.h"
#include "kit/fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

using namespace kovr;

namespace {

void Print(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int Usage()
{
    std::fputs("usage: catalogue-tool catalogue | convert CATEGORY ROW VALUE [DIGITS [GROUPING]] | number TEXT | "
               "layout CATEGORY\n",
               stderr);
    return 2;
}

QString Shortest(double value)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, res.ptr - buf);
}

int PrintCatalogue()
{
    for (const Category c : AllCategories) {
        const auto table = CategoryTable(c);
        for (int r = 0; r < RowCount(c); ++r) {
            const auto group = GroupOfRow(c, r);
            const QString code = group ? QString::fromLatin1(Notation(*group).MenuCode) : QStringLiteral("-");
            const QString factor = c == Category::Temp ? QString() : Shortest(table[size_t(r)].Value);
            Print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                      .arg(Index(c))
                      .arg(r)
                      .arg(code, QString::fromLatin1(DisplayRuleName(RowDisplayRule(c, r))), factor, RowName(c, r)));
        }
    }
    return 0;
}

bool ReadInt(const char *text, int low, int high, int &value)
{
    const char *end = text + std::strlen(text);
    const auto res = std::from_chars(text, end, value);
    return res.ec == std::errc() && res.ptr == end && value >= low && value <= high;
}

std::optional<Category> ReadCategory(const char *text)
{
    return FindCategory(QString::fromLocal8Bit(text));
}

int Convert(int argc, char **argv)
{
    if (argc < 5 || argc > 7)
        return Usage();
    const std::optional<Category> category = ReadCategory(argv[2]);
    int row = -1;
    FormatSettings settings;
    settings.Sep = SystemSeparators();
    int grouping = 0;
    if (!category || !ReadInt(argv[3], 0, RowCount(*category) - 1, row) ||
        (argc > 5 && !ReadInt(argv[5], 0, 9, settings.Digits)) || (argc > 6 && !ReadInt(argv[6], 0, 1, grouping)))
        return Usage();
    settings.ThousandsGrouping = grouping == 1;
    const auto value = ReadNumberText(QString::fromLocal8Bit(argv[4]), settings.Sep.Decimal);
    if (!value) {
        std::fputs("not a number\n", stderr);
        return 2;
    }
    std::vector<ResultCell> cells;
    TemperatureState temperature;
    try {
        RecomputeCategory(*category, row, *value, settings, temperature, cells);
    } catch (const KovrError &error) {
        std::fprintf(stderr, "%s\n", error.ClassName());
        return 3;
    }
    for (size_t i = 0; i < cells.size(); ++i)
        Print(QStringLiteral("%1\t%2%3\n")
                  .arg(i)
                  .arg(cells[i].Text, cells[i].Overflow ? QStringLiteral("*") : QString()));
    return 0;
}

int Layout(int argc, char **argv)
{
    if (argc != 3)
        return Usage();
    const std::optional<Category> category = ReadCategory(argv[2]);
    if (!category)
        return Usage();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterLookAlikeFonts();
    const QFontMetrics metrics(SelectorFont());
    const auto rows = LayoutPage(*category, [&](const QString &s) { return metrics.horizontalAdvance(s); });
    for (size_t i = 0; i < rows.size(); ++i)
        Print(QStringLiteral("%1\t%2\t%3\n").arg(i).arg(rows[i].Selector, rows[i].Caption));
    return 0;
}

int Number(int argc, char **argv)
{
    if (argc != 3)
        return Usage();
    const auto value = ReadNumberText(QString::fromLocal8Bit(argv[2]), SystemSeparators().Decimal);
    if (!value) {
        std::puts("not a number");
        return 2;
    }
    std::printf("%.17g\n", *value);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "catalogue" && argc == 2)
        return PrintCatalogue();
    if (command == "convert")
        return Convert(argc, argv);
    if (command == "number")
        return Number(argc, argv);
    if (command == "layout")
        return Layout(argc, argv);
    return Usage();
}
