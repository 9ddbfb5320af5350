#include "core/cli/convertcli.h"

#include "core/catalogue/catalogue.h"
#include "core/engine/numbertext.h"
#include "core/engine/recompute.h"
#include "core/lookup/unitlookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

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

Переводит ЧИСЛО из ЕДИНИЦЫ во все единицы её категории, по строке на каждую,
или, если указана ЕДИНИЦА_РЕЗУЛЬТАТА, печатает один результат.

Единица ищется по названию без учёта регистра («ё» равно «е»), по однозначному
началу названия или по обозначению в скобках («м», «[фут]»; в скобках — только
обозначение). Название из нескольких слов заключайте в кавычки. Число пишется
с десятичным разделителем текущей локали.

Параметры:
  --digits N   знаков после запятой, 1-9; 0 — автоматически (по умолчанию)
  --grouping   разделять тысячи
  --list       перечислить категории или единицы КАТЕГОРИИ (номер, ключ
               или название)
  --json       вывод в JSON
  -h, --help   эта справка

Коды выхода: 0 — готово; 2 — неверные параметры, неизвестная или неоднозначная
единица, не число; 3 — переполнение (в строке напечатано «Переполнение»).
)";

const char HelpEn[] = R"(Usage:
  kovrantel-convert [OPTIONS] VALUE UNIT [TARGET_UNIT]
  kovrantel-convert [OPTIONS] --list [CATEGORY]

Converts VALUE from UNIT into every unit of its category, one line each, or,
with TARGET_UNIT, prints the one result.

A unit is found by its (Russian) name in any case ("ё" read as "е"), by a
unique beginning of its name, or by its symbol ("м", "[фут]"; in brackets, the
symbol only). Quote names of several words. VALUE uses the locale's decimal
separator.

Options:
  --digits N   decimals, 1-9; 0 automatic (the default)
  --grouping   group thousands
  --list       list the categories, or the units of CATEGORY (index, key or
               name)
  --json       print JSON
  -h, --help   this help

Exit status: 0 done; 2 bad arguments, an unknown or ambiguous unit, not a
number; 3 an overflow (the row shows "Переполнение").
)";

struct Arguments {
    bool Help = false;
    bool Json = false;
    bool List = false;
    FormatSettings Format;
    QStringList Positional;
};

QString Quoted(const QString &s)
{
    return QStringLiteral("«%1»").arg(s);
}

// A token that starts with "-" but reads as a number is a value, not an option.
bool LooksNumeric(const QString &token, QChar decimal)
{
    return token.size() > 1 && (token[1].isDigit() || token[1] == decimal);
}

std::optional<QString> Parse(const QStringList &args, Arguments &a)
{
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &t = args[i];
        if (!options || !t.startsWith(u'-') || LooksNumeric(t, a.Format.Sep.Decimal)) {
            a.Positional << t;
        } else if (t == u"--") {
            options = false;
        } else if (t == u"-h" || t == u"--help") {
            a.Help = true;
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
                    return QStringLiteral("после --digits нужно число от 0 до 9");
                n = args[i];
            } else {
                n = t.mid(9);
            }
            bool ok = false;
            const int digits = n.toInt(&ok);
            if (!ok || digits < 0 || digits > 9)
                return QStringLiteral("--digits: %1 — не число от 0 до 9").arg(Quoted(n));
            a.Format.Digits = digits;
        } else {
            return QStringLiteral("неизвестный параметр %1 (справка: --help)").arg(Quoted(t));
        }
    }
    if (a.Help)
        return std::nullopt;
    if (a.List ? a.Positional.size() > 1 : a.Positional.size() < 2 || a.Positional.size() > 3)
        return QStringLiteral("нужны ЧИСЛО и ЕДИНИЦА, можно ещё ЕДИНИЦУ_РЕЗУЛЬТАТА; название из нескольких слов "
                              "заключите в кавычки (справка: --help)");
    return std::nullopt;
}

