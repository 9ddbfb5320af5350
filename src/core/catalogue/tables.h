#pragma once
// The constant unit tables, one per linear category. Names are UTF-8 with
// layout marks ("*" group column, "[" symbol, "(" remark); factors are the
// size of one unit in the page's base unit.
//
// A table is written as its rows in screen order, with a StartGroup marker in
// front of each notation group's block: the rows before the first marker are
// the page's general units, every row after a marker belongs to its group up
// to the next marker. Row counts, group ranges and the base row are derived
// from that source when the table is compiled, so a unit is added by adding
// its row and nothing else.
//
// Rows that the name layout treats on their own are enclosed the same way,
// between StartBand and EndBand markers of one RowBand; bands may nest and
// may repeat on a page.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kovr {

// The notation groups, in the order of their go-to menus; the names are the
// menus' codes, spelled out where the code is not a name.
enum class NotationGroup : uint8_t {
    CN,
    DE,
    EG,
    ES,
    FR,
    GR,
    HK,
    IL,
    IT,
    JP,
    PS,
    PT,
    RU,
    TH,
    UK,
    US,
    Biblical,  // "__"
    Astronomy, // "_A"
    BA,
    BV,
    Marine,      // "_F"
    Medieval,    // "_W"
    Antiquity,   // "_X"
    Engineering, // "_Y"
    Science,     // "_Z"
};
constexpr int NotationGroupCount = int(NotationGroup::Science) + 1;

// Runs of rows that the name layout treats on their own.
enum class RowBand : uint8_t {
    Aligned,        // the part before "*" padded to one width per band (on Comp and Bulk only starred rows)
    SymbolAligned,  // symbols "[" aligned; on Size the selector shows this caption too
    MetricPair,     // Size: the metric inch and foot, their qualifiers aligned to each other
    HeadAligned,    // Time: a head whose members align at "*" to its column
    ThreeColumn,    // Mass: base, symbol and remark in three columns
    Spaced,         // Graph: "*" shown as three spaces
    ParenAligned,   // Bulk: the remark in brackets aligned
    Compound,       // Speed: "unit per unit" names in threes, laid out in two columns
    Unbracketed,    // Speed: a head and members shown without their brackets
    ColonSelector,  // Bulk: the selector joins name and qualifier with ": "
    WidthReference, // the row whose name sets a reference width of the layout; the nth band gives the nth width
    Default,        // the row a page starts on when that is not its base row
};

struct _tConvert_NamesValue {
    const char *Name;
    double Value;
};

// The rows First..Last of a page that belong to one notation group.
struct GroupSpan {
    NotationGroup Group;
    int First, Last;
};

// The rows First..Last of a page inside one band.
struct BandSpan {
    RowBand Band;
    int First, Last;
};

struct Table {
    std::span<const _tConvert_NamesValue> Rows;
    std::span<const GroupSpan> Groups; // in row order; they run to the last row
    std::span<const BandSpan> Bands;   // in order of their first rows
    int BaseRow;                       // the first row of factor 1
};

