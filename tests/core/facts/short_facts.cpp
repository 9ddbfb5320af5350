#include "facts/facts.h"

// The short tables: rows whose figures follow a legal definition that the
// same or another page also gives.
const std::vector<UnitFact> ShortFacts = {
    // {category, row, name or nullptr, factor or 0, relative tolerance (0 = exact), source}
    {1, 14, "Рубль   (целковый)", 100.0, 0, "100 kopecks; the name in Cyrillic letters only"},
    {5, 4, "Американская (статутная)", 1609.344, 0, "NIST HB 44: statute mile = 5280 ft"},
    {5, 5, "Британская", 1609.344, 0, "Weights and Measures Act 1985: mile = 1760 yd"},
    {5, 8, "Законная", 1609.344, 0, "NIST HB 44"},
    {5, 9, "Ирландская", 2048.256, 0, "Irish mile = 320 Irish perches of 7 yd = 6720 ft"},
    {3, 37, "Таиландский", 1.0 / 48, 0, "Thai Weights and Measures Act 1923: nio = 1/48 m"},
    {11, 6, "Английский", 0.45359237, 0, "international pound, 1959"},
    {11, 7, "Аптекарский", 0.3732417216, 0, "5760 grains of 64.79891 mg (1959)"},
    {11, 36, "Тройский", 0.3732417216, 0, "5760 grains of 64.79891 mg (1959)"},
};
