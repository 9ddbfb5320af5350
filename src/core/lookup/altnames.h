#pragma once
// Other names people type for the catalogue's units, kept apart from the
// catalogue's own rows: variant Russian spellings, the names in Latin letters
// (a transliteration of every Russian name, Latin words the names carry in
// brackets, SI symbols in Latin letters, English names and abbreviations).
// Shared by the converter's lookup and the program's search scan.
//
// Transliteration, one scheme for every name (close to BGN/PCGN, without
// diacritics): а a, б b, в v, г g, д d, е e, ё e, ж zh, з z, и i, й y, к k,
// л l, м m, н n, о o, п p, р r, с s, т t, у u, ф f, х kh, ц ts, ч ch, ш sh,
// щ shch, ъ and ь nothing, ы y, э e, ю yu, я ya. A typed Latin name is
// compared through LatinKey, which also accepts the common variants
// ("sazhen'", "kh" or "h", "ts", "tz" or "c", "j" for "y", "-iy"/"-ii"/"-y").

#include "core/catalogue/catalogue.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <span>
#include <vector>

namespace kovr {

// A unit row: its page and its row on that page.
struct Place {
    kovr::Category Category = kovr::Category::Time;
    int Row = 0;
    friend bool operator==(const Place &, const Place &) = default;
};

// The text (already folded: lower case, "ё" as "е") in Latin letters; other
// characters stay.
QString Transliterate(QStringView folded);

// A folded Latin spelling reduced so that the usual variants compare equal.
QString LatinKey(QStringView foldedLatin);

// A spelling people use beside the catalogue's one, both folded ("квинкункс"
// for "квинкунс"). A name holding the catalogue's spelling also answers to
// the variant.
struct SpellingVariant {
    const char16_t *Catalogue;
    const char16_t *Variant;
};
std::span<const SpellingVariant> SpellingVariants();

// A name in Latin letters that stands for one row.
struct LatinName {
    enum Kind {
        English,         // hand-picked English name or abbreviation
        Transliteration, // the row's name (with and without its symbol) transliterated
        Bracketed        // a Latin word the name carries in brackets ("rood")
    };
    QString Text; // as shown in suggestions; folded unless CaseSensitive
    QString Key;  // LatinKey of the folded text
    Place At;
    Kind How;
    bool CaseSensitive; // an abbreviation that first counts as written ("K", "B")
};

// The Latin names by kind, each list built on first use: the English table,
// the Latin words in brackets, and for suggestions every Latin word (English
// names, transliterations of every row, bracketed words). Lookups of a whole
// name need none of them built: transliterations are made for the few rows
// whose name could match (see FindUnit), and EnglishRowsWhere finds the row
// of an English name only when one of its forms matches.
const std::vector<LatinName> &EnglishLatinNames();
const std::vector<LatinName> &LatinBracketedNames();
const std::vector<LatinName> &AllLatinWords();

// The rows of English names with a form that passes test(form, caseSensitive).
std::vector<Place> EnglishRowsWhere(const std::function<bool(QStringView form, bool caseSensitive)> &test);

// A Latin SI symbol as the catalogue writes it in Cyrillic ("km" км, "µm"
// мкм, "m/s" м/с, "dm3" дм^3): every reading of prefix and unit, case kept.
// "u" for "µ" ("um") only when asked: read in any case it would make "US" a
// microsecond.
QStringList CyrillicSymbols(QStringView latin, bool asciiMicro = true);

// The Russian name of an English metric unit name ("kilometre", "kilometer"
// "километр"); empty when the text is none.
QString RussianOfEnglishMetric(QStringView folded);

// English names of the table that did not resolve to a row of their page
// with the expected size (for the tests: empty when the table is sound).
QStringList UnresolvedEnglishNames();

// Whether the text holds a Cyrillic letter: Latin names are looked up only for texts without one.
bool HasCyrillic(QStringView text);

} // namespace kovr
