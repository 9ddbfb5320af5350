#pragma once
#include <QIcon>
#include <QList>
#include <QSize>

namespace kovr {

// The main window's two picture lists, drawn from the kit's SVG resources.
// The icons are made once and kept; a QGuiApplication must exist.

// The pictures of the menu list, named after what each shows; the value is
// the picture's file (menu/NN.svg). The notation groups' pictures, flags and
// emblems, are the ones the catalogue gives its groups by number.
enum class ImageId : int {
    None = -1,
    Door = 0, // an open door and an arrow out
    Information = 1,
    Lifebuoy = 2,
    Keyboard = 3,
    Document = 4,
    Legend = 5, // coloured marks before lines
    Copy = 6,   // two sheets
    Clipboard = 7,
    Books = 8,
    QuestionMark = 9,
    Magnifier = 10,
    ArrowToSelector = 11, // an arrow into a drop-down box
    ArrowToList = 12,     // an arrow into a list
    House = 13,
    Gear = 14,
    UpDownArrows = 15, // an arrow up and one down
    Calculator = 16,
    Division = 17, // the division sign
    FlagRussia = 18,
    FlagsBritainAmerica = 19, // the British flag over the American
    FlagBritain = 20,
    FlagUsa = 21,
    Planet = 22,
    Anchor = 23,
    Atom = 24,
    FlagChina = 25,
    FlagGermany = 26,
    Pyramid = 27,
    FlagSpain = 28,
    FlagFrance = 29,
    Column = 30, // an antique column
    FlagHongKong = 31,
    Menorah = 32, // a seven-branched candlestick
    Laurel = 33,
    FlagJapan = 34,
    FlagPersia = 35,
    FlagPortugal = 36,
    FlagThailand = 37,
    Mosque = 38,
    Scroll = 39,
    Castle = 40,
    Amphora = 41,
};

// ImageMenu: menu pictures, help-button glyphs and the notation-group pictures.
// A null icon for None and any value that has no picture.
QIcon MenuImage(ImageId id);
int MenuImageCount();

// ImageBalls: 0 a switch that is off, 1 a switch that is on; null otherwise.
QIcon BallImage(int index);

// A picture of the resources drawn at whatever size is asked for, through
// the SVG library directly (no icon-engine plugin to load); null when the
// file does not exist. The sizes of drawAhead (device pixels) are drawn at
// once on a thread of their own, for a picture needed soon.
QIcon IconFromSvg(const QString &path, const QList<QSize> &drawAhead = {});

} // namespace kovr
