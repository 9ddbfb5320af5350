#include "core/cli/convertcli.h"

#include "core/catalogue/catalogue.h"
#include "core/engine/numbertext.h"
#include "core/engine/recompute.h"
#include "core/lookup/unitlookup.h"
#include "core/text/helpers.h"

#include "buildsettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

namespace kovr {

int TerminalWidth(const QString &text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate())
            continue;
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || c == u'\u200B')
            continue;
        ++width;
    }
    return width;
}

namespace {

const char ProgramName[] = "kovrantel-convert";

const char HelpRu[] = R"(Использование:
  kovrantel-convert [ПАРАМЕТРЫ] ЧИСЛО ЕДИНИЦА [ЕДИНИЦА_РЕЗУЛЬТАТА]
  kovrantel-convert [ПАРАМЕТРЫ] --list [КАТЕГОРИЯ]
  kovrantel-convert [ПАРАМЕТРЫ] [-] < ФАЙЛ

Переводит ЧИСЛО из ЕДИНИЦЫ во все единицы её категории, по строке на каждую,
или, если указана ЕДИНИЦА_РЕЗУЛЬТАТА, печатает один результат.

Единица ищется по названию без учёта регистра («ё» равно «е»), по однозначному
началу названия или по обозначению в скобках («м», «[фут]»; в скобках — только
обозначение). Годятся и латинские имена: обозначения СИ (m, km, kg, s, K),
английские названия и сокращения (inch, ft, mi — статутная миля, nmi, lb, oz,
gal — галлон США, °C, °F) и транслитерация любого названия (verst, arshin,
sazhen, pud); русское название находится раньше латинского. Название из
нескольких слов заключайте в кавычки. Число пишется с десятичным разделителем
текущей локали; группы по три цифры можно разделять пробелом.

Со стандартного ввода (аргумент «-» или ни одного аргумента, когда ввод не
терминал) читаются переводы, по одному на строку: «3 аршин метр»; названия из
нескольких слов можно не брать в кавычки, если строка делится однозначно.
Ответ на каждую строку — своя строка (пустая при ошибке, причина — в потоке
ошибок).

Параметры:
  --digits N   знаков после запятой, 1-9; 0 — автоматически (по умолчанию)
  --grouping   разделять тысячи
  --list       перечислить категории или единицы КАТЕГОРИИ (номер, ключ
               или название)
  --json       вывод в JSON (со стандартного ввода — объект на строку)
  -h, --help   эта справка
  --version    имя и версия программы

Коды выхода: 0 — готово; 1 — не удалось записать вывод; 2 — неверные
параметры, неизвестная или неоднозначная единица, не число (со стандартного
ввода — хотя бы одна строка не переведена); 3 — переполнение (в строке
напечатано «Переполнение»).
)";

const char HelpEn[] = R"(Usage:
  kovrantel-convert [OPTIONS] VALUE UNIT [TARGET_UNIT]
  kovrantel-convert [OPTIONS] --list [CATEGORY]
  kovrantel-convert [OPTIONS] [-] < FILE

Converts VALUE from UNIT into every unit of its category, one line each, or,
with TARGET_UNIT, prints the one result.

A unit is found by its (Russian) name in any case ("ё" read as "е"), by a
unique beginning of its name, or by its symbol ("м", "[фут]"; in brackets, the
symbol only). Latin names work too: SI symbols (m, km, kg, s, K), English
names and abbreviations (inch, ft, mi the statute mile, nmi, lb, oz, gal the
US gallon, °C, °F) and the transliteration of every name (verst, arshin,
sazhen, pud); a Russian name is found before a Latin one. Quote names of
several words. VALUE uses the locale's decimal separator; groups of three
digits may be set apart by a space.

From standard input (argument "-", or no arguments while the input is not a
terminal) it reads conversions, one a line: "3 аршин метр"; names of several
words need no quotes where the line splits one way only. Each line is
answered on a line of its own (an empty one on an error, the reason on
standard error).

Options:
  --digits N   decimals, 1-9; 0 automatic (the default)
  --grouping   group thousands
  --list       list the categories, or the units of CATEGORY (index, key or
               name)
  --json       print JSON (from standard input, one object a line)
  -h, --help   this help
  --version    the program's name and version

