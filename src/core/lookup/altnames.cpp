/*
 * Gives the catalogue's rows Latin-letter names for searching: English names and abbreviations
 * from a fixed table, a transliteration of every row name, and the Latin words held in a name's
 * round brackets. Each English entry is tied to its row on first need, by folded Russian name and
 * factor, and the result is cached; entries that match no row are kept as unresolved instead.
 * LatinKey reduces Latin spellings to one key so that variant transliterations meet.
 * CyrillicSymbols and RussianOfEnglishMetric read Latin SI symbols and metric names as the
 * catalogue's Cyrillic ones. The built lists live in function statics made on first call.
 */
#include "core/lookup/altnames.h"

#include "core/catalogue/catalogue.h"
#include "core/lookup/unitlookup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>

namespace kovr {

namespace {

// а-я in order; ё handled apart (folded names hold none).
const char *const LatinOfCyrillic[32] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                         "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "kh",
                                         "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};

// Pairs of spellings, handed out in this order by SpellingVariants.
const SpellingVariant Variants[] = {
    {u"квинкунс", u"квинкункс"},
    {u"септунс", u"септункс"},
    {u"деунс", u"деункс"},
    // the attosecond's international symbol, for the search (the converter
    // reads Latin SI symbols itself)
    {u"[ас]", u"[as]"},
};

// English names and abbreviations, "|" between the forms; a form that starts
// with "=" counts only as written. Each stands for the row of its page with
// that folded name (whole, or without its symbol; the first of the names "|"
// separates that the page holds) and that size, which the tests hold the
// table to. US customary where the US and imperial measures
// differ (gal, qt, pt, cup, fl oz, bu), as in most English-language tools;
// the imperial ones have their own names.
struct EnglishEntry {
    // A leading '=' marks a form matched as written; AnyForm strips it before handing the form on.
    const char16_t *Forms;
    kovr::Category Category;
    // Several folded row names may stand here with '|' between them; they are tried in order and
    // the first row found wins, as for the kelvin entry.
    const char16_t *Russian;
    double Value; // the row's factor; 0 on the temperature page
};

// An entry whose row EnglishRow cannot find adds no names; its forms are reported by
// UnresolvedEnglishNames instead.
const EnglishEntry EnglishNames[] = {
    // length
    {u"in|inch|inches|\"", Category::Size, u"дюйм международный", 0.0254},
    {u"ft|foot|feet|'", Category::Size, u"фут международный", 0.3048},
    {u"yd|yard|yards", Category::Size, u"ярд международный", 0.9144},
    {u"mi|mile|miles|statute mile", Category::Size, u"миля статутная", 1609.344},
    {u"nmi|nautical mile|=NM", Category::Size, u"морская миля международная", 1852},
    {u"fathom|ftm", Category::Size, u"фатом (морская сажень)", 1.8288},
    {u"furlong|fur", Category::Size, u"фурлонг международный", 201.168},
    {u"chain|ch", Category::Size, u"цепь гюнтера", 20.1168},
    {u"rod|pole|perch", Category::Size, u"род (поль, перч)", 5.0292},
    {u"league", Category::Size, u"лига сухопутная", 4828.032},
    {u"hand", Category::Size, u"хэнд (4 дюйма)", 0.1016},
    {u"mil", Category::Size, u"мил (1/1000 дюйма)", 2.54e-5},
    {u"angstrom|ångström|=Å", Category::Size, u"ангстрем", 1e-10},
    {u"micron|=µ|=μ", Category::Size, u"микрометр [мкм] или микрон", 1e-6},
    {u"au|astronomical unit", Category::Size, u"астрономическая единица [а.е.]", 149597870700.0},
    {u"ly|light year|light-year|lightyear", Category::Size, u"световой год [св.г.]", 9460730472580800.0},
    {u"parsec", Category::Size, u"парсек [пк]", 3.0856775814913673e16},
    {u"cable", Category::Size, u"кабельтов международный", 185.2},
    {u"verst|versta", Category::Size, u"верста", 1066.8},
    // mass
    {u"kilo|kilogramme", Category::Mass, u"килограмм [кг]", 1},
    {u"tonne|metric ton", Category::Mass, u"тонна [т] (метрическая)", 1000},
    {u"lb|lbs|pound|pounds|#", Category::Mass, u"фунт авердюпуа", 0.45359237},
    {u"oz|ounce|ounces", Category::Mass, u"унция авердюпуа", 0.028349523125},
    {u"ozt|troy ounce", Category::Mass, u"унция тройская", 0.0311034768},
    {u"lbt|troy pound", Category::Mass, u"фунт тройский", 0.3732417216},
    {u"st|stone", Category::Mass, u"стоун", 6.35029318},
    {u"gr|grain", Category::Mass, u"гран", 6.479891e-05},
    {u"dr|dram|drachm", Category::Mass, u"драхма авердюпуа", 0.0017718451953125},
    {u"dwt|pennyweight", Category::Mass, u"пеннивейт", 0.00155517384},
    {u"ct|carat", Category::Mass, u"карат [кар] (метрический)", 0.0002},
    {u"short ton|ton", Category::Mass, u"тонна короткая [us]", 907.18474},
    {u"long ton", Category::Mass, u"тонна длинная [uk]", 1016.0469088},
    {u"quintal", Category::Mass, u"центнер [ц] (метрический)", 100},
    // volume
    {u"=L", Category::Bulk, u"литр [л]", 1},
    {u"gal|gallon|gallons|US gallon", Category::Bulk, u"галлон американский", 3.785411784},
    {u"imperial gallon|impgal|ukgal|UK gallon", Category::Bulk, u"галлон британский", 4.54609},
    {u"qt|quart", Category::Bulk, u"кварта американская жидкая", 0.946352946},
    {u"pt|pint", Category::Bulk, u"пинта американская жидкая", 0.473176473},
    {u"imperial pint|UK pint", Category::Bulk, u"пинта британская", 0.56826125},
    {u"cup", Category::Bulk, u"чашка американская", 0.2365882365},
    {u"floz|fl oz|fluid ounce", Category::Bulk, u"унция жидкая американская", 0.0295735295625},
    {u"tsp|teaspoon", Category::Bulk, u"ложка чайная (сша)", 0.00492892159375},
    {u"tbsp|tablespoon", Category::Bulk, u"ложка столовая (сша)", 0.01478676478125},
    {u"bbl|barrel|oil barrel", Category::Bulk, u"баррель нефтяной", 158.987294928},
    {u"bu|bushel", Category::Bulk, u"бушель американский", 35.23907016688},
    {u"cc", Category::Bulk, u"сантиметр ^3 [см^3]", 0.001},
    {u"cu in|in3|in^3|in³", Category::Bulk, u"дюйм ^3", 0.016387064},
    {u"cu ft|ft3|ft^3|ft³", Category::Bulk, u"фут ^3", 28.316846592},
    {u"cu yd|yd3|yd^3|yd³", Category::Bulk, u"ярд ^3", 764.554857984},
    // area
    {u"m2|m^2|m²|sq m|square metre|square meter", Category::Area, u"метр ^2", 1},
    {u"km2|km^2|km²|sq km", Category::Area, u"километр ^2", 1e6},
    {u"cm2|cm^2|cm²", Category::Area, u"сантиметр ^2", 1e-4},
    {u"mm2|mm^2|mm²", Category::Area, u"миллиметр ^2", 1e-6},
    {u"dm2|dm^2|dm²", Category::Area, u"дециметр ^2", 0.01},
    {u"are", Category::Area, u"ар [а]", 100},
    {u"hectare", Category::Area, u"гектар [га]", 1e4},
    {u"acre|acres", Category::Area, u"акр (международный)", 4046.8564224},
    {u"sq in|in2|in^2|in²", Category::Area, u"дюйм ^2 (square inch)", 0.00064516},
    {u"sq ft|ft2|ft^2|ft²", Category::Area, u"фут ^2 (square foot)", 0.09290304},
    {u"sq yd|yd2|yd^2|yd²", Category::Area, u"ярд ^2 (square yard)", 0.83612736},
    {u"sq mi|mi2|mi^2|mi²", Category::Area, u"миля ^2 (square mile)", 2589988.110336},
    // time
    {u"sec|second|seconds", Category::Time, u"секунда [с]", 1},
    {u"minute|minutes", Category::Time, u"минута [мин]", 60},
    {u"hr|hour|hours", Category::Time, u"час [ч]", 3600},
    {u"d|day|days", Category::Time, u"сутки, день", 86400},
    {u"wk|week|weeks", Category::Time, u"неделя", 604800},
    {u"fortnight", Category::Time, u"фортнайт (две недели)", 1209600},
    {u"yr|year|years", Category::Time, u"год", 31536000},
    // temperature
    {u"=°C|=℃|=C|degC|celsius", Category::Temp, u"градус цельсия", 0},
    {u"=°F|=℉|=F|degF|fahrenheit", Category::Temp, u"градус фаренгейта", 0},
    {u"=K|kelvin", Category::Temp, u"кельвин|градус кельвина", 0},
    {u"=°R|=°Ra|degR|rankine", Category::Temp, u"градус ранкина", 0},
    {u"=°Ré|=°Re|reaumur|réaumur", Category::Temp, u"градус реомюра", 0},
    {u"=°Rø|romer|rømer", Category::Temp, u"градус ремера", 0},
    {u"=°De|delisle", Category::Temp, u"градус делиля", 0},
    {u"=°N|newton", Category::Temp, u"градус ньютона", 0},
    // speed
    {u"kph|kmh|kmph", Category::Speed, u"километр в час [км/ч]", 1 / 3.6},
    {u"kn|kt|knot|knots", Category::Speed, u"узел международный [уз]", 1852.0 / 3600},
    {u"ft/s", Category::Speed, u"фут в секунду [fps]", 0.3048},
    {u"mi/h", Category::Speed, u"миля в час [mph]", 0.44704},
    {u"mach", Category::Speed, u"мах (у земли, 15 °c)", 340.294},
    // angle
    {u"deg|degree|degrees|=°", Category::Angle, u"градус", 1},
    {u"rad|radian|radians", Category::Angle, u"радиан", 57.29577951308232},
    {u"grad|gradian", Category::Angle, u"град", 0.9},
    {u"gon", Category::Angle, u"гон", 0.9},
    {u"arcmin|=′", Category::Angle, u"минута", 1.0 / 60},
    {u"arcsec|=″", Category::Angle, u"секунда", 1.0 / 3600},
    {u"rev|turn|revolution", Category::Angle, u"оборот", 360},
    // computer data
    {u"bit|bits", Category::Comp, u"бит", 0.125},
    {u"=B|byte|bytes", Category::Comp, u"байт", 1},
    {u"=KiB|kibibyte", Category::Comp, u"килобайт 1024^01", 1024},
    {u"=kB|=KB|kilobyte", Category::Comp, u"килобайт 10^03", 1e3},
    {u"=MiB|mebibyte", Category::Comp, u"мегабайт 1024^02", 1048576},
    {u"=MB|megabyte", Category::Comp, u"мегабайт 10^06", 1e6},
    {u"=GiB|gibibyte", Category::Comp, u"гигабайт 1024^03", 1073741824},
    {u"=GB|gigabyte", Category::Comp, u"гигабайт 10^09", 1e9},
    {u"=TiB|tebibyte", Category::Comp, u"терабайт 1024^04", 1099511627776},
    {u"=TB|terabyte", Category::Comp, u"терабайт 10^12", 1e12},
    // sound level
    {u"bel", Category::Sound, u"бел [б]", 1},
    {u"=dB|decibel", Category::Sound, u"децибел [дб]", 0.1},
    {u"=Np|neper", Category::Sound, u"непер [нп]", 0.8685889638043},
    // counts
    {u"sheet|sheets", Category::Paper, u"лист", 1},
    {u"quire", Category::Paper, u"десть", 24},
    {u"ream", Category::Paper, u"стопа", 480},
    {u"pcs|piece|pieces", Category::Piece, u"штука", 1},
    {u"doz|dozen", Category::Piece, u"дюжина", 12},
    {u"baker's dozen", Category::Piece, u"дюжина «чертова»", 13},
    {u"gross", Category::Piece, u"гросс", 144},
    {u"great gross", Category::Piece, u"гросс большой", 1728},
    // typography
    {u"point|DTP point", Category::Graph, u"пункт adobe", 0.3528},
};

// The Unicode Cyrillic block, U+0400 to U+04FF.
bool IsCyrillic(QChar c)
{
    return c.unicode() >= 0x400 && c.unicode() <= 0x4FF;
}

// ASCII letters, plus any letter from U+00C0 to U+024F, where accented Latin letters such as å and
// ø lie; non-letters in that range, like ×, fail isLetter.
bool IsLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c.unicode() >= 0xC0 && c.unicode() <= 0x24F && c.isLetter());
}

