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

const Table *SourceOf(Category category)
{
    return IsCategory(category) ? Pages[Index(category)].Source : nullptr;
}

std::span<const GroupSpan> GroupsOf(Category category)
{
    const Table *source = SourceOf(category);
    return source ? source->Groups : std::span<const GroupSpan>();
}

std::span<const BandSpan> BandsOf(Category category)
{
    const Table *source = SourceOf(category);
    return source ? source->Bands : std::span<const BandSpan>();
}

bool InRange(Category category, int row)
{
    return row >= 0 && row < RowCount(category);
}

std::string_view NameView(Category category, int row)
{
    if (category == Category::Temp)
        return TemperatureScales[row].Name;
    return SourceOf(category)->Rows[size_t(row)].Name;
}

// The characters before "*"; a name without "*" has no base.
bool BaseOf(Category category, int row, std::string_view &base)
{
    if (!InRange(category, row) || category == Category::Temp)
        return false;
    const std::string_view name = NameView(category, row);
    const size_t star = name.find('*');
    if (star == std::string_view::npos)
        return false;
    base = name.substr(0, star);
    return true;
}

// Plain, Head or Member from the name and its neighbours.
DisplayRule AssignedRule(Category category, int row)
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

bool HasStar(Category category, int row)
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
    {ImageId::FlagChina, "Китайская система мер", "CN"},
    {ImageId::FlagGermany, "Старые германские", "DE"},
    {ImageId::Pyramid, "Древний Египет", "EG"},
    {ImageId::FlagSpain, "Старые испанские", "ES"},
    {ImageId::FlagFrance, "Старофранцузские", "FR"},
    {ImageId::Column, "Древнегреческие", "GR"},
    {ImageId::FlagHongKong, "Гонконгская система мер", "HK"},
    {ImageId::Menorah, "Древнееврейские", "IL"},
    {ImageId::Laurel, "Древнеримские", "IT"},
    {ImageId::FlagJapan, "Японская система мер", "JP"},
    {ImageId::FlagPersia, "Персия", "PS"},
    {ImageId::FlagPortugal, "Старые португальские", "PT"},
    {ImageId::FlagRussia, "Русская система мер", "RU"},
    {ImageId::FlagThailand, "Тайская система мер", "TH"},
    {ImageId::FlagBritain, "Соединённое Королевство", "UK"},
    {ImageId::FlagUsa, "Соединённые Штаты", "US"},
    {ImageId::Scroll, "Библейские", "__"},
    {ImageId::Planet, "Применяемые в астрономии", "_A"},
    {ImageId::FlagsBritainAmerica, "Британская / Американская система", "BA"},
    {ImageId::Mosque, "Ближний Восток", "BV"},
    {ImageId::Anchor, "Морская система", "_F"},
    {ImageId::Castle, "Средневековье", "_W"},
    {ImageId::Amphora, "Античный", "_X"},
    {ImageId::Gear, "Применяемые в технике", "_Y"},
    {ImageId::Atom, "Применяемые в науке", "_Z"},
};

const char *DisplayRuleName(DisplayRule rule)
{
    static const char *const names[] = {"Plain",       "Spaced",        "Head",        "Member",
                                        "Aligned",     "SymbolAligned", "Ditto",       "DittoHead",
                                        "DittoMember", "ThreeColumn",   "ParenAligned"};
    return names[size_t(rule)];
}

const tNotationData &Notation(NotationGroup group)
{
    return NotationGroups[size_t(group)];
}

CategoryInfo CategoryInfoOf(Category category)
{
    const Page &page = Pages[Index(category)];
    if (!page.Source)
        return {page.Key, TemperatureScaleCount, -1, false};
    return {page.Key, int(page.Source->Rows.size()), page.Source->BaseRow, !page.Source->Groups.empty()};
}

const char *Caption(Category category)
{
    return CategoryCaptions[Index(category)];
}

std::span<const _tConvert_NamesValue> CategoryTable(Category category)
{
    const Table *source = SourceOf(category);
    return source ? source->Rows : std::span<const _tConvert_NamesValue>();
}

int RowCount(Category category)
{
    if (category == Category::Temp)
        return TemperatureScaleCount;
    return int(CategoryTable(category).size());
}

