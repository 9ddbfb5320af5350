#pragma once
// The colours the windows draw text in, and the grounds under them, where
// the classic colour could not be read: each is the classic one moved the
// least way, keeping its hue, until it reads at ReadableContrast
// (ReadableAgainst gives the same; tst_contrast holds them to it).

#include "core/look/contrast.h"

namespace kovr::textcolours {

// The light face of every window, in the program's palette.
constexpr Rgb Face{0xF0, 0xF0, 0xF0};
constexpr Rgb White{0xFF, 0xFF, 0xFF};
// Lists' ground for pop-up choices (the tooltip colour).
constexpr Rgb Info{0xFF, 0xFF, 0xE1};
constexpr Rgb Aqua{0, 0xFF, 0xFF};
// The ground of a chosen item, in the program's palette.
constexpr Rgb Highlight{0x31, 0x6A, 0xC5};
// The marks in the category selector's captions, drawn on its teal ground.
constexpr Rgb MarkYellow{0xFF, 0xFF, 0};
constexpr Rgb MarkAqua{0, 0xFF, 0xFF};

// Teal (0, 128, 128) text on the face: notes and hover colours.
constexpr Rgb TealOnFace{0, 122, 122};
// Red (255, 0, 0) text on the face: the "Закрыть" buttons, error texts, and
// the overflow marker on the lists' white and striped rows.
constexpr Rgb RedOnFace{221, 0, 0};
// Olive (128, 128, 0) text on the face: the About window's system version.
constexpr Rgb OliveOnFace{113, 113, 0};
// Red on the pop-up lists' ground: the automatic "???" of the digit list.
constexpr Rgb RedOnInfo{236, 0, 0};
// Fuchsia (255, 0, 255) hover text on the face.
constexpr Rgb FuchsiaOnFace{194, 0, 194};
// Teal (0, 128, 128) text of a chosen menu item on aqua.
constexpr Rgb TealOnAqua{0, 115, 115};
// Teal (0, 128, 128) ground of the category selector, darkened for the marks
// (the aqua one is the harder to read).
constexpr Rgb CategoryGround{0, 115, 115};

// On a chosen item: the aqua mark of a category and the red "???" of the
// digit list, both lightened.
constexpr Rgb AquaOnHighlight{148, 255, 255};
constexpr Rgb RedOnHighlight{255, 233, 233};
// The red (255, 0, 0) shape of the "already running" and "not connected"
// windows, darkened for the aqua name on it (the hardest of its texts to
// read; white and yellow texts are drawn on it too).
constexpr Rgb ShapeGround{209, 0, 0};

} // namespace kovr::textcolours
