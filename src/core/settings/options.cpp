#include "core/settings/options.h"

namespace kovr {

OptionCopies CopiesOf(const WorkingSettings &w)
{
    return {w.OneInstance, w.StartSound, w.StripedRows, w.ThousandsGrouping, w.Digits};
}

OptionsOutcome SaveOptions(const OptionCopies &copies, WorkingSettings &working, tSettings &record)
{
    OptionsOutcome out;
    record.Options = 0;
    struct Switch {
        bool copy;
        bool &working;
        uint8_t bit;
        int change;
    };
    const Switch switches[] = {
        {copies.OneInstance, working.OneInstance, OneInstanceBit, 0},
        {copies.StartSound, working.StartSound, StartSoundBit, 0},
        {copies.StripedRows, working.StripedRows, StripedRowsBit, StripesChanged},
        {copies.ThousandsGrouping, working.ThousandsGrouping, ThousandsGroupingBit, FormatChanged},
    };
    for (const Switch &s : switches) {
        if (s.copy != s.working) {
            out.Saved = true;
            s.working = s.copy;
            out.Changes |= s.change;
        }
        if (s.copy)
            record.Options |= s.bit;
    }
    if (copies.Digits != working.Digits) {
        out.Saved = true;
        working.Digits = copies.Digits;
        record.Digits = uint8_t(copies.Digits);
        out.Changes |= FormatChanged;
    }
    return out;
}

} // namespace kovr
