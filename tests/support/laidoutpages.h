#pragma once
// The source selectors' texts as page construction lays them out, with a
// plain width of seven pixels a character: what the search scans, without a
// window.
#include "core/catalogue/catalogue.h"
#include "core/layout/layout.h"
#include "core/search/search.h"

#include <array>
#include <vector>

class LaidOutPages : public kovr::SearchSource {
public:
    LaidOutPages()
    {
        for (const kovr::Category k : kovr::AllCategories)
            for (const kovr::LaidOutRow &row : kovr::LayoutPage(k, [](const QString &s) { return int(s.size()) * 7; }))
                texts[size_t(kovr::Index(k))].push_back(row.Selector);
    }
    int Rows(kovr::Category k) const override { return int(texts[size_t(kovr::Index(k))].size()); }
    QString Text(kovr::Category k, int row) const override { return texts[size_t(kovr::Index(k))][size_t(row)]; }
    int32_t Ref(kovr::Category k, int row) const override { return kovr::UnitRef::Of(k, row).Pack(); }

private:
    std::array<std::vector<QString>, kovr::CategoryCount> texts;
};
