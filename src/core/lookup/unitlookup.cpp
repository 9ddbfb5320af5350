#include "core/lookup/unitlookup.h"

#include "core/catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

namespace kovr {

namespace {

// Lower case with "ё" as "е"; Latin and Cyrillic directly, since the
// command-line converter folds names at every start.
char16_t Lower(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? char16_t(c + 0x20) : char16_t(c);
    if (c == U'Ё' || c == U'ё')
        return u'е';
    if (c >= 0x410 && c <= 0x42F) // А-Я
        return char16_t(c + 0x20);
    if (c >= 0x430 && c <= 0x45F)
        return char16_t(c);
    const char32_t lower = QChar::toLower(c);
    return lower <= 0xFFFF ? char16_t(lower) : u'\uFFFD';
}

bool IsBlank(char32_t c)
{
    if (c < 0x80)
        return c == U' ' || (c >= U'\t' && c <= U'\r');
    return !(c >= 0x400 && c < 0x500) && QChar::isSpace(c); // Cyrillic letters are never blanks
}

// Calls take(c) for each character of the folded form of a text: lower case,
// "ё" as "е", "*" (when asked) and runs of blanks as one blank, no blanks at
// the ends, the code units [skipFrom, skipTo) left out. take returns false to stop.
template <typename Text, typename Take>
void Folded(const Text &text, bool starIsBlank, size_t skipFrom, size_t skipTo, Take &&take)
{
    bool blank = false, any = false;
    size_t i = 0;
    while (i < size_t(text.size())) {
        const size_t at = i;
        char32_t c;
        if constexpr (std::is_same_v<Text, std::string_view>) {
            // Stored names are valid UTF-8.
            const auto b = static_cast<unsigned char>(text[i++]);
            if (b < 0x80) {
                c = b;
            } else {
                const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
                c = b & (0x3F >> extra);
                for (int k = 0; k < extra && i < text.size(); ++k)
                    c = c << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
            }
        } else {
            c = text[i++].unicode();
        }
        if (at >= skipFrom && at < skipTo)
            continue;
        if (IsBlank(c) || (starIsBlank && c == U'*')) {
            blank = any;
            continue;
        }
        if (blank && !take(u' '))
            return;
        blank = false;
        any = true;
        if (!take(Lower(c)))
            return;
    }
}

constexpr size_t None = size_t(-1);

template <typename Text> QString Fold(const Text &text, bool starIsBlank, size_t skipFrom = None, size_t skipTo = None)
{
    QString out;
    out.reserve(qsizetype(text.size()));
    Folded(text, starIsBlank, skipFrom, skipTo, [&](char16_t c) {
        out += QChar(c);
        return true;
    });
    return out;
}

enum class Match { Whole, Beginning };

// Whether the folded name equals, or begins with, an already folded text.
bool FoldedMatches(std::string_view name, size_t skipFrom, size_t skipTo, const QString &folded, Match how)
{
    qsizetype n = 0;
    bool same = true;
    Folded(name, true, skipFrom, skipTo, [&](char16_t c) {
        if (n == folded.size()) {
            same = how == Match::Beginning;
            return false;
        }
        same = folded[n++] == QChar(c);
        return same;
    });
    return same && n == folded.size();
}

// Country marks are part of a name, not a symbol.
bool IsCountryMark(std::string_view inner)
{
    return inner == "UK" || inner == "US" || inner == "RU" || inner == "ES";
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The first bracketed text of a name that is a symbol: where its brackets
// stand and what they hold.
struct Symbol {
    size_t From = None, To = None;
    std::string_view Text;
};

Symbol FindSymbol(std::string_view name)
{
    size_t from = 0;
    while (true) {
        const size_t open = name.find('[', from);
        if (open == std::string_view::npos)
            return {};
        const size_t close = name.find(']', open);
        if (close == std::string_view::npos)
            return {};
        const std::string_view inner = Trimmed(name.substr(open + 1, close - open - 1));
        if (!inner.empty() && !IsCountryMark(inner))
            return {open, close + 1, inner};
        from = close + 1;
    }
}

QString YoAsYe(QString s)
{
    return s.replace(u'ё', u'е').replace(u'Ё', u'Е');
}

QString SymbolAsWritten(std::string_view symbol)
{
    return YoAsYe(QString::fromUtf8(symbol.data(), qsizetype(symbol.size())));
}

// Pages that measure the same quantity, and the size of each page's base
// unit in the first page's: a unit may stand on several of them. The
// typographic page counts in millimetres.
struct Family {
    Category Id; // the page whose base unit the family's values are in
    double Scale;
};

Family FamilyOf(Category category)
{
    switch (category) {
    case Category::SizeA:
    case Category::SizeB:
    case Category::SizeD:
    case Category::SizeC:
        return {Category::Size, 1};
    case Category::Graph:
        return {Category::Size, 0.001};
    case Category::Mass0:
    case Category::MassA:
        return {Category::Mass, 1};
    default:
        return {category, 1};
    }
}

// The row's value in its family's base unit; 0 on the temperature page.
double ValueOf(Place p)
{
    const auto table = CategoryTable(p.Category);
    return table.empty() ? 0 : table[size_t(p.Row)].Value * FamilyOf(p.Category).Scale;
}

// Equal up to the rounding of a scaled or printed factor.
bool SameValue(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Rows of one page family with the same value are one unit when they share
// their name or their symbol ("Тонна [т]" on two pages).
Unit UnitOf(Place start)
{
    struct Member {
        Place At;
        QString Full, Symbol;
    };
    auto member = [](Place p) {
        const std::string_view name = RowNameUtf8(p.Category, p.Row);
        const Symbol symbol = FindSymbol(name);
        return Member{p, Fold(name, true), symbol.From == None ? QString() : SymbolAsWritten(symbol.Text)};
    };
    std::vector<Member> members{member(start)};
    std::vector<Member> others;
    const double value = ValueOf(start);
    for (const Category c : AllCategories) {
        if (FamilyOf(c).Id != FamilyOf(start.Category).Id)
            continue;
        for (int r = 0; r < RowCount(c); ++r) {
            const Place p{c, r};
            if (p != start && SameValue(ValueOf(p), value))
                others.push_back(member(p));
        }
    }
    for (size_t k = 0; k < members.size(); ++k) {
        for (auto it = others.begin(); it != others.end();) {
            const Member &m = members[k];
            if (it->Full == m.Full || (!it->Symbol.isEmpty() && it->Symbol == m.Symbol)) {
                members.push_back(std::move(*it));
                it = others.erase(it);
            } else {
                ++it;
            }
        }
    }
    Unit unit;
    for (const Member &m : members)
        unit.Places.push_back(m.At);
    std::sort(unit.Places.begin(), unit.Places.end(),
              [](Place a, Place b) { return a.Category != b.Category ? a.Category < b.Category : a.Row < b.Row; });
    return unit;
}

// The units of the rows, in page order; rows of one unit count once.
std::vector<Unit> UnitsAt(std::vector<Place> places)
{
    std::sort(places.begin(), places.end(),
              [](Place a, Place b) { return a.Category != b.Category ? a.Category < b.Category : a.Row < b.Row; });
    std::vector<Unit> found;
    for (const Place &p : places) {
        const bool known = std::any_of(found.begin(), found.end(), [&](const Unit &u) {
            return std::find(u.Places.begin(), u.Places.end(), p) != u.Places.end();
        });
        if (!known)
            found.push_back(UnitOf(p));
    }
    return found;
}

// Every row's stored name and symbol, found once for the several passes of a
// lookup, in page order.
struct StoredRow {
    Place At;
    std::string_view Name;
    Symbol Sym;
};

const std::vector<StoredRow> &StoredRows()
{
    static const std::vector<StoredRow> rows = [] {
        std::vector<StoredRow> all;
        all.reserve(2100);
        for (const Category c : AllCategories) {
            for (int r = 0; r < RowCount(c); ++r) {
                const std::string_view name = RowNameUtf8(c, r);
                all.push_back({{c, r}, name, name.find('[') == std::string_view::npos ? Symbol() : FindSymbol(name)});
            }
        }
        return all;
    }();
    return rows;
}

// The rows whose stored name (and its symbol) passes the test.
template <typename Test> std::vector<Place> RowsWhere(const Test &test)
{
    std::vector<Place> rows;
    for (const StoredRow &row : StoredRows())
        if (test(row.Name, row.Sym))
            rows.push_back(row.At);
    return rows;
}

// The rows one of whose Latin names in the list passes the test.
template <typename Test> std::vector<Place> LatinRowsWhere(const std::vector<LatinName> &names, const Test &test)
{
    std::vector<Place> rows;
    for (const LatinName &n : names)
        if (test(n))
            rows.push_back(n.At);
    return rows;
}

// Whether a transliterated name whose folded form starts with this character
// can have a key starting with k: a cheap test that spares transliterating
// every name for each lookup. Never false for a name that matches.
bool MayStartKey(char16_t first, QChar k)
{
    if (first < u'а' || first > u'я')
        return true; // Latin, digits, marks: rare, always looked at
    switch (first) {
    case u'т':
        return k == u't' || k == u'c'; // "ts"
    case u'й':
    case u'ы':
        return k == u'y' || k == u'e'; // "yo", "ye"
    case u'и':
        return k == u'i' || k == u'y'; // "iy", "ii"
    case u'ъ':
    case u'ь':
        return true;
    default: {
        const QString key = LatinKey(Transliterate(QStringView(&first, 1)));
        return !key.isEmpty() && key.front() == k;
    }
    }
}

// Rows whose transliterated name (whole or without its symbol) has the key,
// or begins with it.
std::vector<Place> RowsWithLatinKey(const QString &key, Match how)
{
    std::array<bool, 32> may{};
    for (int i = 0; i < 32; ++i)
        may[size_t(i)] = MayStartKey(char16_t(u'а' + i), key.front());
    std::vector<Place> rows;
    for (const StoredRow &row : StoredRows()) {
        char16_t first = 0;
        Folded(row.Name, true, None, None, [&first](char16_t ch) { return first = ch, false; });
        if (first >= u'а' && first <= u'я' ? !may[size_t(first - u'а')] : !MayStartKey(first, key.front()))
            continue;
        const FoldedRowName name = FoldRowName(row.At.Category, row.At.Row);
        for (const QString *form : {&name.Full, &name.Bare}) {
            if (form->isEmpty())
                continue;
            const QString k = LatinKey(Transliterate(*form));
            if (how == Match::Whole ? k == key : k.startsWith(key)) {
                rows.push_back(row.At);
                break;
            }
        }
    }
    return rows;
}

// The longest stored name, in characters: no folded name is longer (folding
// only merges blanks). Counted in the UTF-8 text, cheap for every lookup.
qsizetype LongestStoredName()
{
    static const qsizetype longest = [] {
        qsizetype most = 0;
        for (const Category c : AllCategories) {
            qsizetype n = 0;
            for (int r = 0; r < RowCount(c); ++r, n = 0) {
                for (const char b : RowNameUtf8(c, r))
                    n += (uchar(b) & 0xC0) != 0x80;
                most = std::max(most, n);
            }
        }
        return most;
    }();
    return longest;
}

qsizetype LongestLatinName()
{
    static const qsizetype longest = [] {
        qsizetype most = 0;
        for (const auto *list : {&AllLatinWords(), &EnglishLatinNames()})
            for (const LatinName &n : *list)
                most = std::max(most, n.Text.size());
        return most;
    }();
    return longest;
}

int Distance(QStringView a, QStringView b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row.back();
}

// The distance of a typed text to a name, a longer name also compared, word
// by word, by its part as long as the text.
int NameDistance(const QString &folded, QStringView name)
{
    int best = Distance(folded, name);
    qsizetype at = 0;
    while (true) {
        best = std::min(best, Distance(folded, name.mid(at).left(folded.size())) + 1);
        at = name.indexOf(u' ', at);
        if (at < 0)
            break;
        ++at;
    }
    return best;
}

struct Near {
    int Distance;
    QString Name;
};

QStringList Closest(std::vector<Near> &near, int count)
{
    std::stable_sort(near.begin(), near.end(), [](const Near &a, const Near &b) { return a.Distance < b.Distance; });
    QStringList names;
    for (size_t i = 0; i < near.size() && names.size() < count; ++i)
        if (!names.contains(near[i].Name))
            names << near[i].Name;
    return names;
}

QStringList Nearest(const QString &folded, int count)
{
    std::vector<Near> near;
    QStringList seen;
    for (const Category c : AllCategories) {
        for (int r = 0; r < RowCount(c); ++r) {
            const QString display = UnitDisplayName(c, r);
            if (seen.contains(display))
                continue;
            seen << display;
            const std::string_view stored = RowNameUtf8(c, r);
            const Symbol symbol = FindSymbol(stored);
            near.push_back({NameDistance(folded, Fold(stored, true, symbol.From, symbol.To)), display});
        }
    }
    return Closest(near, count);
}

// For a Latin text: the nearest Latin names, each with the unit's own name.
QStringList NearestLatin(const QString &folded, int count)
{
    std::vector<Near> near;
    for (const LatinName &n : AllLatinWords())
        near.push_back({NameDistance(folded, n.Text), n.Text});
    QStringList names = Closest(near, count);
    for (QString &name : names) {
        for (const LatinName &n : AllLatinWords()) {
            if (!n.CaseSensitive && n.Text == name) {
                name += QStringLiteral(" (%1)").arg(UnitDisplayName(n.At.Category, n.At.Row));
                break;
            }
        }
    }
    return names;
}

} // namespace

QString FoldName(QStringView text)
{
    return Fold(text, false);
}

QString UnitDisplayName(Category category, int row)
{
    return RowName(category, row).replace(u'*', u' ').simplified();
}

FoldedRowName FoldRowName(Category category, int row)
{
    const std::string_view stored = RowNameUtf8(category, row);
    const Symbol symbol = FindSymbol(stored);
    FoldedRowName name;
    name.Full = Fold(stored, true);
    if (symbol.From != None) {
        name.Bare = Fold(stored, true, symbol.From, symbol.To);
        name.Symbol = SymbolAsWritten(symbol.Text);
    }
    return name;
}

bool RowNameIs(Category category, int row, const QString &folded)
{
    const std::string_view name = RowNameUtf8(category, row);
    if (FoldedMatches(name, None, None, folded, Match::Whole))
        return true;
    const Symbol s = FindSymbol(name);
    return s.From != None && FoldedMatches(name, s.From, s.To, folded, Match::Whole);
}

QString CategoryTitle(Category category)
{
    if (!IsCategory(category))
        return {};
    const QString caption = QString::fromUtf8(Caption(category));
    const qsizetype star = caption.indexOf(u'*');
    if (star >= 0)
        return caption.left(star).trimmed() + QStringLiteral(" — ") + caption.mid(star + 1).trimmed();
    return QString(caption).remove(u'^').simplified();
}

int Unit::RowOn(Category category) const
{
    for (const Place &p : Places)
        if (p.Category == category)
            return p.Row;
    return -1;
}

namespace {

// A typed text prepared once for the lookup's steps.
struct Query {
    bool SymbolOnly = false, Latin = false;
    QString Folded, Written, Metric, Key;
    QStringList Respelled;
};

// The steps of a lookup, in order: those before FirstBeginningStep compare a
// whole name, a symbol or a Latin name; the rest a beginning.
constexpr int StepCount = 9;
constexpr int FirstBeginningStep = 7;

// The text prepared, or the status that ends the lookup before any step.
std::variant<Query, UnitLookup::Status> Prepare(QStringView query)
{
    Query q;
    QStringView text = query.trimmed();
    q.SymbolOnly = text.size() > 2 && text.startsWith(u'[') && text.endsWith(u']');
    if (q.SymbolOnly)
        text = text.mid(1, text.size() - 2).trimmed();
    q.Folded = FoldName(text);
    if (q.Folded.isEmpty())
        return UnitLookup::Unknown;
    q.Latin = !HasCyrillic(q.Folded);
    // Checked before anything is compared: a long text would take long to rank.
    // A text of no more characters than a quarter of the longest name's UTF-8
    // bytes is surely short enough, without counting them.
    static const size_t longestBytes = [] {
        size_t most = 0;
        for (const StoredRow &row : StoredRows())
            most = std::max(most, row.Name.size());
        return most;
    }();
    if (size_t(q.Folded.size()) > longestBytes / 4 && q.Folded.size() > LongestStoredName() &&
        (!q.Latin || q.Folded.size() > LongestLatinName()))
        return UnitLookup::TooLong;
    q.Written = YoAsYe(text.toString());
    // "kilometre" and "kilometer" are read as "километр".
    q.Metric = q.Latin ? RussianOfEnglishMetric(q.Folded) : QString();
    // The text with its variant spellings written as the catalogue spells them.
    for (const SpellingVariant &v : SpellingVariants())
        if (q.Folded.contains(QStringView(v.Variant)))
            q.Respelled << QString(q.Folded).replace(QString::fromUtf16(v.Variant), QString::fromUtf16(v.Catalogue));
    q.Key = q.Latin ? LatinKey(q.Folded) : QString();
    return q;
}

// The rows one step of the lookup finds.
std::vector<Place> StepRows(const Query &q, int step)
{
    // The name's symbol is the typed text as written, or in any case (already folded).
    auto symbolIs = [](const Symbol &s, const QString &typed, bool anyCase) {
        if (s.From == None)
            return false;
        return anyCase ? FoldedMatches(s.Text, None, None, typed, Match::Whole) : SymbolAsWritten(s.Text) == typed;
    };
    auto nameIs = [](std::string_view name, const Symbol &s, const QString &typed, Match how) {
        if (FoldedMatches(name, None, None, typed, how))
            return true;
        return s.From != None && FoldedMatches(name, s.From, s.To, typed, how);
    };
    auto anyNameIs = [&](const QStringList &typed, Match how) {
        std::vector<Place> rows;
        for (const QString &t : typed) {
            const auto more =
                RowsWhere([&](std::string_view name, const Symbol &s) { return nameIs(name, s, t, how); });
            rows.insert(rows.end(), more.begin(), more.end());
        }
        return rows;
    };
    auto append = [](std::vector<Place> &rows, const std::vector<Place> &more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    const bool names = !q.SymbolOnly;
    const bool latinNames = q.Latin && !q.SymbolOnly && !q.Key.isEmpty();
    std::vector<Place> rows;
    switch (step) {
    case 0: // the whole name
        if (names)
            rows = anyNameIs({q.Folded}, Match::Whole);
        break;
    case 1: // the whole name in a variant spelling
        if (names && !q.Respelled.isEmpty())
            rows = anyNameIs(q.Respelled, Match::Whole);
        break;
    case 2: // an English name or abbreviation
        if (q.Latin && names) {
            rows = EnglishRowsWhere([&](QStringView form, bool exact) {
                return exact ? form == q.Written : form.compare(q.Folded, Qt::CaseInsensitive) == 0;
            });
            if (!q.Metric.isEmpty())
                append(rows, anyNameIs({q.Metric}, Match::Whole));
        }
        break;
    case 3: // the symbol as written
        rows = RowsWhere([&](std::string_view, const Symbol &s) { return symbolIs(s, q.Written, false); });
        if (q.Latin)
            for (const QString &cyrillic : CyrillicSymbols(q.Written))
                append(rows,
                       RowsWhere([&](std::string_view, const Symbol &s) { return symbolIs(s, cyrillic, false); }));
        break;
    case 4: // the symbol in any case
        rows = RowsWhere([&](std::string_view, const Symbol &s) { return symbolIs(s, q.Folded, true); });
        if (q.Latin) {
            for (const QString &cyrillic : CyrillicSymbols(q.Folded, false)) {
                const QString lower = FoldName(cyrillic);
                append(rows, RowsWhere([&](std::string_view, const Symbol &s) { return symbolIs(s, lower, true); }));
            }
            append(rows, EnglishRowsWhere([&](QStringView form, bool exact) {
                       return exact && form.compare(q.Folded, Qt::CaseInsensitive) == 0;
                   }));
        }
        break;
    case 5: // the whole name transliterated
        if (latinNames)
            rows = RowsWithLatinKey(q.Key, Match::Whole);
        break;
    case 6: // a Latin word in brackets
        if (latinNames)
            rows = LatinRowsWhere(LatinBracketedNames(), [&](const LatinName &n) { return n.Key == q.Key; });
        break;
    case 7: // a beginning of the name
        if (names)
            rows = anyNameIs(QStringList{q.Folded} + q.Respelled, Match::Beginning);
        break;
    case 8: // a beginning of a Latin name
        if (latinNames) {
            rows = RowsWithLatinKey(q.Key, Match::Beginning);
            for (const auto *list : {&LatinBracketedNames(), &EnglishLatinNames()})
                append(rows, LatinRowsWhere(*list, [&](const LatinName &n) {
                           return !n.CaseSensitive && !n.Key.isEmpty() && n.Key.startsWith(q.Key);
                       }));
        }
        break;
    }
    return rows;
}

} // namespace

UnitLookup FindUnit(QStringView query)
{
    UnitLookup out;
    const auto prepared = Prepare(query);
    if (const auto *status = std::get_if<UnitLookup::Status>(&prepared)) {
        out.Result = *status;
        return out;
    }
    const Query &q = std::get<Query>(prepared);
    std::vector<Unit> found;
    for (int step = 0; step < StepCount && found.empty(); ++step)
        found = UnitsAt(StepRows(q, step));
    if (found.empty()) {
        out.Suggestions = q.Latin ? NearestLatin(q.Folded, 5) : Nearest(q.Folded, 5);
        return out;
    }
    out.Result = found.size() == 1 ? UnitLookup::Found : UnitLookup::Ambiguous;
    out.Units = std::move(found);
    return out;
}

std::vector<NameReading> FindReadings(QStringView query)
{
    std::vector<NameReading> readings;
    const auto prepared = Prepare(query);
    if (!std::holds_alternative<Query>(prepared))
        return readings;
    const Query &q = std::get<Query>(prepared);
    std::vector<Category> families; // those an earlier step found units in
    for (int step = 0; step < StepCount; ++step) {
        std::vector<Category> more;
        for (Unit &unit : UnitsAt(StepRows(q, step))) {
            const Category family = FamilyOf(unit.Places.front().Category).Id;
            if (std::find(families.begin(), families.end(), family) != families.end())
                continue;
            more.push_back(family);
            readings.push_back({std::move(unit), step < FirstBeginningStep});
        }
        families.insert(families.end(), more.begin(), more.end());
    }
    return readings;
}

qsizetype NameLengthBound()
{
    // A transliteration is at most four letters a letter ("щ" shch); English names are short.
    return 4 * LongestStoredName();
}

std::optional<Category> CommonCategory(const Unit &a, const Unit &b)
{
    for (const Place &p : a.Places)
        if (b.RowOn(p.Category) >= 0)
            return p.Category;
    return std::nullopt;
}

std::optional<Category> FindCategory(QStringView text)
{
    const QString t = text.trimmed().toString();
    bool number = false;
    const int index = t.toInt(&number);
    if (number)
        return index >= 0 && index < CategoryCount ? std::optional(Category(index)) : std::nullopt;
    for (const Category c : AllCategories)
        if (t.compare(QLatin1StringView(CategoryInfoOf(c).Key), Qt::CaseInsensitive) == 0)
            return c;
    const QString folded = FoldName(t);
    if (folded.isEmpty())
        return std::nullopt;
    auto forms = [](Category c) {
        const QString caption = QString::fromUtf8(Caption(c));
        QStringList f{FoldName(CategoryTitle(c)), FoldName(QString(caption).remove(u'*').remove(u'^'))};
        if (const qsizetype star = caption.indexOf(u'*'); star >= 0)
            f << FoldName(caption.mid(star + 1)); // a sub-list by its own name ("Дюйм")
        return f;
    };
    for (const Category c : AllCategories)
        if (forms(c).contains(folded))
            return c;
    std::optional<Category> match;
    for (const Category c : AllCategories) {
        const QStringList f = forms(c);
        if (std::any_of(f.begin(), f.end(), [&](const QString &s) { return s.startsWith(folded); })) {
            if (match)
                return std::nullopt;
            match = c;
        }
    }
    return match;
}

} // namespace kovr
