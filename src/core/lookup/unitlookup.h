#pragma once
// Finding units and categories by what a person types: a unit's name without
// its layout marks (any case, "ё" read as "е"), a unique beginning of it, or
// its symbol. Rows on several pages that carry the same name and value are
// one unit.

#include "core/lookup/altnames.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace kovr {

// Lower case, "ё" as "е", runs of blanks as one blank, no blanks at the ends.
QString FoldName(QStringView text);

// The unit's name with its layout marks dropped and blanks collapsed, case kept.
QString UnitDisplayName(Category category, int row);

// A row's name folded whole ("*" read as a blank) and without its symbol, and
// the symbol as written with "ё" as "е" (empty when the name has none).
struct FoldedRowName {
    QString Full, Bare, Symbol;
};
FoldedRowName FoldRowName(Category category, int row);

// Whether the row's folded name, whole or without its symbol, is the folded text.
bool RowNameIs(Category category, int row, const QString &folded);

// The category's caption with its colour marks dropped ("Длина и расстояние — Дюйм").
QString CategoryTitle(Category category);

// A unit: every row that names it, in page order.
struct Unit {
    std::vector<Place> Places;
    int RowOn(Category category) const; // -1 when the unit is not on that page
};

struct UnitLookup {
    enum Status { Found, Ambiguous, Unknown, TooLong };
    Status Result = Unknown;
    std::vector<Unit> Units; // one when found, the candidates when ambiguous
    QStringList Suggestions; // nearest names when unknown: Latin ones for a Latin query
};

// Tried in this order, the first step with any hit deciding: the whole name
// (with or without its symbol); the whole name in a variant spelling; an
// English name or abbreviation; the symbol as written (Latin SI symbols
// too); the symbol in any case; the whole name transliterated; a Latin word
// it carries in brackets; a beginning of the name; a beginning of a
// Latin name. The Latin steps are skipped for a text with Cyrillic letters.
// "[text]" looks for a symbol only. A text longer than every name is refused
// (TooLong) without comparing it to any.
UnitLookup FindUnit(QStringView query);

// Every reading of a name, page family by page family: in each family, the
// units of the first step (in FindUnit's order) that finds any there. Exact
// readings come from a whole name, a symbol or a Latin name; the others from
// a beginning only. None for a text FindUnit refuses as too long.
struct NameReading {
    kovr::Unit Unit;
    bool Exact = true;
};
std::vector<NameReading> FindReadings(QStringView query);

// No name, Latin ones included, is longer than this once folded: a bound
// for splitting a text into names without looking each piece up.
qsizetype NameLengthBound();

// The first page that holds both units; none when none does.
std::optional<Category> CommonCategory(const Unit &a, const Unit &b);

// A category by its index, its page key or its caption (whole or a unique
// beginning, folded like unit names); none when none or several match.
std::optional<Category> FindCategory(QStringView text);

} // namespace kovr
