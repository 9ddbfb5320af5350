#include "core/settings/settings.h"

#include "core/catalogue/catalogue.h"
#include "core/files/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace kovr {

namespace {

template <typename T> void Put(uint8_t *at, T value)
{
    std::memcpy(at, &value, sizeof value); // little-endian hosts; checked below
}

template <typename T> T Get(const uint8_t *at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

static_assert(std::endian::native == std::endian::little, "the record is stored little-endian");

constexpr int PagesOffset = 26;

} // namespace

tSettings::Bytes tSettings::ToBytes() const
{
    Bytes b{};
    std::memcpy(b.data(), Magic, 4);
    b[4] = VersionTag;
    b[5] = VersionNumber;
    b[6] = Options;
    b[7] = Digits;
    Put(&b[8], WindowLeft);
    Put(&b[12], WindowTop);
    Put(&b[16], WindowHeight);
    Put(&b[20], WindowWidth);
    b[24] = Category;
    b[25] = Reserved;
    for (size_t k = 0; k < Pages.size(); ++k) {
        uint8_t *p = &b[PagesOffset + PageSettingsSize * k];
        Put(p, Pages[k].LastValue);
        Put(p + 8, Pages[k].ResultColumnWidth);
        Put(p + 10, Pages[k].SourceUnit);
        Put(p + 12, Pages[k].SelectedRow);
    }
    return b;
}

tSettings tSettings::FromBytes(const Bytes &b)
{
    tSettings s;
    std::memcpy(s.Magic, b.data(), 4);
    s.VersionTag = b[4];
    s.VersionNumber = b[5];
    s.Options = b[6];
    s.Digits = b[7];
    s.WindowLeft = Get<int32_t>(&b[8]);
    s.WindowTop = Get<int32_t>(&b[12]);
    s.WindowHeight = Get<int32_t>(&b[16]);
    s.WindowWidth = Get<int32_t>(&b[20]);
    s.Category = b[24];
    s.Reserved = b[25];
    for (size_t k = 0; k < s.Pages.size(); ++k) {
        const uint8_t *p = &b[PagesOffset + PageSettingsSize * k];
        s.Pages[k].LastValue = Get<double>(p);
        s.Pages[k].ResultColumnWidth = Get<uint16_t>(p + 8);
        s.Pages[k].SourceUnit = Get<uint16_t>(p + 10);
        s.Pages[k].SelectedRow = Get<uint16_t>(p + 12);
    }
    return s;
}

bool operator==(const tSettings &a, const tSettings &b)
{
    return a.ToBytes() == b.ToBytes();
}

tSettings DefaultSettings(const WorkArea &area)
{
    tSettings s;
    const Point p = PlaceOnWorkArea(area, DefaultWindowWidth, DefaultWindowHeight);
    s.WindowLeft = p.X;
    s.WindowTop = p.Y;
    for (const Category k : AllCategories) {
        tPageSettings &page = s.Pages[size_t(Index(k))];
        page.LastValue = k == Category::Temp ? 0.0 : 1.0;
        page.SourceUnit = page.SelectedRow = uint16_t(DefaultRow(k));
    }
    return s;
}

bool StoredWindowFits(const WorkArea &area, int left, int top, int width, int height)
{
    // A window above the screen or of no size would be out of reach; one
    // below the minimum size opens at it, and it is that window that must fit.
    if (left < 0 || top < 0 || width <= 0 || height <= 0)
        return false;
    // 64-bit sums: stored extents are outside input and may be anything.
    const int64_t w = std::max(width, MainWindowMinWidth);
    const int64_t h = std::max(height, MainWindowMinHeight);
    return left + w <= area.Width && top + h <= area.Height;
}

WorkingSettings ApplySettings(const tSettings &record, bool startMaximized)
{
    WorkingSettings w;
    w.OneInstance = record.Options & OneInstanceBit;
    w.StartSound = record.Options & StartSoundBit;
    w.StripedRows = record.Options & StripedRowsBit;
    w.ThousandsGrouping = record.Options & ThousandsGroupingBit;
    w.Digits = record.Digits;
    w.CategoryIndex = record.Category;
    w.StartMaximized = startMaximized;
    return w;
}

void KeepInBounds(tSettings &s, const tSettings &defaults, int screenWidth)
{
    if (s.Category >= CategoryCount)
        s.Category = defaults.Category;
    if (s.Digits > 9)
        s.Digits = defaults.Digits;
    for (const Category k : AllCategories) {
        tPageSettings &page = s.Pages[size_t(Index(k))];
        const tPageSettings &fallback = defaults.Pages[size_t(Index(k))];
        if (page.SourceUnit >= RowCount(k))
            page.SourceUnit = fallback.SourceUnit;
        if (page.SelectedRow >= RowCount(k))
            page.SelectedRow = fallback.SelectedRow;
        // The field could not show it: it would read back as an error.
        if (!std::isfinite(page.LastValue))
            page.LastValue = fallback.LastValue;
        if (page.ResultColumnWidth > screenWidth)
            page.ResultColumnWidth = fallback.ResultColumnWidth;
    }
}

std::optional<tSettings> ParseSettings(const QByteArray &bytes, const WorkArea &area, bool &startMaximized,
                                       bool *windowRestored, int screenWidth)
{
    startMaximized = false;
    if (windowRestored)
        *windowRestored = false;
    if (bytes.size() != SettingsSize)
        return std::nullopt;
    tSettings::Bytes raw;
    std::memcpy(raw.data(), bytes.constData(), SettingsSize);
    tSettings s = tSettings::FromBytes(raw);
    if (std::memcmp(s.Magic, "Vesk", 4) != 0 || s.VersionTag != 5 || s.VersionNumber != 20)
        return std::nullopt;
    const bool maximized = s.WindowLeft < 0;
    const bool fits = maximized || StoredWindowFits(area, s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight);
    startMaximized = maximized;
    const tSettings defaults = DefaultSettings(area);
    // A maximized window comes back as the default one, maximized at the
    // first activation; one that no longer fits (another screen, a window
    // grown to its minimum size) loses its place and size, nothing else.
    if (maximized || !fits) {
        s.WindowLeft = defaults.WindowLeft;
        s.WindowTop = defaults.WindowTop;
        s.WindowHeight = defaults.WindowHeight;
        s.WindowWidth = defaults.WindowWidth;
    } else if (windowRestored) {
        *windowRestored = true;
    }
    KeepInBounds(s, defaults, screenWidth > 0 ? screenWidth : area.Left + area.Width);
    return s;
}

LoadedSettings LoadSettings(const QString &path, const WorkArea &area, int screenWidth)
{
    LoadedSettings loaded{DefaultSettings(area), {}};
    bool maximized = false;
    QFile file(path);
    // The size is checked before anything is read, so a huge file costs nothing.
    if (QFileInfo(path).isFile() && file.size() == SettingsSize && file.open(QIODevice::ReadOnly)) {
        bool restored = false;
        if (auto record = ParseSettings(file.read(SettingsSize), area, maximized, &restored, screenWidth)) {
            loaded.Record = *record;
            loaded.WindowRestored = restored;
        }
    }
    loaded.Working = ApplySettings(loaded.Record, maximized);
    return loaded;
}

WindowGeometry MainWindowGeometry(const LoadedSettings &settings, int borderCorrection)
{
    const tSettings &r = settings.Record;
    WindowGeometry g{r.WindowLeft, r.WindowTop, r.WindowWidth, r.WindowHeight};
    if (!settings.WindowRestored && borderCorrection > 0) {
        g.Height += borderCorrection;
        g.Width += borderCorrection;
    }
    return g;
}

bool SaveSettings(const QString &path, const tSettings &record, int *error)
{
    if (path.isEmpty())
        return false; // no place to keep it
    const auto bytes = record.ToBytes();
    // The user's own folder is made at the first save, private as XDG asks.
    if (!MakePrivateFolders(QFileInfo(path).absolutePath())) {
        if (error)
            *error = errno != 0 ? errno : EIO;
        return false;
    }
    return ReplaceFileContents(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), SettingsSize), error);
}

QString SaveFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("на диске не осталось свободного места");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота пользователя");
#endif
    case EROFS:
        return QStringLiteral("диск с папкой настроек доступен только для чтения");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права на запись в папку настроек");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода при записи на диск");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка настроек не найдена");
    case EISDIR:
        return QStringLiteral("на месте файла настроек находится папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    default:
        return QStringLiteral("системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString SaveFailureText(const QString &path, int error, bool oldRecordKept)
{
    QString text = QStringLiteral("Настройки программы не сохранены:\r\n%1.\r\n\r\nФайл настроек: %2")
                       .arg(SaveFailureReason(error), QDir::toNativeSeparators(path));
    text += oldRecordKept ? QStringLiteral("\r\nВ нём остались настройки, сохранённые ранее.")
                          : QStringLiteral("\r\nПри следующем запуске будут настройки по умолчанию.");
    return text;
}

QString SettingsPathFor(const QString &executable)
{
    const QFileInfo info(executable);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".ini"));
}

} // namespace kovr