Exit status: 0 done; 1 the output could not be written; 2 bad arguments, an
unknown or ambiguous unit, not a number (from standard input: some line was
not converted); 3 an overflow (the row shows "Переполнение").
)";

// The message of the running language.
struct Texts {
    bool Russian = false;
    QString operator()(const char *ru, const char *en) const { return QString::fromUtf8(Russian ? ru : en); }
};

struct Arguments {
    bool Help = false;
    bool Version = false;
    bool Json = false;
    bool List = false;
    bool Stdin = false;
    FormatSettings Format;
    QStringList Positional;
};

// A text quoted in a message; a long one by its beginning, marked as cut, so
// that a message stays short whatever was typed.
QString Quoted(QStringView s)
{
    return QStringLiteral("«%1»").arg(Excerpt(s, 80));
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A token that starts with "-" but reads as a number is a value, not an option.
bool LooksNumeric(const QString &token, QChar decimal)
{
    return token.size() > 1 && (token[1].isDigit() || token[1] == decimal);
}

std::optional<QString> Parse(const QStringList &args, Arguments &a, const CliSetting &setting, const Texts &tr)
{
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &t = args[i];
        if (!options || !t.startsWith(u'-') || t == u"-" || LooksNumeric(t, a.Format.Sep.Decimal)) {
            a.Positional << t;
        } else if (t == u"--") {
            options = false;
        } else if (t == u"-h" || t == u"--help") {
            a.Help = true;
        } else if (t == u"--version") {
            a.Version = true;
        } else if (t == u"--json") {
            a.Json = true;
        } else if (t == u"--grouping") {
            a.Format.ThousandsGrouping = true;
        } else if (t == u"--list") {
            a.List = true;
        } else if (t == u"--digits" || t.startsWith(u"--digits=")) {
            QString n;
            if (t == u"--digits") {
                if (++i >= args.size())
                    return tr("после --digits нужно число от 0 до 9", "--digits needs a number from 0 to 9");
                n = args[i];
            } else {
                n = t.mid(9);
            }
            bool ok = false;
            const int digits = n.toInt(&ok);
            if (!ok || digits < 0 || digits > 9)
                return tr("--digits: %1 — не число от 0 до 9", "--digits: %1 is not a number from 0 to 9")
                    .arg(Quoted(n));
            a.Format.Digits = digits;
        } else {
            return tr("неизвестный параметр %1 (справка: --help)", "unknown option %1 (see --help)").arg(Quoted(t));
        }
    }
    if (a.Help || a.Version)
        return std::nullopt;
    if (!a.List && (a.Positional == QStringList{u"-"_qs} || (a.Positional.isEmpty() && !setting.InputIsTerminal))) {
        a.Stdin = true;
        return std::nullopt;
    }
    if (a.List ? a.Positional.size() > 1 : a.Positional.size() < 2 || a.Positional.size() > 3)
        return tr("нужны ЧИСЛО и ЕДИНИЦА, можно ещё ЕДИНИЦУ_РЕЗУЛЬТАТА; название из нескольких слов "
                  "заключите в кавычки (справка: --help)",
                  "VALUE and UNIT needed, TARGET_UNIT optional; quote names of several words (see --help)");
    return std::nullopt;
}

QString Json(const QJsonObject &object, QJsonDocument::JsonFormat format = QJsonDocument::Indented)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(format));
}

QJsonObject CategoryJson(Category c)
{
    return {{QStringLiteral("index"), Index(c)},
            {QStringLiteral("key"), QString::fromLatin1(CategoryInfoOf(c).Key)},
            {QStringLiteral("title"), CategoryTitle(c)}};
}

QString PagesOf(const Unit &unit)
{
    QStringList pages;
    for (const Place &p : unit.Places)
        pages << CategoryTitle(p.Category);
    return pages.join(QStringLiteral("; "));
}

