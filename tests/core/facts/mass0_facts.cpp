#include "facts/facts.h"

// Apothecaries', troy and old local weights (category 10), factors in kilograms.
const std::vector<UnitFact> Mass0Facts = {
    // metric reference rows and the base unit
    {10, 0, "Миллиграмм [мг]", 1e-06, 0, "SI"},
    {10, 1, "Грамм [г]", 0.001, 0, "SI"},
    {10, 2, "Килограмм [кг]", 1.0, 0, "base unit"},

    // the grain and drachm columns open and close on these rows
    {10, 4, "Гран*Австрийский", 0, 0, "first row of the grain column"},
    {10, 22, "Гран*Швейцарский", 0, 0, "last row of the grain column"},
    {10, 24, "Драхма*Авердюпуа", 0.0017718451953125, 0, "1/256 international pound"},
    {10, 42, "Драхма*Эгинская", 0, 0, "last row of the drachm column"},
    {10, 100, "Фунт*Авердюпуа", 0.45359237, 0, "international yard and pound agreement, 1959"},

    // troy, apothecaries' and avoirdupois units as defined since 1959
    {10, 6, "Гран*Английский", 6.479891e-05, 0, "NIST Handbook 44, grain 64.79891 mg"},
    {10, 19, "Гран*Тройский", 6.479891e-05, 0, "NIST Handbook 44, grain 64.79891 mg"},
    {10, 27, "Драхма*Английская", 0.0038879346, 0, "NIST Handbook 44, apothecaries' dram 3.8879346 g"},
    {10, 65, "Скрупул*Английский", 0.0012959782, 0, "NIST Handbook 44, scruple 1.2959782 g"},
    {10, 85, "Унция*Английская", 0.0311034768, 0, "NIST Handbook 44, apothecaries' ounce"},
    {10, 96, "Унция*Тройская", 0.0311034768, 0, "NIST Handbook 44, troy ounce 31.1034768 g"},
    {10, 112, "Фунт*Тройский", 0.3732417216, 0, "NIST Handbook 44, troy pound 373.2417216 g"},
    {10, 82, "Унция*Авердюпуа", 0.028349523125, 0, "NIST Handbook 44, ounce 28.349523125 g"},
    {10, 62, "Пеннивейт", 0.00155517384, 0, "NIST Handbook 44, pennyweight 1.55517384 g"},
    {10, 81, "Тола", 0.0116638038, 0, "180 troy grains, British India 1833"},
    {10, 44, "Карат   (метрический)", 0.0002, 0, "4th CGPM 1907, metric carat 200 mg"},
    {10, 11, "Гран*Метрический", 5e-05, 0, "GNU units definitions: metricgrain 50 mg"},

    // Russian weights of 1835 (Mendeleev's tables of 1899)
    {10, 43, "Золотник", 0.0042657543, 1e-8, "Russian zolotnik 4.2657543 g, 1/96 pound"},
    {10, 23, "Доля", 4.443494e-05, 1e-6, "Russian dolya 44.43494 mg"},
    {10, 57, "Лот", 0.01279726, 1e-6, "Russian lot 12.79726 g"},
    {10, 111, "Фунт*Русский", 0.35832336, 1e-8, "Russian apothecaries' pound 358.32336 g"},
    {10, 17, "Гран*Русский", 6.2209e-05, 1e-4, "Russian apothecaries' grain 62.209 mg"},

    // continental apothecaries' weights (Meyers Konversations-Lexikon 1888, "Apothekergewicht")
    {10, 110, "Фунт*Прусский", 0.350783, 1e-5, "Meyers 1888: Prussia 350.783 g"},
    {10, 104, "Фунт*Баварский", 0.36, 1e-9, "Meyers 1888: Bavaria 360.000 g"},
    {10, 105, "Фунт*Голландский", 0.375, 1e-9, "Meyers 1888: Holland 375.000 g"},
    {10, 101, "Фунт*Австрийский", 0.420009, 1e-9, "Meyers 1888: Austria 420.009 g"},
    {10, 83, "Унция*Австрийская", 0.035, 1e-4, "Meyers 1888: Austrian ounce 35.000 g"},
    {10, 74, "Скрупул*Прусский", 0.001218, 1e-3, "Meyers 1888: Prussian scruple 1.218 g"},
    {10, 113, "Фунт*Французский", 0.3671294, 1e-6, "12 onces poids de marc, livre 489.5058 g"},
    {10, 59, "Марка парижская", 0.2447529, 1e-6, "marc de Paris, half the livre poids de marc"},
    {10, 106, "Фунт*Испанский", 0.34507, 1e-5, "Spanish libra medicinal 345.07 g"},

    // ancient weights (common reconstructions, so looser)
    {10, 60, "Мина аттическая", 0.4373926425, 0, "B. V. Head: Attic mina 6750 troy grains"},
    {10, 42, nullptr, 0.00622069536, 0, "Aeginetan drachma of 96 troy grains (Hussey, after the coins)"},
    {10, 58, "Марка кёльнская", 0.2338555, 0, "Meyers (1907), Kölnische Mark: Prussian standard of 1816"},
    {10, 48, "Либра (Фунт)*Древнеримская", 0.32745, 1e-3, "Böckh, Roman libra 327.45 g"},
};
