#pragma once
// The settings record: 306 bytes beside the executable (or in the user's
// folder, see storeplaces.h), read once at start and written when the main
// window closes.

#include "core/placement/placement.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kovr {

constexpr int SettingsSize = 306;
constexpr int PageSettingsSize = 14;

struct tPageSettings {
    double LastValue = 1.0;
    uint16_t ResultColumnWidth = 161;
    uint16_t SourceUnit = 0;
    uint16_t SelectedRow = 0;
};

enum OptionBit : uint8_t { OneInstanceBit = 1, StartSoundBit = 2, StripedRowsBit = 4, ThousandsGroupingBit = 8 };

struct tSettings {
    char Magic[4] = {'V', 'e', 's', 'k'};
    uint8_t VersionTag = 5;
    uint8_t VersionNumber = 20;
    uint8_t Options = OneInstanceBit | StripedRowsBit | ThousandsGroupingBit;
    uint8_t Digits = 0;
    int32_t WindowLeft = 0;
    int32_t WindowTop = 0;
    int32_t WindowHeight = 323;
    int32_t WindowWidth = 545;
    uint8_t Category = 0;
    uint8_t Reserved = 0;
    std::array<tPageSettings, 20> Pages{};

    using Bytes = std::array<uint8_t, SettingsSize>;
    Bytes ToBytes() const;
    static tSettings FromBytes(const Bytes &bytes);
    friend bool operator==(const tSettings &, const tSettings &);
};

constexpr int DefaultWindowWidth = 545;
constexpr int DefaultWindowHeight = 323;
// The main window is never smaller: a stored size below it opens at it.
constexpr int MainWindowMinWidth = 272;
constexpr int MainWindowMinHeight = 181;

// Whether a stored (not maximized) window opens on the work area: whole, at
// the size it will really have, so that its title bar is there to take hold of.
bool StoredWindowFits(const WorkArea &area, int left, int top, int width, int height);

tSettings DefaultSettings(const WorkArea &area);

// The working copies the rest of the program reads.
struct WorkingSettings {
    bool OneInstance = true;
    bool StartSound = false;
    bool StripedRows = true;
    bool ThousandsGrouping = true;
    int Digits = 0;
    int CategoryIndex = 0;
    bool StartMaximized = false;
};

WorkingSettings ApplySettings(const tSettings &record, bool startMaximized);

// Puts back, field by field, what no record of this program holds: an index
// outside its page or format, a value that is not a finite number, a result
// column wider than the screen. Records this program writes pass unchanged.
void KeepInBounds(tSettings &record, const tSettings &defaults, int screenWidth);

// Reads the record from bytes as the loader does; nullopt when the whole
// record is refused (size, magic, version). A stored window that does not fit
// the work area costs only its place and size: the default window is put in,
// and windowRestored (when given) tells whether the stored one was kept.
// A screen width of 0 stands for the work area's right edge.
std::optional<tSettings> ParseSettings(const QByteArray &bytes, const WorkArea &area, bool &startMaximized,
                                       bool *windowRestored = nullptr, int screenWidth = 0);

struct LoadedSettings {
    tSettings Record;
    WorkingSettings Working;
    bool WindowRestored = false; // the window fields came from the file
};

struct WindowGeometry {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const WindowGeometry &, const WindowGeometry &) = default;
};

// The main window's first place and size. A stored size already holds the
// border correction; only the designed default grows by it.
WindowGeometry MainWindowGeometry(const LoadedSettings &settings, int borderCorrection);

// Sets the library language to Russian first, then reads the file.
LoadedSettings LoadSettings(const QString &path, const WorkArea &area, int screenWidth = 0);

// Replaces the file atomically, a link in its place included, making its
// folder (0700) when missing; false, with the old record intact, when it
// could not be written whole;
// error (when given) gets the system's error code of the failed step.
bool SaveSettings(const QString &path, const tSettings &record, int *error = nullptr);

// What the user is told when the record could not be written at closing:
// which file, why (from the system's error code) and that the record saved
// before, when there is one, is still in force.
QString SaveFailureText(const QString &path, int error, bool oldRecordKept);
// The reason alone, as that text gives it.
QString SaveFailureReason(int error);

// The settings file beside an executable: its path with the extension ".ini".
QString SettingsPathFor(const QString &executable);

} // namespace kovr