// Why a name found no unit, or more than one.
QString Problem(const QString &name, const UnitLookup &found, const Texts &tr)
{
    if (found.Result == UnitLookup::Ambiguous) {
        QString text = tr("%1 — это несколько единиц:\n", "%1 names several units:\n").arg(Quoted(name));
        for (const Unit &u : found.Units) {
            const Place first = u.Places.front();
            text += QStringLiteral("  %1 — %2\n").arg(UnitDisplayName(first.Category, first.Row), PagesOf(u));
        }
        return text;
    }
    if (found.Result == UnitLookup::TooLong)
        return tr("название длиннее любой единицы (%1 знаков)\n", "a name longer than any unit's (%1 characters)\n")
            .arg(name.size());
    QString text = tr("неизвестная единица %1", "unknown unit %1").arg(Quoted(name));
    if (!found.Suggestions.isEmpty())
        text += tr("; похожие: ", "; similar: ") + found.Suggestions.join(QStringLiteral("; "));
    return text + u'\n';
}

QString ErrorText(const QString &message)
{
    QString text = QStringLiteral("%1: %2").arg(QLatin1StringView(ProgramName), message);
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

CliOutput Fail(const QString &message)
{
    CliOutput out;
    out.Exit = 2;
    out.Err = ErrorText(message);
    return out;
}

CliOutput List(const Arguments &a, const Texts &tr)
{
    CliOutput out;
    if (a.Positional.isEmpty()) {
        QJsonArray categories;
        for (const Category c : AllCategories) {
            const QString key = QString::fromLatin1(CategoryInfoOf(c).Key);
            out.Out += QStringLiteral("%1  %2  %3 (%4)\n")
                           .arg(Index(c), 2)
                           .arg(key.leftJustified(6), CategoryTitle(c))
                           .arg(RowCount(c));
            QJsonObject o = CategoryJson(c);
            o.insert(QStringLiteral("units"), RowCount(c));
            categories.append(o);
        }
        if (a.Json)
            out.Out = Json({{QStringLiteral("categories"), categories}});
        return out;
    }
    const std::optional<Category> found = FindCategory(a.Positional.front());
    if (!found)
        return Fail(tr("нет такой категории или их несколько: %1 (список: --list)",
                       "no such category, or several: %1 (list: --list)")
                        .arg(Quoted(a.Positional.front())));
    const Category c = *found;
    const auto rows = LayoutPage(c, TerminalWidth);
    QJsonArray units;
    for (size_t r = 0; r < rows.size(); ++r) {
        out.Out += rows[r].Selector + u'\n';
        units.append(
            QJsonObject{{QStringLiteral("row"), int(r)}, {QStringLiteral("name"), UnitDisplayName(c, int(r))}});
    }
    if (a.Json)
        out.Out = Json({{QStringLiteral("category"), CategoryJson(c)}, {QStringLiteral("units"), units}});
    return out;
}

// Names looked up once per run: a stream of conversions names the same units again and again.
class Lookups {
public:
    const UnitLookup &Find(const QString &name)
    {
        auto it = found.constFind(name);
        if (it == found.constEnd())
            it = found.insert(name, FindUnit(name));
        return *it;
    }
    const std::vector<NameReading> &Readings(const QString &name)
    {
        auto it = readings.constFind(name);
        if (it == readings.constEnd())
            it = readings.insert(name, FindReadings(name));
        return *it;
    }

private:
    QHash<QString, UnitLookup> found;
    QHash<QString, std::vector<NameReading>> readings;
};

// A source unit, and a target on a page both stand on.
struct Pair {
    Unit Source;
    std::optional<Unit> Target;
    kovr::Category Category = kovr::Category::Time;
};

// The units a name reads as exactly, on every page family; for a name that
// is only the beginning of names, those it begins.
std::vector<Unit> ReadingUnits(const std::vector<NameReading> &readings)
{
    const bool exact = std::any_of(readings.begin(), readings.end(), [](const NameReading &r) { return r.Exact; });
    std::vector<Unit> units;
    for (const NameReading &r : readings)
        if (r.Exact == exact)
            units.push_back(r.Unit);
    return units;
}

UnitLookup AmbiguousOf(std::vector<Unit> units)
{
    std::sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) {
        const Place x = a.Places.front(), y = b.Places.front();
        return x.Category != y.Category ? x.Category < y.Category : x.Row < y.Row;
    });
    UnitLookup l;
    l.Result = UnitLookup::Ambiguous;
    l.Units = std::move(units);
    return l;
}

