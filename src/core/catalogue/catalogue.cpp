#include "core/catalogue/catalogue.h"

#include <string_view>

namespace kovr {

namespace {

struct Page {
    CategoryInfo Info;
    std::span<const _tConvert_NamesValue> Table;
};

using namespace tables;

const Page Pages[CategoryCount] = {
    {{"Time", 81, 13, true}, Time},    {{"Money", 17, 4, false}, Money},  {{"Size", 368, 20, true}, Size},
    {{"SizeA", 40, 2, false}, SizeA},  {{"SizeB", 97, 2, false}, SizeB},  {{"SizeD", 32, 1, false}, SizeD},
    {{"SizeC", 104, 2, false}, SizeC}, {{"Sound", 3, 0, false}, Sound},   {{"Comp", 57, 2, false}, Comp},
    {{"Mass", 278, 20, true}, Mass},   {{"Mass0", 117, 2, false}, Mass0}, {{"MassA", 43, 2, false}, MassA},
    {{"Paper", 6, 0, false}, Paper},   {{"Piece", 9, 0, false}, Piece},   {{"Bulk", 438, 20, true}, Bulk},
    {{"Area", 146, 3, true}, Area},    {{"Speed", 52, 8, true}, Speed},   {{"Temp", 11, -1, false}, {}},
    {{"Graph", 143, 1, false}, Graph}, {{"Angle", 31, 2, false}, Angle},
};

struct GroupRange {
    int Category, First, Last, Group;
};

// Rows of one notation group are contiguous; the general units of a page come first.
const GroupRange GroupRanges[] = {
    {catTime, 45, 60, 17},   {catTime, 61, 63, 24},   {catTime, 64, 65, 23},   {catTime, 66, 66, 20},
    {catTime, 67, 68, 12},   {catTime, 69, 69, 14},   {catTime, 70, 72, 7},    {catTime, 73, 80, 22},

    {catSize, 23, 33, 17},   {catSize, 34, 34, 23},   {catSize, 35, 46, 24},   {catSize, 47, 64, 20},
    {catSize, 65, 136, 12},  {catSize, 137, 190, 18}, {catSize, 191, 206, 4},  {catSize, 207, 225, 3},
    {catSize, 226, 236, 11}, {catSize, 237, 247, 0},  {catSize, 248, 250, 6},  {catSize, 251, 257, 13},
    {catSize, 258, 269, 9},  {catSize, 270, 275, 10}, {catSize, 276, 290, 5},  {catSize, 291, 318, 8},
    {catSize, 319, 343, 2},  {catSize, 344, 356, 7},  {catSize, 357, 367, 16},

    {catMass, 28, 29, 17},   {catMass, 30, 38, 24},   {catMass, 39, 67, 12},   {catMass, 68, 152, 18},
    {catMass, 153, 154, 4},  {catMass, 155, 168, 3},  {catMass, 169, 177, 11}, {catMass, 178, 181, 1},
    {catMass, 182, 191, 0},  {catMass, 192, 197, 6},  {catMass, 198, 215, 13}, {catMass, 216, 220, 9},
    {catMass, 221, 228, 5},  {catMass, 229, 248, 8},  {catMass, 249, 254, 2},  {catMass, 255, 271, 7},
    {catMass, 272, 277, 16},

    {catBulk, 50, 204, 12},  {catBulk, 205, 300, 18}, {catBulk, 301, 310, 4},  {catBulk, 311, 329, 3},
    {catBulk, 330, 347, 11}, {catBulk, 348, 359, 1},  {catBulk, 360, 365, 0},  {catBulk, 366, 372, 13},
    {catBulk, 373, 379, 9},  {catBulk, 380, 389, 10}, {catBulk, 390, 399, 5},  {catBulk, 400, 420, 8},
    {catBulk, 421, 426, 2},  {catBulk, 427, 437, 7},

    {catArea, 9, 10, 24},    {catArea, 11, 25, 12},   {catArea, 26, 36, 18},   {catArea, 37, 41, 4},
    {catArea, 42, 60, 3},    {catArea, 61, 70, 11},   {catArea, 71, 79, 0},    {catArea, 80, 82, 13},
    {catArea, 83, 92, 9},    {catArea, 93, 96, 5},    {catArea, 97, 113, 8},   {catArea, 114, 122, 19},
    {catArea, 123, 137, 2},  {catArea, 138, 145, 7},

    {catSpeed, 12, 18, 17},  {catSpeed, 19, 36, 24},  {catSpeed, 37, 39, 23},  {catSpeed, 40, 42, 20},
    {catSpeed, 43, 51, 18},
};

bool InRange(int category, int row)
{
    return category >= 0 && category < CategoryCount && row >= 0 && row < Pages[category].Info.Rows;
}

std::string_view NameView(int category, int row)
{
    if (category == TemperatureCategory)
        return TemperatureScales[row].Name;
    return Pages[category].Table[size_t(row)].Name;
}

// The characters before "*"; a name without "*" has no base.
bool BaseOf(int category, int row, std::string_view &base)
{
    if (!InRange(category, row) || category == TemperatureCategory)
        return false;
    const std::string_view name = NameView(category, row);
    const size_t star = name.find('*');
    if (star == std::string_view::npos)
        return false;
    base = name.substr(0, star);
    return true;
}

// Plain, Head or Member from the name and its neighbours.
DisplayRule AssignedRule(int category, int row)
{
    std::string_view base, other;
    if (!BaseOf(category, row, base))
        return DisplayRule::Plain;
    if (BaseOf(category, row - 1, other) && other == base)
        return DisplayRule::Member;
    if (BaseOf(category, row + 1, other) && other == base)
        return DisplayRule::Head;
    return DisplayRule::Plain;
}

bool HasStar(int category, int row)
{
    return NameView(category, row).find('*') != std::string_view::npos;
}

DisplayRule ToDitto(DisplayRule rule)
{
    switch (rule) {
    case DisplayRule::Head:
        return DisplayRule::DittoHead;
    case DisplayRule::Member:
        return DisplayRule::DittoMember;
    default:
        return DisplayRule::Ditto;
    }
}

} // namespace

const char *const CategoryCaptions[CategoryCount] = {
    "Время",
    "Деньги",
    "Длина и расстояние",
    "Длина и расстояние   *Дюйм",
    "Длина и расстояние   *Локоть",
    "Длина и расстояние   *Миля",
    "Длина и расстояние   *Фут",
    "Звук (уровень)",
    "Компьютер",
    "Масса (вес)",
    "Масса (вес)   *Аптекарские и Тройские",
    "Масса (вес)   *Фунт",
    "Меры счёта ^бумаги",
    "Меры счёта ^предметов (штучных)",
    "Объём",
    "Площадь",
    "Скорость",
    "Температура",
    "Типографика",
    "Угловые меры",
};

const tNotationData NotationGroups[NotationGroupCount] = {
    {25, "Китайская система мер", "CN"},
    {26, "Старые германские", "DE"},
    {27, "Древний Египет", "EG"},
    {28, "Старые испанские", "ES"},
    {29, "Старофранцузские", "FR"},
    {30, "Древнегреческие", "GR"},
    {31, "Гонконгская система мер", "HK"},
    {32, "Древне-еврейские", "IL"},
    {33, "Древнеримские", "IT"},
    {34, "Японская система мер", "JP"},
    {35, "Персия", "PS"},
    {36, "Старые португальские", "PT"},
    {18, "Русская система мер", "RU"},
    {37, "Тайская система мер", "TH"},
    {20, "Соединённое Королевство", "UK"},
    {21, "Соединённые Штаты", "US"},
    {39, "Библейские", "__"},
    {22, "Применяемые в астрономии", "_A"},
    {19, "Британская / Американская система", "BA"},
    {38, "Ближний Восток", "BV"},
    {23, "Морская система", "_F"},
    {40, "Средневековье", "_W"},
    {41, "Античный", "_X"},
    {14, "Применяемые в технике", "_Y"},
    {24, "Применяемые в науке", "_Z"},
};

const char *DisplayRuleName(DisplayRule rule)
{
    static const char *const names[] = {"Plain",       "Spaced",        "Head",        "Member",
                                        "Aligned",     "SymbolAligned", "Ditto",       "DittoHead",
                                        "DittoMember", "ThreeColumn",   "ParenAligned"};
    return names[size_t(rule)];
}

const CategoryInfo &Category(int category)
{
    return Pages[category].Info;
}

std::span<const _tConvert_NamesValue> CategoryTable(int category)
{
    if (category < 0 || category >= CategoryCount)
        return {};
    return Pages[category].Table;
}

int RowCount(int category)
{
    return category >= 0 && category < CategoryCount ? Pages[category].Info.Rows : 0;
}

QString RowName(int category, int row)
{
    if (!InRange(category, row))
        return {};
    const std::string_view name = NameView(category, row);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

std::string_view RowNameUtf8(int category, int row)
{
    return InRange(category, row) ? NameView(category, row) : std::string_view();
}

int GroupOfRow(int category, int row)
{
    for (const GroupRange &range : GroupRanges)
        if (range.Category == category && row >= range.First && row <= range.Last)
            return range.Group;
    return NoGroup;
}

int FirstRowOfGroup(int category, int group)
{
    for (const GroupRange &range : GroupRanges)
        if (range.Category == category && range.Group == group)
            return range.First;
    return -1;
}

DisplayRule RowDisplayRule(int category, int row)
{
    if (!InRange(category, row) || category == TemperatureCategory)
        return DisplayRule::Plain;
    const bool star = HasStar(category, row);
    switch (category) {
    case catSizeA:
    case catSizeB:
    case catSizeC:
    case catSizeD:
    case catMassA:
        if (row <= (category == catSizeB ? 3 : 2))
            return DisplayRule::SymbolAligned;
        return ToDitto(AssignedRule(category, row));
    case catSize:
        if (row <= 22)
            return DisplayRule::SymbolAligned;
        break;
    case catMass0:
        if (row <= 2)
            return DisplayRule::SymbolAligned;
        break;
    case catMass:
        if (row <= 27)
            return star ? DisplayRule::ThreeColumn : DisplayRule::Plain;
        break;
    case catGraph:
        if (row <= 1)
            return DisplayRule::Spaced;
        break;
    case catComp:
        if ((row < 4 || row > 9) && star)
            return DisplayRule::Aligned;
        break;
    case catTime:
        if ((row >= 1 && row <= 10) || (row >= 36 && row <= 38) || (row >= 43 && row <= 44) || (row >= 46 && row <= 48))
            return DisplayRule::Aligned;
        if (row == 45)
            return DisplayRule::Head;
        break;
    case catSound:
        return DisplayRule::Aligned;
    case catArea:
        if (row == 5 || row == 6)
            return DisplayRule::Aligned;
        break;
    case catBulk:
        if (row <= 26 && star)
            return DisplayRule::Aligned;
        if (row >= 427 && row <= 437)
            return DisplayRule::ParenAligned;
        break;
    case catSpeed:
        if (row <= 11)
            return row % 3 == 0 ? DisplayRule::Head : DisplayRule::Member;
        if (row >= 37 && row <= 39)
            return row == 37 ? DisplayRule::Head : DisplayRule::Member;
        break;
    default:
        break;
    }
    return AssignedRule(category, row);
}

UnitRef UnitRef::Of(int category, int row)
{
    UnitRef ref;
    ref.Category = uint8_t(category);
    const int group = GroupOfRow(category, row);
    ref.Image = group == NoGroup ? NoImage : uint8_t(NotationGroups[group].ImageIndex);
    ref.Row = uint16_t(row);
    return ref;
}

UnitRef UnitRef::Unpack(int32_t value)
{
    const auto bits = uint32_t(value);
    UnitRef ref;
    ref.Category = uint8_t(bits);
    ref.Image = uint8_t(bits >> 8);
    ref.Row = uint16_t(bits >> 16);
    return ref;
}

CategoryRef CategoryRef::Of(int category)
{
    CategoryRef ref;
    ref.Category = uint8_t(category);
    const QString caption = QString::fromUtf8(CategoryCaptions[category]);
    if (const qsizetype star = caption.indexOf(u'*'); star >= 0)
        ref.Mark = int16_t(star + 1);
    else if (const qsizetype caret = caption.indexOf(u'^'); caret >= 0)
        ref.Mark = int16_t(-(caret + 1));
    return ref;
}

CategoryRef CategoryRef::Unpack(int32_t value)
{
    const auto bits = uint32_t(value);
    CategoryRef ref;
    ref.Category = uint8_t(bits);
    ref.Mark = int16_t(uint16_t(bits >> 16));
    return ref;
}

int DefaultRow(int category)
{
    if (category < 0 || category >= CategoryCount)
        return 0;
    if (category == catTemp)
        return CelsiusRow;
    if (category == catMass0)
        return Mass0GramRow;
    return Category(category).BaseRow;
}

bool HasGotoMenus(int category)
{
    return category != catSound && category != catPaper && category != catPiece && category != catTemp;
}

} // namespace kovr
