#pragma once
// The names of the menu list's pictures, shared by the catalogue (each
// notation group's picture) and the window kit that draws them.

namespace kovr {

// The pictures of the menu list, named after what each shows; the value is
// the picture's file (menu/NN.svg). The notation groups' pictures, flags and
// emblems, are the ones the catalogue gives its groups.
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

} // namespace kovr