// SI symbols in Latin letters read as the catalogue's Cyrillic ones: prefix
// and unit, powers and "per" kept ("µm" мкм, "km/h" км/ч, "dm3" дм^3).
struct SymbolPart {
    const char16_t *Latin;
    const char16_t *Cyrillic;
};
// All prefixes are tried, not just the longest: for "dam" the prefix "d" leaves "am", which is no
// unit, while "da" leaves "m" and gives "дам". The prefix "u" counts as micro only when asciiMicro
// is set.
const SymbolPart SiPrefixes[] = {
    {u"da", u"да"}, {u"µ", u"мк"}, {u"μ", u"мк"}, {u"u", u"мк"}, {u"y", u"и"}, {u"z", u"з"}, {u"a", u"а"}, {u"f", u"ф"},
    {u"p", u"п"},   {u"n", u"н"},  {u"m", u"м"},  {u"c", u"с"},  {u"d", u"д"}, {u"h", u"г"}, {u"k", u"к"}, {u"M", u"М"},
    {u"G", u"Г"},   {u"T", u"Т"},  {u"P", u"П"},  {u"E", u"Э"},  {u"Z", u"З"}, {u"Y", u"И"},
};
// Whole symbols are matched exactly and with case, so "L" and "l" both give "л" while "M" gives
// nothing.
const SymbolPart SiUnits[] = {
    {u"min", u"мин"}, {u"pc", u"пк"}, {u"m", u"м"}, {u"g", u"г"}, {u"l", u"л"},
    {u"L", u"л"},     {u"s", u"с"},   {u"t", u"т"}, {u"a", u"а"}, {u"h", u"ч"},
};

