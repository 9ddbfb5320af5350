#include "core/catalogue/catalogue.h"

#include <string_view>

namespace kovr {

namespace {

struct Page {
    const char *Key;
    const Table *Source; // none for temperature
};

const Page Pages[CategoryCount] = {
    {"Time", &tables::Time},   {"Money", &tables::Money}, {"Size", &tables::Size},   {"SizeA", &tables::SizeA},
    {"SizeB", &tables::SizeB}, {"SizeD", &tables::SizeD}, {"SizeC", &tables::SizeC}, {"Sound", &tables::Sound},
    {"Comp", &tables::Comp},   {"Mass", &tables::Mass},   {"Mass0", &tables::Mass0}, {"MassA", &tables::MassA},
    {"Paper", &tables::Paper}, {"Piece", &tables::Piece}, {"Bulk", &tables::Bulk},   {"Area", &tables::Area},
    {"Speed", &tables::Speed}, {"Temp", nullptr},         {"Graph", &tables::Graph}, {"Angle", &tables::Angle},
};

std::span<const GroupSpan> GroupsOf(int category)
{
    if (category < 0 || category >= CategoryCount || !Pages[category].Source)
        return {};
    return Pages[category].Source->Groups;
}

bool InRange(int category, int row)
{
    return row >= 0 && row < RowCount(category);
}

std::string_view NameView(int category, int row)
{
    if (category == TemperatureCategory)
        return TemperatureScales[row].Name;
    return Pages[category].Source->Rows[size_t(row)].Name;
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

CategoryInfo Category(int category)
{
    const Page &page = Pages[category];
    if (!page.Source)
        return {page.Key, TemperatureScaleCount, -1, false};
    return {page.Key, int(page.Source->Rows.size()), page.Source->BaseRow, !page.Source->Groups.empty()};
}

std::span<const _tConvert_NamesValue> CategoryTable(int category)
{
    if (category < 0 || category >= CategoryCount || !Pages[category].Source)
        return {};
    return Pages[category].Source->Rows;
}

int RowCount(int category)
{
    if (category == TemperatureCategory)
        return TemperatureScaleCount;
    return int(CategoryTable(category).size());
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
    for (const GroupSpan &span : GroupsOf(category))
        if (row >= span.First && row <= span.Last)
            return int(span.Group);
    return NoGroup;
}

int FirstRowOfGroup(int category, int group)
{
    for (const GroupSpan &span : GroupsOf(category))
        if (int(span.Group) == group)
            return span.First;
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
