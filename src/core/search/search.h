#pragma once
// Finding units by a piece of their name: the scan over the selector texts of
// all twenty pages, the history of search texts, and the rows the results
// window shows. The texts come in through SearchSource, so the scan knows
// nothing of the window that holds them.

#include "core/catalogue/catalogue.h"
#include "core/placement/placement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace kovr {

// What the scan reads: the items of each page's source-unit selector.
class SearchSource {
public:
    virtual ~SearchSource() = default;
    virtual int Rows(Category category) const = 0;
    virtual QString Text(Category category, int row) const = 0;
    virtual int32_t Ref(Category category, int row) const = 0;
};

struct SearchHit {
    QString Text; // the selector text as shown
    int32_t Ref;  // the unit's UnitRef
    friend bool operator==(const SearchHit &, const SearchHit &) = default;
};

// Lower case by the system's locale; "ё" stays "ё" and blanks stay.
QString SearchLower(const QString &text);

// The Find button's rule: something besides blanks, and more than one character.
bool CanSearch(const QString &text);

// Rows of all twenty pages together: the gauge's maximum.
int SearchTotal();

// Every item, categories 0 to 19 and rows in page order, whose lower-cased
// text holds the pattern (already lower-cased), or holds it once a spelling
// with a common variant is written in the variant ("квинкункс" finds
// "Квинкунс"). step runs once per row before the row is tested.
std::vector<SearchHit> ScanSelectors(const SearchSource &source, const QString &pattern,
                                     const std::function<void()> &step = {});

// Puts the text at the top of the history; the first older entry equal to it
// by CompareNamesRu goes.
void AddToHistory(QStringList &history, const QString &text);

// A category's heading in the results: its caption with every "*" a blank.
QString HeadingCaption(Category category);

struct ResultRow {
    QString Text;
    int32_t Data;  // the hit's UnitRef, or OverflowMarker for a heading
    ImageId Image; // the hit's group picture; None for headings and units in no group
    bool Heading;
    friend bool operator==(const ResultRow &, const ResultRow &) = default;
};
// A heading row wherever the category changes, each hit after eight blanks.
std::vector<ResultRow> ResultRows(const std::vector<SearchHit> &hits);

// Where the on-screen keyboard opens for a dialog: right edges aligned (left
// at least 0), below the dialog, or above it when the work area has no room below.
Point KeyboardPlace(const WorkArea &area, int dialogLeft, int dialogTop, int dialogWidth, int dialogHeight,
                    int keyboardWidth, int keyboardHeight);

} // namespace kovr