std::variant<Pair, QString> Resolve(const QString &sourceName, const QString *targetName, Lookups &lookups,
                                    const Texts &tr)
{
    const UnitLookup &sources = lookups.Find(sourceName);
    if (sources.Result == UnitLookup::Unknown || sources.Result == UnitLookup::TooLong ||
        (!targetName && sources.Result != UnitLookup::Found))
        return Problem(sourceName, sources, tr);
    if (!targetName) {
        // A name that units of several pages carry is none of them in particular.
        std::vector<Unit> units = ReadingUnits(lookups.Readings(sourceName));
        if (units.size() > 1)
            return Problem(sourceName, AmbiguousOf(std::move(units)), tr);
        return Pair{sources.Units.front(), std::nullopt, sources.Units.front().Places.front().Category};
    }
    const UnitLookup &targets = lookups.Find(*targetName);
    if (targets.Result == UnitLookup::Unknown || targets.Result == UnitLookup::TooLong)
        return Problem(*targetName, targets, tr);
    // A name of several units is settled when only one of them shares a page
    // with the other name's unit: first among the names' first readings, then
    // among their readings on every page.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Unit> from = round == 0 ? sources.Units : ReadingUnits(lookups.Readings(sourceName));
        const std::vector<Unit> to = round == 0 ? targets.Units : ReadingUnits(lookups.Readings(*targetName));
        std::vector<const Unit *> froms, tos;
        auto note = [](std::vector<const Unit *> &list, const Unit *u) {
            if (std::find(list.begin(), list.end(), u) == list.end())
                list.push_back(u);
        };
        for (const Unit &s : from) {
            for (const Unit &t : to) {
                if (CommonCategory(s, t)) {
                    note(froms, &s);
                    note(tos, &t);
                }
            }
        }
        if (froms.empty())
            continue;
        if (froms.size() == 1 && tos.size() == 1)
            return Pair{*froms.front(), *tos.front(), *CommonCategory(*froms.front(), *tos.front())};
        std::vector<Unit> candidates;
        for (const Unit *u : froms.size() > 1 ? froms : tos)
            candidates.push_back(*u);
        return Problem(froms.size() > 1 ? sourceName : *targetName, AmbiguousOf(std::move(candidates)), tr);
    }
    if (sources.Result == UnitLookup::Ambiguous || targets.Result == UnitLookup::Ambiguous)
        return sources.Result == UnitLookup::Ambiguous ? Problem(sourceName, sources, tr)
                                                       : Problem(*targetName, targets, tr);
    return tr("%1 и %2 не переводятся друг в друга: они в разных категориях",
              "%1 and %2 do not convert into each other: they are in different categories")
        .arg(Quoted(sourceName), Quoted(*targetName));
}

// The cells of a conversion: every row of the page, the target's row filled
// at least. A result the list would show but a double cannot hold counts as
// an overflow.
std::vector<ResultCell> Cells(const Pair &pair, std::optional<double> value, const FormatSettings &format)
{
    const Category category = pair.Category;
    const int sourceRow = pair.Source.RowOn(category);
    std::vector<ResultCell> cells;
    TemperatureState temperature;
    if (!value) // typed beyond the range: every row overflows, as in the list
        return std::vector<ResultCell>(size_t(RowCount(category)), ResultCell{QString::fromUtf16(OverflowText), true});
    try {
        if (pair.Target && category != Category::Temp) {
            // One row of a linear page, computed as the page computes each of its rows.
            const auto table = CategoryTable(category);
            const int row = pair.Target->RowOn(category);
            cells.resize(table.size());
            cells[size_t(row)] =
                FormatResult(RowValue(table[size_t(row)], ToBaseUnit(table[size_t(sourceRow)].Value, *value)), format);
        } else {
            RecomputeCategory(category, sourceRow, *value, format, temperature, cells);
        }
    } catch (const KovrError &) {
        // The list shows every row as overflowed when the input leaves the range.
        cells.assign(size_t(RowCount(category)), ResultCell{QString::fromUtf16(OverflowText), true});
    }
    for (ResultCell &cell : cells) {
        if (cell.Overflow || cell.Text.isEmpty())
            continue;
        if (!ReadNumberText(QString(cell.Text).remove(format.Sep.Thousands), format.Sep.Decimal))
            cell = ResultCell{QString::fromUtf16(OverflowText), true};
    }
    return cells;
}