// Empty when the text is not exactly one of the SiUnits symbols.
QString CyrillicUnit(QStringView s)
{
    for (const SymbolPart &u : SiUnits)
        if (s == QStringView(u.Latin))
            return QString::fromUtf16(u.Cyrillic);
    return {};
}

// The unprefixed reading comes first, then one reading for each prefix that leaves a whole unit
// behind; the result is empty when none fits. The size check keeps a prefix from standing for the
// whole text, so "m" reads only as the unit "м", and "mm" gives "мм".
QStringList CyrillicPrefixed(QStringView s, bool asciiMicro)
{
    QStringList out;
    if (const QString whole = CyrillicUnit(s); !whole.isEmpty())
        out << whole;
    for (const SymbolPart &p : SiPrefixes) {
        const QStringView prefix(p.Latin);
        if (!asciiMicro && prefix == u"u")
            continue;
        if (s.size() > prefix.size() && s.startsWith(prefix))
            if (const QString unit = CyrillicUnit(s.mid(prefix.size())); !unit.isEmpty())
                out << QString::fromUtf16(p.Cyrillic) + unit;
    }
    return out;
}

// English names of the metric units: "kilometre" and "kilometer" for "километр".
struct NamePart {
    const char16_t *Russian;
    std::initializer_list<const char16_t *> English;
};
// The empty first entry lets a bare unit name such as "metre" match with no prefix.
const NamePart SiPrefixNames[] = {
    {u"", {u""}},           {u"иокто", {u"yocto"}}, {u"зепто", {u"zepto"}}, {u"атто", {u"atto"}},
    {u"фемто", {u"femto"}}, {u"пико", {u"pico"}},   {u"нано", {u"nano"}},   {u"микро", {u"micro"}},
    {u"милли", {u"milli"}}, {u"санти", {u"centi"}}, {u"деци", {u"deci"}},   {u"дека", {u"deca", u"deka"}},
    {u"гекто", {u"hecto"}}, {u"кило", {u"kilo"}},   {u"мега", {u"mega"}},   {u"гига", {u"giga"}},
    {u"тера", {u"tera"}},   {u"пета", {u"peta"}},   {u"экса", {u"exa"}},    {u"зетта", {u"zetta"}},
    {u"иотта", {u"yotta"}},
};
const NamePart SiUnitNames[] = {
    {u"метр", {u"metre", u"meter"}},
    {u"грамм", {u"gram", u"gramme"}},
    {u"литр", {u"litre", u"liter"}},
    {u"секунда", {u"second"}},
};