namespace tables {

enum class Entry : uint8_t { Row, GroupStart, BandStart, BandEnd };

// One entry of a table's source: a row, the start of a group's block, or
// the start or end of a band.
struct SourceRow {
    const char *Name = nullptr;
    double Value = 0;
    Entry Kind = Entry::Row;
    NotationGroup Group = {};
    RowBand Band = {};
};

consteval SourceRow StartGroup(NotationGroup group)
{
    return {nullptr, 0, Entry::GroupStart, group};
}
consteval SourceRow StartBand(RowBand band)
{
    return {nullptr, 0, Entry::BandStart, {}, band};
}
consteval SourceRow EndBand(RowBand band)
{
    return {nullptr, 0, Entry::BandEnd, {}, band};
}

namespace detail {

template <size_t N> consteval int CountEntries(const SourceRow (&source)[N], Entry kind)
{
    int n = 0;
    for (const SourceRow &entry : source)
        n += entry.Kind == kind;
    return n;
}

template <int Count, size_t N> consteval std::array<_tConvert_NamesValue, Count> MakeRows(const SourceRow (&source)[N])
{
    std::array<_tConvert_NamesValue, Count> rows{};
    size_t n = 0;
    for (const SourceRow &entry : source)
        if (entry.Kind == Entry::Row)
            rows[n++] = {entry.Name, entry.Value};
    return rows;
}

// Each group runs from its marker to the next one; the last to the table's end.
template <int Count, size_t N> consteval std::array<GroupSpan, Count> MakeGroups(const SourceRow (&source)[N])
{
    std::array<GroupSpan, Count> groups{};
    int row = 0;
    size_t g = 0;
    const auto close = [&] {
        if (g > 0) {
            if (row == groups[g - 1].First)
                throw "a group without rows";
            groups[g - 1].Last = row - 1;
        }
    };
    for (const SourceRow &entry : source) {
        if (entry.Kind == Entry::Row)
            ++row;
        if (entry.Kind != Entry::GroupStart)
            continue;
        close();
        for (size_t i = 0; i < g; ++i)
            if (groups[i].Group == entry.Group)
                throw "a group started twice";
        groups[g++] = {entry.Group, row, 0};
    }
    close();
    return groups;
}

// A band runs from its start to the latest unclosed start of the same band.
template <int Count, size_t N> consteval std::array<BandSpan, Count> MakeBands(const SourceRow (&source)[N])
{
    std::array<BandSpan, Count> bands{};
    int row = 0;
    size_t b = 0;
    for (const SourceRow &entry : source) {
        if (entry.Kind == Entry::Row)
            ++row;
        else if (entry.Kind == Entry::BandStart)
            bands[b++] = {entry.Band, row, -1};
        else if (entry.Kind == Entry::BandEnd) {
            size_t open = b;
            while (open > 0 && !(bands[open - 1].Band == entry.Band && bands[open - 1].Last < 0))
                --open;
            if (open == 0)
                throw "a band ended that was not started";
            if (row == bands[open - 1].First)
                throw "a band without rows";
            bands[open - 1].Last = row - 1;
        }
    }
    for (const BandSpan &band : bands)
        if (band.Last < 0)
            throw "a band not ended";
    return bands;
}

template <size_t N> consteval int FindBaseRow(const std::array<_tConvert_NamesValue, N> &rows)
{
    for (size_t i = 0; i < N; ++i)
        if (rows[i].Value == 1.0)
            return int(i);
    throw "no row of factor 1";
}

} // namespace detail

// A table compiled from its source.
template <const auto &Source> struct Compiled {
    static constexpr int RowCount = detail::CountEntries(Source, Entry::Row);
    static constexpr int GroupCount = detail::CountEntries(Source, Entry::GroupStart);
    static constexpr int BandCount = detail::CountEntries(Source, Entry::BandStart);
    static constexpr std::array<_tConvert_NamesValue, RowCount> Rows = detail::MakeRows<RowCount>(Source);
    static constexpr std::array<GroupSpan, GroupCount> Groups = detail::MakeGroups<GroupCount>(Source);
    static constexpr std::array<BandSpan, BandCount> Bands = detail::MakeBands<BandCount>(Source);
    static constexpr Table Value{Rows, Groups, Bands, detail::FindBaseRow(Rows)};
};

extern const Table Time;
extern const Table Money;
extern const Table Size;
extern const Table SizeA;
extern const Table SizeB;
extern const Table SizeD;
extern const Table SizeC;
extern const Table Sound;
extern const Table Comp;
extern const Table Mass;
extern const Table Mass0;
extern const Table MassA;
extern const Table Paper;
extern const Table Piece;
extern const Table Bulk;
extern const Table Area;
extern const Table Speed;
extern const Table Graph;
extern const Table Angle;

} // namespace tables

} // namespace kovr
