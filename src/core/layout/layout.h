#pragma once
// Lays out a page's unit names into source-selector texts and result-list
// captions: group columns, aligned symbols and the ditto prefix of the
// sub-list pages, all in pixels of the selector's font.

#include "core/catalogue/catalogue.h"

#include <QString>
#include <functional>
#include <vector>

namespace kovr {

// Width in pixels of a text in the selector's font.
using TextWidth = std::function<int(const QString &)>;

// The text followed by as many blanks as fit into the width it lacks; never shorter.
QString PadToWidth(const QString &text, int width, const TextWidth &w);

extern const char16_t DittoPrefix[]; // "«…»    "

struct LaidOutRow {
    QString Selector;
    QString Caption;
    QString Full; // the whole name in single blanks: what a screen reader says for the row
};

std::vector<LaidOutRow> LayoutPage(Category category, const TextWidth &w);

} // namespace kovr
