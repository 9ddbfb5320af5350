#pragma once
// Texts of the window library in English and Russian, chosen by one switch.

#include "core/text/standin.h"

#include <QString>
#include <cstdint>

namespace kovr {

enum class Language : uint8_t { English, Russian };

// The language of the library's texts; English unless a stand-in is installed.
Language LibraryLanguage();
Language SwapLibraryLanguage(Language language);
using ScopedLibraryLanguage = ScopedStandIn<Language, &SwapLibraryLanguage>;

struct TextPair {
    const char16_t *English;
    const char16_t *Russian;
    QString operator()() const; // the text of the current language
};

extern const TextPair ClickHerePrefix, YesText, YesQuoted, NoQuoted, CloseText, CancelText, CloseHint;

// The shell's error text for a code; empty for codes not in the table.
QString ShellErrorText(int code);

} // namespace kovr
