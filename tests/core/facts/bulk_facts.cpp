#include "facts/facts.h"

// Units of volume (category 14), factors in litres.
const std::vector<UnitFact> BulkFacts = {
    // prefixed litres, the litre and the metric cubes
    {14, 0, "Иотталитр*[Ил]", 1e+24, 0, "SI prefix yotta"},
    {14, 12, "Миллилитр*[мл]", 0.001, 0, "SI prefix milli"},
    {14, 19, "Иоктолитр*[ил]", 1e-24, 0, "SI prefix yocto"},
    {14, 20, "Литр*[л]", 1.0, 0, "base unit"},
    {14, 21, "Миллиметр ^3*[мм^3]", 1e-06, 0, "1 mm^3 = 1e-6 l"},
    {14, 23, nullptr, 1.0, 0, "cubic decimetre = 1 l (1964 CGPM)"},
    {14, 26, "Кубометр* ", 1000.0, 0, "1 m^3 = 1000 l"},
    {14, 27, "Планковский объём", 4.22167e-102, 0, "Planck length 1.616255e-35 m (CODATA 2018), cubed"},
    // the other rows of exactly one litre
    {14, 365, "Шэн", 1.0, 0, "Chinese market sheng, 1929: 1 l"},
    {14, 370, "Тханан", 1.0, 0, "Thai thanan, metric law of 1923: 1 l"},
    {14, 387, "Пеймане", 1.0, 0, "Iranian weights and measures law 1926: peymaneh = 1 l"},
    // Hebrew measures laid out with their remark
    {14, 427, "Бат (Жидкости)", 22.0, 1e-9, "bath = 22 l (archaeological reconstruction)"},
    {14, 428, "Иссарон (Жидкости)", 2.2, 1e-9, "issaron = 1/10 ephah"},
    {14, 437, "Эфа (Сыпучие тела)", 22.0, 1e-9, "ephah = bath"},

    // Russian, 1835 decree and the 1899 regulations
    {14, 78, "Ведро", 12.29941, 0, "1835 decree: vedro 12.29941 l"},
    {14, 80, "Бочка", 491.9764, 1e-12, "40 vedra"},
    {14, 71, "Штоф", 1.229941, 1e-12, "1/10 vedro"},
    {14, 55, "Чарка", 0.1229941, 1e-12, "1/100 vedro"},
    {14, 50, "Шкалик", 0.06149705, 1e-12, "1/200 vedro"},
    {14, 75, "Четверть ведра", 3.0748525, 0, "1/4 vedro"},
    {14, 129, "Бутылка*винная", 0.768713125, 1e-12, "1899 regulations: wine bottle 1/16 vedro"},
    {14, 127, "Бутылка*водочная", 0.6149705, 1e-12, "1899 regulations: vodka bottle 1/20 vedro"},
    {14, 139, "Гарнец", 3.27984, 0, "garnets 3.27984 l"},
    {14, 142, "Четверик", 26.2387, 1e-5, "Great Soviet Encyclopedia: chetverik 26.24 l, 8 garntsy"},
    {14, 146, "Осьмина", 104.956, 2e-5,
     "1899 regulations: osmina 104.956 l (garnets-based figures differ in the 6th digit)"},
    {14, 149, "Четверть", 209.91, 1e-5, "chetvert 209.91 l, 64 garntsy"},
    {14, 188, "Кадь*старая (XV–XVI век)", 839.69, 1e-4, "kad = 4 chetverti, 839.69 l"},
    {14, 197, "Кубический аршин", 359.728828928, 1e-12, "arshin 0.7112 m"},
    {14, 198, "Кубическая сажень", 9712.678381056, 1e-12, "sazhen 2.1336 m"},

    // British and American (NIST Handbook 44, UK Weights and Measures Act 1985)
    {14, 205, "Дюйм ^3", 0.016387064, 0, "inch 0.0254 m"},
    {14, 207, "Ярд ^3", 764.554857984, 1e-12, "yard 0.9144 m"},
    {14, 235, "Галлон*американский", 3.785411784, 0, "US gallon 231 in^3"},
    {14, 236, "Галлон*американский сухой", 4.40488377086, 0, "US dry gallon 268.8025 in^3"},
    {14, 237, "Галлон*британский", 4.54609, 0, "imperial gallon 4.54609 l"},
    {14, 250, "Бушель*американский", 35.23907016688, 0, "Winchester bushel 2150.42 in^3"},
    {14, 214, "Унция жидкая*американская", 0.0295735295625, 1e-12, "US fluid ounce 1/128 gallon"},
    {14, 215, "Унция жидкая*британская", 0.0284130625, 1e-12, "imperial fluid ounce 1/160 gallon"},
    {14, 223, "Пинта*британская", 0.56826125, 1e-12, "imperial pint 1/8 gallon"},
    {14, 256, "Баррель*нефтяной", 158.987294928, 1e-12, "petroleum barrel 42 US gallons"},
    {14, 286, "Борд-фут", 2.359737216, 1e-12, "board foot 144 in^3"},
    {14, 289, "Корд* ", 3624.556363776, 1e-12, "cord 128 ft^3"},
    {14, 299, "Акр-фут*международный", 1233481.83754752, 1e-12, "acre-foot 43560 ft^3"},
    {14, 44, "Чашка*американская", 0.2365882365, 0, "US cup 8 fl oz"},
    {14, 35, "Ложка*чайная (США)", 0.00492892159375, 0, "US teaspoon 1/6 fl oz"},

    // national and ancient measures; looser tolerances where the source rounds
    {14, 303, "Пинта парижская", 0.931, 1e-3, "pinte de Paris about 0.931 l"},
    {14, 324, "Фанега", 55.5, 1e-3, "Castilian fanega 55.5 l"},
    {14, 340, "Алкейре", 13.8, 1e-9, "Lisbon alqueire 13.8 l"},
    {14, 354, "Шеффель", 54.96, 1e-3, "Prussian Scheffel 1816, 54.96 l"},
    {14, 376, "Сё", 2401.0 / 1331, 1e-12, "Japanese sho 1891: 2401/1331 l"},
    {14, 369, "Квиан", 2000.0, 0, "Thai kwian 2000 l"},
    {14, 418, "Амфора", 26.2, 2e-2, "Roman amphora quadrantal about 26 l"},
    {14, 399, "Медимн", 52.0, 2e-2, "Attic medimnos about 52 l"},
    {14, 423, "Хекат", 4.8, 2e-2, "Egyptian hekat about 4.8 l"},
};