QJsonObject ResultJson(Category category, int row, const QString &caption, const ResultCell &cell,
                       const FormatSettings &format)
{
    QJsonObject o{{QStringLiteral("row"), row},
                  {QStringLiteral("name"), UnitDisplayName(category, row)},
                  {QStringLiteral("caption"), caption},
                  {QStringLiteral("result"), cell.Text},
                  {QStringLiteral("overflow"), cell.Overflow}};
    // The shown text read back as a number, for scripts.
    const auto number = cell.Overflow
                            ? std::nullopt
                            : ReadNumberText(QString(cell.Text).remove(format.Sep.Thousands), format.Sep.Decimal);
    o.insert(QStringLiteral("value"), number ? QJsonValue(*number) : QJsonValue());
    return o;
}

QJsonObject ConversionJson(const QString &valueText, const Pair &pair, const QJsonArray &results)
{
    const int sourceRow = pair.Source.RowOn(pair.Category);
    return {
        {QStringLiteral("input"), valueText},
        {QStringLiteral("category"), CategoryJson(pair.Category)},
        {QStringLiteral("source"), QJsonObject{{QStringLiteral("row"), sourceRow},
                                               {QStringLiteral("name"), UnitDisplayName(pair.Category, sourceRow)}}},
        {QStringLiteral("results"), results}};
}

// A value as typed: a number, or a number too large for any (none), or no
// number. Digits may be grouped in thousands, as this program prints them.
struct Value {
    std::optional<double> Number;
    bool IsNumber = false;
};

Value ReadValue(QStringView text, const Separators &sep)
{
    const NumberReading reading = ReadGroupedNumber(text.trimmed(), sep, GroupSizes::Thousands);
    return {reading.Value, reading.Fault != NumberFault::NotNumber};
}

QString NotANumber(const QString &valueText, const Separators &sep, const Texts &tr)
{
    return tr("%1 — не число (десятичный разделитель %2)", "%1 is not a number (decimal separator %2)")
        .arg(Quoted(valueText), Quoted(QString(sep.Decimal)));
}

QString OverflowMessage(const Texts &tr)
{
    return tr("переполнение: результат вне диапазона чисел", "overflow: the result is out of the number range");
}

QString ValueOverflowMessage(const QString &valueText, const Texts &tr)
{
    return tr("переполнение: %1 вне диапазона чисел", "overflow: %1 is out of the number range").arg(Quoted(valueText));
}

CliOutput Convert(const Arguments &a, const Texts &tr)
{
    const QString &valueText = a.Positional[0];
    const Value value = ReadValue(valueText, a.Format.Sep);
    if (!value.IsNumber)
        return Fail(NotANumber(valueText, a.Format.Sep, tr));
    Lookups lookups;
    const auto resolved = Resolve(a.Positional[1], a.Positional.size() == 3 ? &a.Positional[2] : nullptr, lookups, tr);
    if (const QString *problem = std::get_if<QString>(&resolved))
        return Fail(*problem);
    const Pair &pair = std::get<Pair>(resolved);
    const Category category = pair.Category;
    const std::vector<ResultCell> cells = Cells(pair, value.Number, a.Format);

    // A single result is printed without its name: no layout unless asked for JSON.
    const auto rows =
        pair.Target && !a.Json ? std::vector<LaidOutRow>(cells.size()) : LayoutPage(category, TerminalWidth);
    std::vector<int> shown;
    if (pair.Target)
        shown.push_back(pair.Target->RowOn(category));
    else
        for (int r = 0; r < int(cells.size()); ++r)
            shown.push_back(r);

    CliOutput out;
    int width = 0;
    for (int r : shown)
        width = std::max(width, TerminalWidth(rows[size_t(r)].Caption));
    QJsonArray results;
    for (int r : shown) {
        const ResultCell &cell = cells[size_t(r)];
        if (cell.Overflow)
            out.Exit = 3;
        if (pair.Target)
            out.Out += cell.Text + u'\n';
        else
            out.Out += PadToWidth(rows[size_t(r)].Caption, width + 2, TerminalWidth) + cell.Text + u'\n';
        if (a.Json)
            results.append(ResultJson(category, r, rows[size_t(r)].Caption, cell, a.Format));
    }
    if (out.Exit == 3)
        out.Err = ErrorText(value.Number ? OverflowMessage(tr) : ValueOverflowMessage(valueText, tr));
    if (a.Json)
        out.Out = Json(ConversionJson(valueText, pair, results));
    return out;
}