// Latin words a name carries in round brackets: "(square rod)", "(li, 1/100 му)".
QStringList BracketedLatin(const QString &folded)
{
    // Each '(' is paired with the next ')' after it, and the inside is split on commas. Trimmed
    // pieces made only of Latin letters, blanks, hyphens and apostrophes are kept: "(li, 1/100
    // му)" gives just "li". A '(' with no ')' after it ends the scan.
    QStringList out;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = folded.indexOf(u'(', from);
        if (open < 0)
            break;
        const qsizetype close = folded.indexOf(u')', open);
        if (close < 0)
            break;
        for (const QString &piece : folded.mid(open + 1, close - open - 1).split(u',')) {
            const QString word = piece.trimmed();
            const bool latin = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
                return IsLatinLetter(c) || c == u' ' || c == u'-' || c == u'\'';
            });
            if (latin)
                out << word;
        }
        from = close + 1;
    }
    return out;
}

bool SameFactor(double a, double b)
{
    // Exact equality first, then a relative tolerance of 1e-9 of the larger magnitude, so 0.3048
    // and 0.30480000000001 count as one factor; two zeros match by the first test.
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

void AddName(std::vector<LatinName> &names, const QString &text, Place at, LatinName::Kind how, bool caseSensitive)
{
    // A case-sensitive form keeps its text as written but is keyed by its folded form; any other
    // form is folded for both.
    const QString folded = caseSensitive ? text : FoldName(text);
    names.push_back({folded, LatinKey(caseSensitive ? FoldName(text) : folded), at, how, caseSensitive});
}

// The resolved English names, and the Forms string of each entry for which no row was found.
struct English {
    std::vector<LatinName> Names;
    QStringList Unresolved;
};

constexpr size_t EnglishCount = std::size(EnglishNames);

// An entry's row, found by comparing folded names as they stream and kept:
// the first Latin lookup of a run pays only for the entries it matches.
int EnglishRow(size_t entry)
{
    // For each entry: -2 means not looked up yet, -1 looked up and not found, anything else the
    // row.
    static std::array<int, EnglishCount> rows = [] {
        std::array<int, EnglishCount> unknown;
        unknown.fill(-2);
        return unknown;
    }();
    int &row = rows[entry];
    if (row == -2) {
        const EnglishEntry &e = EnglishNames[entry];
        const auto table = CategoryTable(e.Category);
        row = -1;
        // Each '|' alternative is tried over the page's rows until one matches by folded name and,
        // when the page has a factor table, by factor too. The factor check tells apart rows of
        // one name but another size.
        for (const QString &russian : QString::fromUtf16(e.Russian).split(u'|'))
            for (int r = 0; r < RowCount(e.Category) && row < 0; ++r)
                if (RowNameIs(e.Category, r, russian) && (table.empty() || SameFactor(table[size_t(r)].Value, e.Value)))
                    row = r;
    }
    return row;
}

// Calls take(form, caseSensitive) for each form of the entry until it returns true.
template <typename Take> bool AnyForm(const EnglishEntry &e, const Take &take)
{
    // The forms are split on '|' without copying. For "=°C|=℃|=C|degC|celsius" it hands on "°C",
    // "℃" and "C" as exact and "degC" and "celsius" as not, stopping at the first form that take
    // accepts.
    QStringView forms(e.Forms);
    while (!forms.isEmpty()) {
        const qsizetype bar = forms.indexOf(u'|');
        QStringView form = bar < 0 ? forms : forms.left(bar);
        forms = bar < 0 ? QStringView() : forms.mid(bar + 1);
        const bool exact = form.startsWith(u'=');
        if (take(exact ? form.mid(1) : form, exact))
            return true;
    }
    return false;
}

English BuildEnglish()
{
    English e;
    for (size_t i = 0; i < EnglishCount; ++i) {
        const EnglishEntry &entry = EnglishNames[i];
        const int row = EnglishRow(i);
        if (row < 0) {
            e.Unresolved << QString::fromUtf16(entry.Forms);
            continue;
        }
        // The callback returns false so that every form is added.
        AnyForm(entry, [&](QStringView form, bool exact) {
            AddName(e.Names, form.toString(), {entry.Category, row}, LatinName::English, exact);
            return false;
        });
    }
    return e;
}

const English &EnglishTable()
{
    // Built once, on the first call.
    static const English built = BuildEnglish();
    return built;
}

std::vector<LatinName> BuildBracketed()
{
    std::vector<LatinName> names;
    for (const Category c : AllCategories) {
        for (int r = 0; r < RowCount(c); ++r) {
            const std::string_view stored = RowNameUtf8(c, r);
            // A cheap test on the stored bytes comes first: a row with no '(', or with no byte
            // that std::isalpha accepts after it, is skipped before its name is folded.
            const size_t open = stored.find('(');
            if (open == std::string_view::npos ||
                std::none_of(stored.begin() + open, stored.end(), [](char ch) { return std::isalpha(uchar(ch)); }))
                continue;
            for (const QString &word : BracketedLatin(FoldRowName(c, r).Full))
                AddName(names, word, {c, r}, LatinName::Bracketed, false);
        }
    }
    return names;
}

std::vector<LatinName> BuildAllWords()
{
    std::vector<LatinName> names;
    // Only case-insensitive English forms join the word list; forms marked with '=' stay out of
    // it.
    for (const LatinName &n : EnglishTable().Names)
        if (!n.CaseSensitive)
            names.push_back(n);
    for (const Category c : AllCategories) {
        for (int r = 0; r < RowCount(c); ++r) {
            const FoldedRowName name = FoldRowName(c, r);
            const QString full = Transliterate(name.Full);
            names.push_back({full, LatinKey(full), {c, r}, LatinName::Transliteration, false});
            // The bare name, when the row has one, is transliterated as a second entry for the
            // same row.
            if (!name.Bare.isEmpty()) {
                const QString bare = Transliterate(name.Bare);
                names.push_back({bare, LatinKey(bare), {c, r}, LatinName::Transliteration, false});
            }
        }
    }
    const auto &bracketed = LatinBracketedNames();
    names.insert(names.end(), bracketed.begin(), bracketed.end());
    return names;
}

} // namespace

