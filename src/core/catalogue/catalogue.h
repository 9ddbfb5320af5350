#pragma once
// The unit catalogue: twenty categories, their captions and tables, the
// notation groups and the identity of a unit on screen. Everything here is
// constant data with plain accessors.

#include "core/catalogue/tables.h"
#include "core/catalogue/temperature.h"

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

namespace kovr {

constexpr int CategoryCount = 20;
constexpr int TemperatureCategory = 17;
constexpr int NoGroup = -1;
constexpr uint8_t NoImage = 255;

enum CategoryIndexValue : int {
    catTime,
    catMoney,
    catSize,
    catSizeA,
    catSizeB,
    catSizeD,
    catSizeC,
    catSound,
    catComp,
    catMass,
    catMass0,
    catMassA,
    catPaper,
    catPiece,
    catBulk,
    catArea,
    catSpeed,
    catTemp,
    catGraph,
    catAngle
};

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
    int ImageIndex;
    const char *Name;
    const char *MenuCode; // suffix of the group's go-to menu items
};
extern const tNotationData NotationGroups[NotationGroupCount];

struct CategoryInfo {
    const char *Key; // suffix of the page's control names
    int Rows;
    int BaseRow; // -1 for temperature
    bool HasGroups;
};
CategoryInfo Category(int category);

extern const char *const CategoryCaptions[CategoryCount];

// A linear category's table; empty for temperature and for indices outside 0-19.
std::span<const _tConvert_NamesValue> CategoryTable(int category);

int RowCount(int category);
QString RowName(int category, int row);              // with its marks, as stored
std::string_view RowNameUtf8(int category, int row); // the same, without a copy; empty outside the tables
int GroupOfRow(int category, int row);               // 0-24 or NoGroup
DisplayRule RowDisplayRule(int category, int row);

// First row of a group on a page, -1 when the group has no rows there.
int FirstRowOfGroup(int category, int group);

// Rows that code names.
constexpr int CelsiusRow = 0;   // the temperature page's first scale
constexpr int Mass0GramRow = 1; // the apothecaries' page counts from the gram

struct RowRange {
    int First, Last;
    constexpr bool Holds(int row) const { return row >= First && row <= Last; }
};
// Rows the name layout treats on their own.
constexpr RowRange SizeAlignedSelectorRows{0, 22}; // their selector shows the list's aligned caption
constexpr int SizeMetricInchRow = 21, SizeMetricFootRow = 22;
constexpr RowRange SpeedCompoundRows{0, 11};      // "unit per unit" names, laid out in two columns
constexpr RowRange SpeedUnbracketedRows{37, 39};  // shown without their brackets
constexpr RowRange BulkColonRows{110, 120};       // their selector joins name and qualifier with ": "
constexpr int TimeBandLastRows[3] = {10, 38, 44}; // the Time page's aligned bands end here

// The row a page starts on and falls back to: its base unit, but the gram on
// the apothecaries' page and degrees Celsius on the temperature page.
int DefaultRow(int category);

// Whether a page has the go-to menus: the pages with groups of units to go to.
bool HasGotoMenus(int category);

// Data of a result-list item whose value could not be shown.
constexpr int32_t OverflowMarker = -2;

// 4 bytes: category, the group's image index (255 for none), row (16 bits).
struct UnitRef {
    uint8_t Category = 0;
    uint8_t Image = NoImage;
    uint16_t Row = 0;

    static UnitRef Of(int category, int row);
    int32_t Pack() const { return int32_t(uint32_t(Category) | uint32_t(Image) << 8 | uint32_t(Row) << 16); }
    static UnitRef Unpack(int32_t value);
    friend bool operator==(const UnitRef &, const UnitRef &) = default;
};

// 4 bytes: category, 0, and a signed 16-bit mark position: +pos of "*", -pos of "^", or 0.
struct CategoryRef {
    uint8_t Category = 0;
    int16_t Mark = 0;

    static CategoryRef Of(int category);
    int32_t Pack() const { return int32_t(uint32_t(Category) | uint32_t(uint16_t(Mark)) << 16); }
    static CategoryRef Unpack(int32_t value);
};

} // namespace kovr