// A line's words; a quoted name («…», "…" or '…') is one word.
QStringList Words(QStringView line)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const QChar open = line[i];
        const QChar close = open == u'«' ? u'»' : open;
        if (open == u'«' || open == u'"' || open == u'\'') {
            const qsizetype end = line.indexOf(close, i + 1);
            if (end > i + 1) {
                words << line.mid(i + 1, end - i - 1).toString();
                i = end + 1;
                continue;
            }
        }
        const qsizetype from = i;
        while (i < n && !line[i].isSpace())
            ++i;
        words << line.mid(from, i - from).toString();
    }
    return words;
}

struct LineAnswer {
    int Exit = 0; // 0, 2 or 3
    QString Out;  // the answer, without its end of line
    QString Err;  // the reason of a failure
};

LineAnswer AnswerLine(const QString &line, qsizetype limit, const Arguments &a, Lookups &lookups, const Texts &tr)
{
    LineAnswer answer;
    const bool tooLong = line.size() > limit;
    auto fail = [&](const QString &reason) {
        answer.Exit = 2;
        answer.Err = reason;
        if (a.Json) {
            const QString input = tooLong ? Quoted(line).mid(1).chopped(1) : line;
            answer.Out = Json({{QStringLiteral("input"), input}, {QStringLiteral("error"), reason.trimmed()}},
                              QJsonDocument::Compact)
                             .trimmed();
        }
        return answer;
    };
    // No conversion is this long: refused before it is split or read.
    if (tooLong)
        return fail(
            tr("строка длиннее %1 знаков: %2", "a line longer than %1 characters: %2").arg(limit).arg(Quoted(line)));
    QStringList words = Words(line);
    if (words.isEmpty())
        return answer; // a blank line gets a blank answer
    // The value, with the digit groups its own grouped output sets apart.
    QString valueText = words.takeFirst();
    while (!words.isEmpty() && !valueText.contains(a.Format.Sep.Decimal) && words.front().size() >= 3 &&
           IsDigit(words.front()[0]) && IsDigit(words.front()[1]) && IsDigit(words.front()[2]) &&
           (words.front().size() == 3 || !IsDigit(words.front()[3])))
        valueText += u' ' + words.takeFirst();
    const Value value = ReadValue(valueText, a.Format.Sep);
    if (!value.IsNumber)
        return fail(NotANumber(valueText, a.Format.Sep, tr));
    if (words.size() < 2)
        return fail(
            tr("в строке нужны ЧИСЛО, ЕДИНИЦА и ЕДИНИЦА_РЕЗУЛЬТАТА", "a line needs VALUE, UNIT and TARGET_UNIT"));

    // Split the words into two names every way that keeps both within a name's length.
    const qsizetype bound = NameLengthBound();
    std::vector<qsizetype> lengths{0}; // characters of the first k words joined
    for (const QString &w : words)
        lengths.push_back(lengths.back() + w.size() + (lengths.size() > 1 ? 1 : 0));
    const qsizetype total = lengths.back();
    std::optional<Pair> chosen;
    QString firstProblem;
    int working = 0;
    for (qsizetype k = 1; k < words.size(); ++k) {
        if (lengths[size_t(k)] > bound || total - lengths[size_t(k)] - 1 > bound)
            continue;
        const QString source = words.mid(0, k).join(u' ');
        const QString target = words.mid(k).join(u' ');
        auto resolved = Resolve(source, &target, lookups, tr);
        if (Pair *pair = std::get_if<Pair>(&resolved)) {
            ++working;
            chosen = *pair;
        } else if (firstProblem.isEmpty()) {
            firstProblem = std::get<QString>(resolved);
        }
    }
    if (working > 1)
        return fail(tr("%1 делится на две единицы не одним способом; заключите названия в кавычки",
                       "%1 splits into two units in more than one way; quote the names")
                        .arg(Quoted(words.join(u' '))));
    if (!chosen) {
        if (words.size() == 2 && !firstProblem.isEmpty())
            return fail(firstProblem);
        if (firstProblem.isEmpty())
            return fail(tr("название длиннее любой единицы", "a name longer than any unit's"));
        return fail(tr("%1 не делится на две известные единицы; названия из нескольких слов заключите в кавычки",
                       "%1 does not split into two known units; quote names of several words")
                        .arg(Quoted(words.join(u' '))));
    }
    const int row = chosen->Target->RowOn(chosen->Category);
    const ResultCell cell = Cells(*chosen, value.Number, a.Format)[size_t(row)];
    if (cell.Overflow) {
        answer.Exit = 3;
        answer.Err = value.Number ? OverflowMessage(tr) : ValueOverflowMessage(valueText, tr);
    }
    if (a.Json) {
        QJsonObject o = ConversionJson(
            valueText, *chosen,
            QJsonArray{ResultJson(chosen->Category, row, UnitDisplayName(chosen->Category, row), cell, a.Format)});
        answer.Out = Json(o, QJsonDocument::Compact).trimmed();
    } else {
        answer.Out = cell.Text;
    }
    return answer;
}