// Maps а through я by their offset into LatinOfCyrillic, since those 32 letters are contiguous and
// ё lies outside them; ё becomes "e". Letters mapped to an empty string vanish, and every other
// character passes through unchanged. Example: "метр" gives "metr".
QString Transliterate(QStringView folded)
{
    QString out;
    out.reserve(folded.size() + folded.size() / 4);
    for (const QChar c : folded) {
        const char16_t u = c.unicode();
        if (u >= u'а' && u <= u'я')
            out += QLatin1StringView(LatinOfCyrillic[u - u'а']);
        else if (u == u'ё')
            out += u'e';
        else
            out += c;
    }
    return out;
}

// Different Latin spellings of one Russian name meet at one key. "центнер" transliterates to
// "tsentner", and "ts" then becomes "c", giving "centner", the same key as the English spelling
// "centner".
QString LatinKey(QStringView foldedLatin)
{
    // Apostrophes dropped and "j" read as "y" first, then one pass from the left.
    QString in;
    in.resize(foldedLatin.size());
    QChar *w = in.data();
    for (const QChar c : foldedLatin) {
        // Apostrophes and similar marks go first, so "t's" still closes up into "ts" and is read
        // as one pair.
        if (c != u'\'' && c != u'’' && c != u'ʹ' && c != u'ʼ' && c != u'`')
            *w++ = c == u'j' ? QChar(u'y') : c;
    }
    const qsizetype n = w - in.data();
    const QChar *t = in.constData();
    QString out;
    out.resize(n);
    QChar *o = out.data();
    auto at = [&](qsizetype i, char16_t c) { return i < n && t[i] == c; };
    // The rules are tried in order at each position, longer ones first: "shch", then "shh" or
    // "sch", give "sc"; "kh" gives "h"; "ts", "tz" and "cz" give "c"; "yo" and "ye" give "e";
    // "ii", "iy", "yi" and "yy" give "y". Output is never rescanned.
    for (qsizetype i = 0; i < n;) {
        const char16_t c = t[i].unicode();
        if (c == u's' && at(i + 1, u'h') && at(i + 2, u'c') && at(i + 3, u'h')) { // shch
            *o++ = u's', *o++ = u'c', i += 4;
        } else if (c == u's' && ((at(i + 1, u'h') && at(i + 2, u'h')) || (at(i + 1, u'c') && at(i + 2, u'h')))) {
            *o++ = u's', *o++ = u'c', i += 3; // shh, sch
        } else if (c == u'k' && at(i + 1, u'h')) {
            *o++ = u'h', i += 2;
        } else if ((c == u't' && (at(i + 1, u's') || at(i + 1, u'z'))) || (c == u'c' && at(i + 1, u'z'))) {
            *o++ = u'c', i += 2;
        } else if (c == u'y' && (at(i + 1, u'o') || at(i + 1, u'e'))) {
            *o++ = u'e', i += 2;
        } else if ((c == u'i' || c == u'y') && (at(i + 1, u'y') || at(i + 1, u'i'))) {
            *o++ = u'y', i += 2;
        } else {
            *o++ = t[i], ++i;
        }
    }
    // Every rule writes no more characters than it reads, so the key is never longer than its
    // input, and the buffer sized to that input is cut to what was written.
    out.truncate(o - out.data());
    return out;
}

