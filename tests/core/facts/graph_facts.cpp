#include "facts/facts.h"

const std::vector<UnitFact> GraphFacts = {
    // {category, row, name or nullptr, factor or 0, relative tolerance (0 = exact), source}
    // rows named for the page
    {18, 0, "Сантиметр*[см]", 10.0, 0, "10 mm"},
    {18, 1, "Миллиметр*[мм]", 1.0, 0, "base unit"},
    {18, 2, "Горизонтальный шаг   [HP]", 5.08, 0, "IEC 60297 horizontal pitch, 0.2 inch"},
    {18, 3, "Дюйм   (inch)", 25.4, 0, "international inch, 1959"},
    {18, 4, "Пиксель   (   96 DPI )", 0.2645833, 0, "1/96 inch, rounded to 7 places"},
    {18, 5, "Пиксель   ( 120 DPI )", 0.2116667, 0, "1/120 inch, rounded to 7 places"},
    {18, 6, "Пункт", 0.376, 0, "Great Soviet Encyclopedia: typographic point = 0.376 mm"},
    {18, 7, "Текст", 20 * 0.376, 1e-12, "Текст = 20 points"},
    {18, 8, "Терция", 16 * 0.376, 1e-12, "Терция = 16 points"},
    {18, 9, "Точка", 25.4 / 72, 1e-12, "DTP point, 1/72 inch"},
    {18, 10, "Юнит", 44.45, 0, "EIA-310 rack unit, 1.75 inch"},
    {18, 17, "Пункт*Adobe", 0.3528, 0, "DTP point rounded to 4 places"},
    {18, 18, "Пункт*Дидо", 0.3759, 0, "Berthold Didot point rounded to 4 places"},
    {18, 20, "Пункт*Метрический", 0.375, 0, "metric point, 3/8 mm"},

    // each block: Adobe, Дидо, Хоукса, Метрический, Фурнье, Англо-Американский
    {18, 11, "Твип*Adobe", 25.4 / 1440, 1e-12, "GNU units: twip = 1/20 point"},
    {18, 16, "Твип*Англо-Американский", 0.013837 * 25.4 / 20, 1e-12, "1/20 of the ATF point"},
    {18, 19, "Пункт*Хоукса", 25.4 / 72.27, 1e-12, "GNU units: oldpoint = 1/72.27 inch"},
    {18, 21, "Пункт*Фурнье", 0.1648 * 25.4 / 12, 1e-12, "GNU units: fournierpoint"},
    {18, 22, "Пункт*Англо-Американский", 0.3514598, 1e-9, "ATF 1886: 0.013837 inch"},
    {18, 43, "Кегль  Агат*Хоукса", 5.5 * 25.4 / 72.27, 1e-12, "GNU units: agate = 5.5 oldpoint"},
    {18, 49, "Кегль  Нонпарель*Хоукса", 6 * 25.4 / 72.27, 1e-12, "GNU units: nonpareil = 6 oldpoint"},
    {18, 62, "Кегль  Петит*Метрический", 3.0, 0, "8 metric points"},
    {18, 77, "Кегль  Цицеро*Adobe", 25.4 / 6, 1e-12, "GNU units: computerpica = 1/6 inch"},
    {18, 78, "Кегль  Цицеро*Дидо", 12000.0 / 2660, 1e-12, "Berthold: 2660 points = 1 m"},
    {18, 79, "Кегль  Цицеро*Хоукса", 12 * 25.4 / 72.27, 1e-12, "GNU units: pica = 12 oldpoint"},
    {18, 80, "Кегль  Цицеро*Метрический", 4.5, 0, "metric cicero = 4.5 mm"},
    {18, 82, "Кегль  Цицеро*Англо-Американский", 0.166044 * 25.4, 1e-12, "ATF pica = 0.166044 inch"},
    {18, 134, "Кегль  Квадрат*Метрический", 18.0, 0, "48 metric points"},
    {18, 142, "Кегль  Реал*Англо-Американский", 120 * 0.013837 * 25.4, 1e-12, "120 ATF points"},
};