CliOutput ReadConversions(const Arguments &a, qsizetype limit, const CliStreams &streams, const Texts &tr)
{
    CliOutput out;
    if (!streams.ReadLine)
        return out;
    Lookups lookups;
    bool failed = false, overflowed = false;
    QString line;
    for (qint64 number = 1; streams.ReadLine(line); ++number) {
        const LineAnswer answer = AnswerLine(line, limit, a, lookups, tr);
        failed = failed || answer.Exit == 2;
        overflowed = overflowed || answer.Exit == 3;
        if (!answer.Err.isEmpty() && streams.WriteErr)
            streams.WriteErr(ErrorText(tr("строка %1: %2", "line %1: %2").arg(number).arg(answer.Err.trimmed())));
        if (streams.Write && !streams.Write(answer.Out + u'\n')) {
            out.Exit = 1;
            return out;
        }
    }
    out.Exit = failed ? 2 : overflowed ? 3 : 0;
    return out;
}

} // namespace

QString WriteFailureMessage(int error, bool russian)
{
    const Texts tr{russian};
    QString why;
    if (error == ENOSPC)
        why = tr("нет места на устройстве", "no space left on the device");
    else if (error == EPIPE)
        why = tr("канал закрыт читающей стороной", "the pipe was closed by its reader");
    else
        why = tr("ошибка %1 (%2)", "error %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    return ErrorText(tr("не удалось записать вывод: %1", "could not write the output: %1").arg(why));
}

CliOutput RunConvertCli(const QStringList &args, const CliSetting &setting, const CliStreams &streams)
{
    const Texts tr{setting.Russian};
    Arguments a;
    a.Format.Sep = setting.Sep;
    if (const auto error = Parse(args, a, setting, tr))
        return Fail(*error);
    if (a.Help) {
        CliOutput out;
        out.Out = QString::fromUtf8(setting.Russian ? HelpRu : HelpEn);
        return out;
    }
    if (a.Version) {
        CliOutput out;
        out.Out = QStringLiteral("%1 %2\n").arg(QLatin1StringView(ProgramName), QLatin1StringView(KOVR_VERSION));
        return out;
    }
    if (a.Stdin)
        return ReadConversions(a, setting.LineLimit, streams, tr);
    return a.List ? List(a, tr) : Convert(a, tr);
}

} // namespace kovr