std::span<const SpellingVariant> SpellingVariants()
{
    return Variants;
}

const std::vector<LatinName> &EnglishLatinNames()
{
    return EnglishTable().Names;
}

// One place for each entry that has a form passing test and a row that resolves, visited in table
// order.
std::vector<Place> EnglishRowsWhere(const std::function<bool(QStringView form, bool caseSensitive)> &test)
{
    std::vector<Place> rows;
    for (size_t i = 0; i < EnglishCount; ++i)
        if (AnyForm(EnglishNames[i], test))
            if (const int row = EnglishRow(i); row >= 0)
                rows.push_back({EnglishNames[i].Category, row});
    return rows;
}

QStringList CyrillicSymbols(QStringView latin, bool asciiMicro)
{
    QStringView base = latin;
    QString power;
    // At most one trailing power is taken: the first match in this order, so "m^2" is read through
    // "^2" before the bare "2". Both "²" and "2" are stored as "^2". Example: "dm3" gives base
    // "dm" and power "^3", hence "дм^3".
    for (const auto &[written, stored] :
         {std::pair{u"^2", u"^2"}, {u"^3", u"^3"}, {u"²", u"^2"}, {u"³", u"^3"}, {u"2", u"^2"}, {u"3", u"^3"}}) {
        if (base.endsWith(QStringView(written))) {
            base.chop(QStringView(written).size());
            power = QString::fromUtf16(stored);
            break;
        }
    }
    QStringList forms;
    const qsizetype slash = base.indexOf(u'/');
    // Below the slash only an unprefixed unit counts, and above it any prefixed reading does:
    // "km/h" gives "км/ч". When the part below reads as nothing, no form is made.
    if (slash >= 0) {
        const QString bottom = CyrillicUnit(base.mid(slash + 1));
        if (!bottom.isEmpty())
            for (const QString &top : CyrillicPrefixed(base.left(slash), asciiMicro))
                forms << top + u'/' + bottom;
    } else {
        forms = CyrillicPrefixed(base, asciiMicro);
    }
    for (QString &f : forms)
        f += power;
    return forms;
}

