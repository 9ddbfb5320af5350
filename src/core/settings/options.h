#pragma once
// The options dialog's logic: copies of the four switches and the digit count,
// and saving them into the working settings and the record.

#include "core/settings/settings.h"

namespace kovr {

struct OptionCopies {
    bool OneInstance = true;
    bool StartSound = false;
    bool StripedRows = true;
    bool ThousandsGrouping = true;
    int Digits = 0; // 0 automatic, 1-9 fixed decimals
    friend bool operator==(const OptionCopies &, const OptionCopies &) = default;
};

OptionCopies CopiesOf(const WorkingSettings &working);

// What a save changed, for the main window to redraw or recompute.
enum OptionChange : int {
    StripesChanged = 1, // the list needs repainting only
    FormatChanged = 2,  // grouping or digits: the results need recomputing
};

struct OptionsOutcome {
    bool Saved = false; // at least one value changed; the record needs writing
    int Changes = 0;    // OptionChange bits
};

// Puts the copies into the working settings and the record's Options and
// Digits. The record's Options is rebuilt from the switches either way, so
// bits the program never sets are cleared.
OptionsOutcome SaveOptions(const OptionCopies &copies, WorkingSettings &working, tSettings &record);

} // namespace kovr