QString Json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject CategoryJson(int c)
{
    return {{QStringLiteral("index"), c},
            {QStringLiteral("key"), QString::fromLatin1(Category(c).Key)},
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
QString Problem(const QString &name, const UnitLookup &found)
{
    if (found.Result == UnitLookup::Ambiguous) {
        QString text = QStringLiteral("%1 — это несколько единиц:\n").arg(Quoted(name));
        for (const Unit &u : found.Units) {
            const Place first = u.Places.front();
            text += QStringLiteral("  %1 — %2\n").arg(UnitDisplayName(first.Category, first.Row), PagesOf(u));
        }
        return text;
    }
    QString text = QStringLiteral("неизвестная единица %1").arg(Quoted(name));
    if (!found.Suggestions.isEmpty())
        text += QStringLiteral("; похожие: ") + found.Suggestions.join(QStringLiteral("; "));
    return text + u'\n';
}

CliOutput Fail(const QString &message)
{
    CliOutput out;
    out.Exit = 2;
    out.Err = QStringLiteral("%1: %2").arg(QLatin1StringView(ProgramName), message);
    if (!out.Err.endsWith(u'\n'))
        out.Err += u'\n';
    return out;
}

CliOutput List(const Arguments &a)
{
    CliOutput out;
    if (a.Positional.isEmpty()) {
        QJsonArray categories;
        for (int c = 0; c < CategoryCount; ++c) {
            const QString key = QString::fromLatin1(Category(c).Key);
            out.Out += QStringLiteral("%1  %2  %3 (%4)\n")
                           .arg(c, 2)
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
    const int c = FindCategory(a.Positional.front());
    if (c < 0)
        return Fail(QStringLiteral("нет такой категории или их несколько: %1 (список: --list)")
                        .arg(Quoted(a.Positional.front())));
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

CliOutput Convert(const Arguments &a)
{
    const QString &valueText = a.Positional[0];
    const auto value = ReadNumberText(valueText, a.Format.Sep.Decimal);
    if (!value)
        return Fail(QStringLiteral("%1 — не число (десятичный разделитель %2)")
                        .arg(Quoted(valueText), Quoted(a.Format.Sep.Decimal)));
    const UnitLookup sources = FindUnit(a.Positional[1]);
    if (sources.Result == UnitLookup::Unknown || (a.Positional.size() == 2 && sources.Result != UnitLookup::Found))
        return Fail(Problem(a.Positional[1], sources));
    std::optional<Unit> source, target;
    int category = -1;
    if (a.Positional.size() == 2) {
        source = sources.Units.front();
        category = source->Places.front().Category;
    } else {
        const UnitLookup targets = FindUnit(a.Positional[2]);
        if (targets.Result == UnitLookup::Unknown)
            return Fail(Problem(a.Positional[2], targets));
        // A name of several units is settled when only one of them shares a page with the other unit.
        int pairs = 0;
        for (const Unit &s : sources.Units) {
            for (const Unit &t : targets.Units) {
                if (CommonCategory(s, t) >= 0) {
                    ++pairs;
                    source = s;
                    target = t;
                }
            }
        }
        if (pairs > 1 ||
            (pairs == 0 && (sources.Result == UnitLookup::Ambiguous || targets.Result == UnitLookup::Ambiguous)))
            return Fail(sources.Result == UnitLookup::Ambiguous ? Problem(a.Positional[1], sources)
                                                                : Problem(a.Positional[2], targets));
        if (pairs == 0)
            return Fail(QStringLiteral("%1 и %2 не переводятся друг в друга: они в разных категориях")
                            .arg(Quoted(a.Positional[1]), Quoted(a.Positional[2])));
        category = CommonCategory(*source, *target);
    }
    const int sourceRow = source->RowOn(category);

    std::vector<ResultCell> cells;
    TemperatureState temperature;
    try {
        if (target && category != TemperatureCategory) {
            // One row of a linear page, computed as the page computes each of its rows.
            const auto table = CategoryTable(category);
            const int row = target->RowOn(category);
            cells.resize(table.size());
            cells[size_t(row)] = FormatResult(
                RowValue(table[size_t(row)], ToBaseUnit(table[size_t(sourceRow)].Value, *value)), a.Format);
        } else {
            RecomputeCategory(category, sourceRow, *value, a.Format, temperature, cells);
        }
    } catch (const KovrError &) {
        // The list shows every row as overflowed when the input leaves the range.
        cells.assign(size_t(RowCount(category)), ResultCell{QString::fromUtf16(OverflowText), true});
    }
    // A single result is printed without its name: no layout unless asked for JSON.
    const auto rows = target && !a.Json ? std::vector<LaidOutRow>(cells.size()) : LayoutPage(category, TerminalWidth);
    std::vector<int> shown;
    if (target)
        shown.push_back(target->RowOn(category));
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
        if (target)
            out.Out += cell.Text + u'\n';
        else
            out.Out += PadToWidth(rows[size_t(r)].Caption, width + 2, TerminalWidth) + cell.Text + u'\n';
        QJsonObject o{{QStringLiteral("row"), r},
                      {QStringLiteral("name"), UnitDisplayName(category, r)},
                      {QStringLiteral("caption"), rows[size_t(r)].Caption},
                      {QStringLiteral("result"), cell.Text},
                      {QStringLiteral("overflow"), cell.Overflow}};
        // The shown text read back as a number, for scripts.
        const auto number =
            cell.Overflow ? std::nullopt
                          : ReadNumberText(QString(cell.Text).remove(a.Format.Sep.Thousands), a.Format.Sep.Decimal);
        o.insert(QStringLiteral("value"), number ? QJsonValue(*number) : QJsonValue());
        results.append(o);
    }
    if (out.Exit == 3)
        out.Err = QStringLiteral("%1: переполнение\n").arg(QLatin1StringView(ProgramName));
    if (a.Json) {
        QJsonObject o{
            {QStringLiteral("input"), valueText},
            {QStringLiteral("category"), CategoryJson(category)},
            {QStringLiteral("source"), QJsonObject{{QStringLiteral("row"), sourceRow},
                                                   {QStringLiteral("name"), UnitDisplayName(category, sourceRow)}}},
            {QStringLiteral("results"), results}};
        out.Out = Json(o);
    }
    return out;
}

} // namespace

CliOutput RunConvertCli(const QStringList &args, const CliSetting &setting)
{
    Arguments a;
    a.Format.Sep = setting.Sep;
    if (const auto error = Parse(args, a))
        return Fail(*error);
    if (a.Help) {
        CliOutput out;
        out.Out = QString::fromUtf8(setting.Russian ? HelpRu : HelpEn);
        return out;
    }
    return a.List ? List(a) : Convert(a);
}

} // namespace kovr