const std::vector<LatinName> &LatinBracketedNames()
{
    // Built once on first call; AllLatinWords copies it into its own list.
    static const std::vector<LatinName> names = BuildBracketed();
    return names;
}

const std::vector<LatinName> &AllLatinWords()
{
    // Built once on first call from EnglishTable and LatinBracketedNames, building either of them
    // first if needed.
    static const std::vector<LatinName> names = BuildAllWords();
    return names;
}

// The Forms strings of the unresolved entries, in table order.
QStringList UnresolvedEnglishNames()
{
    return EnglishTable().Unresolved;
}

// Whatever comes before a unit name must be exactly a prefix name, the empty one included. So
// "kilometer" gives "километр", "dekameter" gives "декаметр" and "metre" gives "метр", while
// "kilometers" gives an empty string. The first match is returned.
QString RussianOfEnglishMetric(QStringView folded)
{
    for (const NamePart &u : SiUnitNames) {
        for (const char16_t *english : u.English) {
            const QStringView unit(english);
            if (!folded.endsWith(unit))
                continue;
            const QStringView prefix = folded.left(folded.size() - unit.size());
            for (const NamePart &p : SiPrefixNames)
                for (const char16_t *pe : p.English)
                    if (prefix == QStringView(pe))
                        return QString::fromUtf16(p.Russian) + QString::fromUtf16(u.Russian);
        }
    }
    return {};
}

bool HasCyrillic(QStringView text)
{
    // True when any character lies in the Cyrillic block.
    return std::any_of(text.begin(), text.end(), IsCyrillic);
}

} // namespace kovr
