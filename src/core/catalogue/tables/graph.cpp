// Typography: screen and rack units and the type sizes in six point systems; base unit the millimetre.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
// The point of each system, in millimetres; every size of a block is a whole
// (or, for the agate and the twip, fractional) number of these points.
constexpr Exact kAdobe = 25.4_x / 72;                 // PostScript / DTP point, 1/72 inch
constexpr Exact kDidot = 1000.0_x / 2660;             // Berthold 1879: 2660 points = 1 m
constexpr Exact kHawks = 25.4_x / 72.27_x;            // American point of N. Hawks, 1/72.27 inch
constexpr Exact kMetric = 0.375_x;                    // metric point, 3/8 mm
constexpr Exact kFournier = 0.1648_x * 25.4_x / 12;   // Fournier 1737: cicero = 0.1648 inch
constexpr Exact kAngloAmerican = 0.013837_x * 25.4_x; // US Type Founders 1886, 0.013837 inch
// The Russian typographic point (Great Soviet Encyclopedia: 0.376 mm).
constexpr Exact kRussianPoint = 0.376_x;
} // namespace

constexpr SourceRow GraphRows[] = {
    StartBand(RowBand::Spaced),
    {"Сантиметр*[см]", 10.0},
    {"Миллиметр*[мм]", 1.0},
    EndBand(RowBand::Spaced),
    {"Горизонтальный шаг   [HP]", 5.08}, // rack pitch, 0.2 inch
    {"Дюйм   (inch)", 25.4},
    {"Пиксель   (   96 DPI )", 0.2645833},
    {"Пиксель   ( 120 DPI )", 0.2116667},
    {"Пункт", kRussianPoint},
    {"Текст", 20 * kRussianPoint},
    {"Терция", 16 * kRussianPoint},
    {"Точка", kAdobe},
    {"Юнит", 44.45}, // rack unit, 1.75 inch

    // rows 11-16: Твип, a twentieth of a point
    {"Твип*Adobe", kAdobe / 20},
    {"Твип*Дидо", kDidot / 20},
    {"Твип*Хоукса", kHawks / 20},
    {"Твип*Метрический", kMetric / 20},
    {"Твип*Фурнье", kFournier / 20},
    {"Твип*Англо-Американский", kAngloAmerican / 20},
    // rows 17-22: the point itself; Adobe and Didot as rounded to four places
    {"Пункт*Adobe", 0.3528},
    {"Пункт*Дидо", 0.3759},
    {"Пункт*Хоукса", kHawks},
    {"Пункт*Метрический", kMetric},
    {"Пункт*Фурнье", kFournier},
    {"Пункт*Англо-Американский", kAngloAmerican},
    // rows 23-28: Бриллиант, 3 points
    {"Кегль  Бриллиант*Adobe", 3 * kAdobe},
    {"Кегль  Бриллиант*Дидо", 3 * kDidot},
    {"Кегль  Бриллиант*Хоукса", 3 * kHawks},
    {"Кегль  Бриллиант*Метрический", 3 * kMetric},
    {"Кегль  Бриллиант*Фурнье", 3 * kFournier},
    {"Кегль  Бриллиант*Англо-Американский", 3 * kAngloAmerican},
    // rows 29-34: Диамант, 4 points
    {"Кегль  Диамант*Adobe", 4 * kAdobe},
    {"Кегль  Диамант*Дидо", 4 * kDidot},
    {"Кегль  Диамант*Хоукса", 4 * kHawks},
    {"Кегль  Диамант*Метрический", 4 * kMetric},
    {"Кегль  Диамант*Фурнье", 4 * kFournier},
    {"Кегль  Диамант*Англо-Американский", 4 * kAngloAmerican},
    // rows 35-40: Перл, 5 points
    {"Кегль  Перл*Adobe", 5 * kAdobe},
    {"Кегль  Перл*Дидо", 5 * kDidot},
    {"Кегль  Перл*Хоукса", 5 * kHawks},
    {"Кегль  Перл*Метрический", 5 * kMetric},
    {"Кегль  Перл*Фурнье", 5 * kFournier},
    {"Кегль  Перл*Англо-Американский", 5 * kAngloAmerican},
    // rows 41-46: Агат, 5.5 points
    {"Кегль  Агат*Adobe", 5.5_x * kAdobe},
    {"Кегль  Агат*Дидо", 5.5_x * kDidot},
    {"Кегль  Агат*Хоукса", 5.5_x * kHawks},
    {"Кегль  Агат*Метрический", 5.5_x * kMetric},
    {"Кегль  Агат*Фурнье", 5.5_x * kFournier},
    {"Кегль  Агат*Англо-Американский", 5.5_x * kAngloAmerican},
    // rows 47-52: Нонпарель, 6 points
    {"Кегль  Нонпарель*Adobe", 6 * kAdobe},
    {"Кегль  Нонпарель*Дидо", 6 * kDidot},
    {"Кегль  Нонпарель*Хоукса", 6 * kHawks},
    {"Кегль  Нонпарель*Метрический", 6 * kMetric},
    {"Кегль  Нонпарель*Фурнье", 6 * kFournier},
    {"Кегль  Нонпарель*Англо-Американский", 6 * kAngloAmerican},
    // rows 53-58: Миньон, 7 points
    {"Кегль  Миньон*Adobe", 7 * kAdobe},
    {"Кегль  Миньон*Дидо", 7 * kDidot},
    {"Кегль  Миньон*Хоукса", 7 * kHawks},
    {"Кегль  Миньон*Метрический", 7 * kMetric},
    {"Кегль  Миньон*Фурнье", 7 * kFournier},
    {"Кегль  Миньон*Англо-Американский", 7 * kAngloAmerican},
    // rows 59-64: Петит, 8 points
    {"Кегль  Петит*Adobe", 8 * kAdobe},
    {"Кегль  Петит*Дидо", 8 * kDidot},
    {"Кегль  Петит*Хоукса", 8 * kHawks},
    {"Кегль  Петит*Метрический", 8 * kMetric},
    {"Кегль  Петит*Фурнье", 8 * kFournier},
    {"Кегль  Петит*Англо-Американский", 8 * kAngloAmerican},
    // rows 65-70: Боргес, 9 points
    {"Кегль  Боргес*Adobe", 9 * kAdobe},
    {"Кегль  Боргес*Дидо", 9 * kDidot},
    {"Кегль  Боргес*Хоукса", 9 * kHawks},
    {"Кегль  Боргес*Метрический", 9 * kMetric},
    {"Кегль  Боргес*Фурнье", 9 * kFournier},
    {"Кегль  Боргес*Англо-Американский", 9 * kAngloAmerican},
    // rows 71-76: Корпус, 10 points
    {"Кегль  Корпус*Adobe", 10 * kAdobe},
    {"Кегль  Корпус*Дидо", 10 * kDidot},
    {"Кегль  Корпус*Хоукса", 10 * kHawks},
    {"Кегль  Корпус*Метрический", 10 * kMetric},
    {"Кегль  Корпус*Фурнье", 10 * kFournier},
    {"Кегль  Корпус*Англо-Американский", 10 * kAngloAmerican},
    // rows 77-82: Цицеро, 12 points
    {"Кегль  Цицеро*Adobe", 12 * kAdobe},
    {"Кегль  Цицеро*Дидо", 12 * kDidot},
    {"Кегль  Цицеро*Хоукса", 12 * kHawks},
    {"Кегль  Цицеро*Метрический", 12 * kMetric},
    {"Кегль  Цицеро*Фурнье", 12 * kFournier},
    {"Кегль  Цицеро*Англо-Американский", 12 * kAngloAmerican},
    // rows 83-88: Миттель, 14 points
    {"Кегль  Миттель*Adobe", 14 * kAdobe},
    {"Кегль  Миттель*Дидо", 14 * kDidot},
    {"Кегль  Миттель*Хоукса", 14 * kHawks},
    {"Кегль  Миттель*Метрический", 14 * kMetric},
    {"Кегль  Миттель*Фурнье", 14 * kFournier},
    {"Кегль  Миттель*Англо-Американский", 14 * kAngloAmerican},
    // rows 89-94: Терция, 16 points
    {"Кегль  Терция*Adobe", 16 * kAdobe},
    {"Кегль  Терция*Дидо", 16 * kDidot},
    {"Кегль  Терция*Хоукса", 16 * kHawks},
    {"Кегль  Терция*Метрический", 16 * kMetric},
    {"Кегль  Терция*Фурнье", 16 * kFournier},
    {"Кегль  Терция*Англо-Американский", 16 * kAngloAmerican},
    // rows 95-100: Парангон, 18 points
    {"Кегль  Парангон*Adobe", 18 * kAdobe},
    {"Кегль  Парангон*Дидо", 18 * kDidot},
    {"Кегль  Парангон*Хоукса", 18 * kHawks},
    {"Кегль  Парангон*Метрический", 18 * kMetric},
    {"Кегль  Парангон*Фурнье", 18 * kFournier},
    {"Кегль  Парангон*Англо-Американский", 18 * kAngloAmerican},
    // rows 101-106: Текст, 20 points
    {"Кегль  Текст*Adobe", 20 * kAdobe},
    {"Кегль  Текст*Дидо", 20 * kDidot},
    {"Кегль  Текст*Хоукса", 20 * kHawks},
    {"Кегль  Текст*Метрический", 20 * kMetric},
    {"Кегль  Текст*Фурнье", 20 * kFournier},
    {"Кегль  Текст*Англо-Американский", 20 * kAngloAmerican},
    // rows 107-112: Двойное цицеро, 24 points
    {"Кегль  Двойное цицеро*Adobe", 24 * kAdobe},
    {"Кегль  Двойное цицеро*Дидо", 24 * kDidot},
    {"Кегль  Двойное цицеро*Хоукса", 24 * kHawks},
    {"Кегль  Двойное цицеро*Метрический", 24 * kMetric},
    {"Кегль  Двойное цицеро*Фурнье", 24 * kFournier},
    {"Кегль  Двойное цицеро*Англо-Американский", 24 * kAngloAmerican},
    // rows 113-118: Двойной миттель, 28 points
    {"Кегль  Двойной миттель*Adobe", 28 * kAdobe},
    {"Кегль  Двойной миттель*Дидо", 28 * kDidot},
    {"Кегль  Двойной миттель*Хоукса", 28 * kHawks},
    {"Кегль  Двойной миттель*Метрический", 28 * kMetric},
    {"Кегль  Двойной миттель*Фурнье", 28 * kFournier},
    {"Кегль  Двойной миттель*Англо-Американский", 28 * kAngloAmerican},
    // rows 119-124: Малый канон, 32 points
    {"Кегль  Малый канон*Adobe", 32 * kAdobe},
    {"Кегль  Малый канон*Дидо", 32 * kDidot},
    {"Кегль  Малый канон*Хоукса", 32 * kHawks},
    {"Кегль  Малый канон*Метрический", 32 * kMetric},
    {"Кегль  Малый канон*Фурнье", 32 * kFournier},
    {"Кегль  Малый канон*Англо-Американский", 32 * kAngloAmerican},
    // rows 125-130: Крупный канон, 40 points
    {"Кегль  Крупный канон*Adobe", 40 * kAdobe},
    {"Кегль  Крупный канон*Дидо", 40 * kDidot},
    {"Кегль  Крупный канон*Хоукса", 40 * kHawks},
    {"Кегль  Крупный канон*Метрический", 40 * kMetric},
    {"Кегль  Крупный канон*Фурнье", 40 * kFournier},
    {"Кегль  Крупный канон*Англо-Американский", 40 * kAngloAmerican},
    // rows 131-136: Квадрат, 48 points
    {"Кегль  Квадрат*Adobe", 48 * kAdobe},
    {"Кегль  Квадрат*Дидо", 48 * kDidot},
    {"Кегль  Квадрат*Хоукса", 48 * kHawks},
    {"Кегль  Квадрат*Метрический", 48 * kMetric},
    {"Кегль  Квадрат*Фурнье", 48 * kFournier},
    {"Кегль  Квадрат*Англо-Американский", 48 * kAngloAmerican},
    // rows 137-142: Реал, 120 points
    {"Кегль  Реал*Adobe", 120 * kAdobe},
    {"Кегль  Реал*Дидо", 120 * kDidot},
    {"Кегль  Реал*Хоукса", 120 * kHawks},
    {"Кегль  Реал*Метрический", 120 * kMetric},
    {"Кегль  Реал*Фурнье", 120 * kFournier},
    {"Кегль  Реал*Англо-Американский", 120 * kAngloAmerican},
};
const Table Graph = Compiled<GraphRows>::Value;
} // namespace kovr::tables
