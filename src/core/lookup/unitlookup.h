#pragma once
// Finding units and categories by what a person types: a unit's name without
// its layout marks (any case, "ё" read as "е"), a unique beginning of it, or
// its symbol. Rows on several pages that carry the same name and value are
// one unit.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace kovr {

struct Place {
    int Category = 0;
    int Row = 0;
    friend bool operator==(const Place &, const Place &) = default;
};

// Lower case, "ё" as "е", runs of blanks as one blank, no blanks at the ends.
QString FoldName(QStringView text);

// The unit's name with its layout marks dropped and blanks collapsed, case kept.
QString UnitDisplayName(int category, int row);

// The category's caption with its colour marks dropped ("Длина и расстояние — Дюйм").
QString CategoryTitle(int category);

// A unit: every row that names it, in page order.
struct Unit {
    std::vector<Place> Places;
    int RowOn(int category) const; // -1 when the unit is not on that page
};

struct UnitLookup {
    enum Status { Found, Ambiguous, Unknown };
    Status Result = Unknown;
    std::vector<Unit> Units; // one when found, the candidates when ambiguous
    QStringList Suggestions; // nearest names when unknown
};

// Tried in this order, the first step with any hit deciding: the whole name
// (with or without its symbol), the symbol as written, the symbol in any case,
// a beginning of the name. "[text]" looks for a symbol only.
UnitLookup FindUnit(QStringView query);

// The first page that holds both units; -1 when none does.
int CommonCategory(const Unit &a, const Unit &b);

// A category by its index, its page key or its caption (whole or a unique
// beginning, folded like unit names); -1 when none or several match.
int FindCategory(QStringView text);

} // namespace kovr