QString RowName(Category category, int row)
{
    if (!InRange(category, row))
        return {};
    const std::string_view name = NameView(category, row);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

std::string_view RowNameUtf8(Category category, int row)
{
    return InRange(category, row) ? NameView(category, row) : std::string_view();
}

std::optional<NotationGroup> GroupOfRow(Category category, int row)
{
    for (const GroupSpan &span : GroupsOf(category))
        if (row >= span.First && row <= span.Last)
            return span.Group;
    return std::nullopt;
}

int FirstRowOfGroup(Category category, NotationGroup group)
{
    for (const GroupSpan &span : GroupsOf(category))
        if (span.Group == group)
            return span.First;
    return -1;
}

RowRange BandRows(Category category, RowBand band, int nth)
{
    for (const BandSpan &span : BandsOf(category))
        if (span.Band == band && nth-- == 0)
            return {span.First, span.Last};
    return {};
}

namespace {
// The band of a kind that holds the row; empty when none does.
RowRange BandHolding(Category category, RowBand band, int row)
{
    for (const BandSpan &span : BandsOf(category))
        if (span.Band == band && row >= span.First && row <= span.Last)
            return {span.First, span.Last};
    return {};
}
} // namespace

bool InBand(Category category, RowBand band, int row)
{
    return BandHolding(category, band, row).Holds(row);
}

DisplayRule RowDisplayRule(Category category, int row)
{
    if (!InRange(category, row) || category == Category::Temp)
        return DisplayRule::Plain;
    const bool star = HasStar(category, row);
    const auto in = [&](RowBand band) { return InBand(category, band, row); };
    switch (category) {
    case Category::SizeA:
    case Category::SizeB:
    case Category::SizeC:
    case Category::SizeD:
    case Category::MassA:
        if (in(RowBand::SymbolAligned))
            return DisplayRule::SymbolAligned;
        return ToDitto(AssignedRule(category, row));
    case Category::Sound:
        return DisplayRule::Aligned;
    default:
        break;
    }
    if (in(RowBand::SymbolAligned))
        return DisplayRule::SymbolAligned;
    if (in(RowBand::ThreeColumn))
        return star ? DisplayRule::ThreeColumn : DisplayRule::Plain;
    if (in(RowBand::Spaced))
        return DisplayRule::Spaced;
    if (in(RowBand::Aligned) && (star || (category != Category::Comp && category != Category::Bulk)))
        return DisplayRule::Aligned;
    if (in(RowBand::ParenAligned))
        return DisplayRule::ParenAligned;
    // a head and its members: the head is the band's first row
    if (const RowRange band = BandHolding(category, RowBand::HeadAligned, row); band.Holds(row))
        return row == band.First ? DisplayRule::Head : DisplayRule::Aligned;
    if (const RowRange band = BandHolding(category, RowBand::Unbracketed, row); band.Holds(row))
        return row == band.First ? DisplayRule::Head : DisplayRule::Member;
    // in threes, one head each
    if (const RowRange band = BandHolding(category, RowBand::Compound, row); band.Holds(row))
        return (row - band.First) % 3 == 0 ? DisplayRule::Head : DisplayRule::Member;
    return AssignedRule(category, row);
}

UnitRef UnitRef::Of(kovr::Category category, int row)
{
    UnitRef ref;
    ref.Category = uint8_t(category);
    const auto group = GroupOfRow(category, row);
    ref.Image = group ? uint8_t(Notation(*group).Image) : NoImage;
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

CategoryRef CategoryRef::Of(kovr::Category category)
{
    CategoryRef ref;
    ref.Category = uint8_t(category);
    const QString caption = QString::fromUtf8(Caption(category));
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

int DefaultRow(Category category)
{
    if (!IsCategory(category))
        return 0;
    if (category == Category::Temp)
        return CelsiusRow;
    if (const RowRange marked = BandRows(category, RowBand::Default); marked != RowRange{})
        return marked.First;
    return CategoryInfoOf(category).BaseRow;
}

bool HasGotoMenus(Category category)
{
    return category != Category::Sound && category != Category::Paper && category != Category::Piece &&
           category != Category::Temp;
}

} // namespace kovr
