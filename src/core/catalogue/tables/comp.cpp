// Computer data: bits, bytes, machine words, prefixed multiples and storage media; base unit the byte.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
constexpr Exact kKi = 1024.0_x;
// User data of one CD/DVD sector; a CD plays 75 sectors per second.
constexpr Exact kSector = 2048.0_x;
constexpr Exact kCdMinute = 60 * 75 * kSector;
} // namespace

constexpr SourceRow CompRows[] = {
    StartBand(RowBand::Aligned),
    {"Бит", 0.125},
    {"Полубайт   (nibble)", 0.5},
    {"Байт", 1.0},
    {"Символ", 1.0},
    EndBand(RowBand::Aligned),
    {"Целое число:*слово", 2.0},
    {"Целое число:*слово двойное", 4.0},
    {"Целое число:*слово учетверенное", 8.0},
    // IEEE 754 binary32, binary64 and the x87 80-bit extended format
    {"С плавающей точкой:*Одинарная точность", 4.0},
    {"С плавающей точкой:*Двойная точность", 8.0},
    {"С плавающей точкой:*Расширенная точность", 10.0},
    StartBand(RowBand::Aligned),
    {"Блок", 512.0}, // disk sector

    // rows 11-34: per prefix the binary bit multiple, the binary and the decimal byte multiple
    {"Килобит", 128.0},
    {"Килобайт*1024^01", kKi},
    {"Килобайт*10^03", 1e3},
    {"Мегабит", 128 * kKi},
    {"Мегабайт*1024^02", kKi *kKi},
    {"Мегабайт*10^06", 1e6},
    {"Гигабит", 128 * kKi *kKi},
    {"Гигабайт*1024^03", kKi *kKi *kKi},
    {"Гигабайт*10^09", 1e9},
    {"Терабит", 128 * kKi *kKi *kKi},
    {"Терабайт*1024^04", kKi *kKi *kKi *kKi},
    {"Терабайт*10^12", 1e12},
    {"Петабит", 128 * kKi *kKi *kKi *kKi},
    {"Петабайт*1024^05", kKi *kKi *kKi *kKi *kKi},
    {"Петабайт*10^15", 1e15},
    {"Эксабит", 128 * kKi *kKi *kKi *kKi *kKi},
    {"Эксабайт*1024^06", kKi *kKi *kKi *kKi *kKi *kKi},
    {"Эксабайт*10^18", 1e18},
    {"Зеттабит", 128 * kKi *kKi *kKi *kKi *kKi *kKi},
    {"Зеттабайт*1024^07", kKi *kKi *kKi *kKi *kKi *kKi *kKi},
    {"Зеттабайт*10^21", 1e21},
    {"Иоттабит", 128 * kKi *kKi *kKi *kKi *kKi *kKi *kKi},
    StartBand(RowBand::WidthReference),
    {"Иоттабайт*1024^08", kKi *kKi *kKi *kKi *kKi *kKi *kKi *kKi},
    EndBand(RowBand::WidthReference),
    {"Иоттабайт*10^24", 1e24},

    // rows 35-56: storage media, formatted user capacity
    {"Zip 100", 100431872.0}, // 196156 sectors of 512 bytes
    {"Zip 250", 250640384.0}, // 489532 sectors of 512 bytes
    // Mode 1 data CDs by playing time
    {"CD*8 см, 21 мин", 21 * kCdMinute},
    {"CD*8 см, 24 мин", 24 * kCdMinute},
    {"CD*63 мин", 63 * kCdMinute},
    {"CD*74 мин", 74 * kCdMinute},
    {"CD*80 мин", 80 * kCdMinute},
    {"CD*90 мин", 90 * kCdMinute},
    {"CD*99 мин", 99 * kCdMinute},
    {"GD-ROM", 112 * kCdMinute}, // high-density area of 112 minutes
    // DVDs by sector count
    {"DVD-RAM*2,6 ГБ", 1218960 * kSector},
    {"DVD-RAM*4,7 ГБ", 2236704 * kSector},
    {"DVD-ROM*DVD-5", 2298496 * kSector},
    {"DVD-ROM*DVD-9", 4171712 * kSector},
    {"DVD-ROM*DVD-10", 2 * 2298496 * kSector},
    {"DVD-ROM*DVD-18", 2 * 4171712 * kSector},
    {"DVD-R*1-слойный", 2298496 * kSector},
    {"DVD-R*2-слойный", 4171712 * kSector},
    {"DVD-RW", 2298496 * kSector},
    {"DVD+RW", 2295104 * kSector},
    {"DVD+R*1-слойный", 2295104 * kSector},
    {"DVD+R*2-слойный", 4173824 * kSector},
    EndBand(RowBand::Aligned),
};
const Table Comp = Compiled<CompRows>::Value;
} // namespace kovr::tables
