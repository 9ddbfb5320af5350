#pragma once
// The unit catalogue: twenty categories, their captions and tables, the
// notation groups and the identity of a unit on screen. Everything here is
// constant data with plain accessors.

#include "core/catalogue/tables.h"
#include "core/catalogue/temperature.h"
#include "core/look/imageid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kovr {

// The twenty pages, in the order of the category list.
enum class Category : uint8_t {
    Time,
    Money,
    Size,
    SizeA,
    SizeB,
    SizeD,
    SizeC,
    Sound,
    Comp,
    Mass,
    Mass0,
    MassA,
    Paper,
    Piece,
    Bulk,
    Area,
    Speed,
    Temp,
    Graph,
    Angle,
};
constexpr int CategoryCount = int(Category::Angle) + 1;

// A page's position in the category list, as the list, the result data and
// the stored settings keep it.
constexpr int Index(Category category)
{
    return int(category);
}
// A position outside 0-19 becomes a category outside the catalogue: its
// accessors answer as for an empty page.
constexpr Category CategoryAt(int index)
{
    return index >= 0 && index < CategoryCount ? Category(index) : Category(UINT8_MAX);
}
constexpr bool IsCategory(Category category)
{
    return Index(category) < CategoryCount;
}
constexpr auto AllCategories = [] {
    std::array<Category, CategoryCount> all{};
    for (int i = 0; i < CategoryCount; ++i)
        all[size_t(i)] = Category(i);
    return all;
}();

constexpr uint8_t NoImage = 255;

// How a row's name is laid out in the result list (and on some pages in the selector).
enum class DisplayRule : uint8_t {
    Plain,
    Spaced,
    Head,
    Member,
    Aligned,
    SymbolAligned,
    Ditto,
    DittoHead,
    DittoMember,
    ThreeColumn,
    ParenAligned
};
const char *DisplayRuleName(DisplayRule rule);

struct tNotationData {
    ImageId Image;
    const char *Name;
    const char *MenuCode; // suffix of the group's go-to menu items
};
extern const tNotationData NotationGroups[NotationGroupCount]; // by NotationGroup
const tNotationData &Notation(NotationGroup group);

struct CategoryInfo {
    const char *Key; // suffix of the page's control names
    int Rows;
    int BaseRow; // -1 for temperature
    bool HasGroups;
};
CategoryInfo CategoryInfoOf(Category category); // a category of the catalogue only

extern const char *const CategoryCaptions[CategoryCount]; // by Index(category)
const char *Caption(Category category);                   // a category of the catalogue only

// A linear category's table; empty for temperature and outside the catalogue.
std::span<const _tConvert_NamesValue> CategoryTable(Category category);

int RowCount(Category category);
QString RowName(Category category, int row);              // with its marks, as stored
std::string_view RowNameUtf8(Category category, int row); // the same, without a copy; empty outside the tables
std::optional<NotationGroup> GroupOfRow(Category category, int row); // none for a page's general rows
DisplayRule RowDisplayRule(Category category, int row);

// First row of a group on a page, -1 when the group has no rows there.
int FirstRowOfGroup(Category category, NotationGroup group);

// Rows that code names.
constexpr int CelsiusRow = 0; // the temperature page's first scale

struct RowRange {
    int First = 0, Last = -1; // empty unless set
    constexpr bool Holds(int row) const { return row >= First && row <= Last; }
    friend bool operator==(const RowRange &, const RowRange &) = default;
};
// The nth band of a kind on a page, counted in row order; empty when the page
// has fewer.
RowRange BandRows(Category category, RowBand band, int nth = 0);
bool InBand(Category category, RowBand band, int row); // in any band of that kind

// The row a page starts on and falls back to: its base unit, unless its table
// marks another (the gram on the apothecaries' page), and degrees Celsius on
// the temperature page.
int DefaultRow(Category category);

// Whether a page has the go-to menus: the pages with groups of units to go to.
bool HasGotoMenus(Category category);

// Data of a result-list item whose value could not be shown.
constexpr int32_t OverflowMarker = -2;

// 4 bytes: category, the group's image index (255 for none), row (16 bits).
struct UnitRef {
    uint8_t Category = 0;
    uint8_t Image = NoImage;
    uint16_t Row = 0;

    static UnitRef Of(kovr::Category category, int row);
    kovr::Category Page() const { return CategoryAt(Category); }
    int32_t Pack() const { return int32_t(uint32_t(Category) | uint32_t(Image) << 8 | uint32_t(Row) << 16); }
    static UnitRef Unpack(int32_t value);
    friend bool operator==(const UnitRef &, const UnitRef &) = default;
};

// 4 bytes: category, 0, and a signed 16-bit mark position: +pos of "*", -pos of "^", or 0.
struct CategoryRef {
    uint8_t Category = 0;
    int16_t Mark = 0;

    static CategoryRef Of(kovr::Category category);
    kovr::Category Page() const { return CategoryAt(Category); }
    int32_t Pack() const { return int32_t(uint32_t(Category) | uint32_t(uint16_t(Mark)) << 16); }
    static CategoryRef Unpack(int32_t value);
};

} // namespace kovr
