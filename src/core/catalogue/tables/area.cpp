// Units of area: metric, scientific, then the national and ancient systems; base unit the square metre.
#include "core/catalogue/exact.h"
#include "core/catalogue/tables.h"

namespace kovr::tables {
namespace {
// Squares of decimal lengths are written as their exact decimal values.
// US survey foot (1893 Mendenhall order).
constexpr Exact kSurveyFoot = 1200.0_x / 3937;
constexpr Exact kSurveyFoot2 = kSurveyFoot * kSurveyFoot;
// France: pied du roi, 1 m = 3 pieds 11.296 lignes (1799).
constexpr Exact kPied = 144.0_x / 443.296_x;
constexpr Exact kPied2 = kPied * kPied;
// Castile: vara de Burgos, legal equivalence of 1852; Mexico 0.838 m; Cuba 0.848 m.
constexpr Exact kVara2 = 0.698737169025_x; // 0.835905^2
constexpr Exact kVaraMx2 = 0.702244_x;
constexpr Exact kVaraCu2 = 0.719104_x;
constexpr Exact kEstadal2 = 16 * kVara2; // estadal = 4 varas
constexpr Exact kFanega = 576 * kEstadal2;
// China (market system): chi = 1/3 m, mu = 10000/15 m^2.
constexpr Exact kMu = 10000.0_x / 15;
// Japan (1891): shaku = 10/33 m, ken = 6 shaku, tsubo = 1 ken^2.
constexpr Exact kShaku = 10.0_x / 33;
constexpr Exact kTsubo = 36 * kShaku * kShaku;
// Ancient Greece: Attic pous 0.308 m.
constexpr Exact kPous2 = 0.094864_x;
// Rome: pes 0.296 m; iugerum = 28800 square feet.
constexpr Exact kPes2 = 0.087616_x;
constexpr Exact kIugerum = 28800 * kPes2;
// Egypt (modern): qasaba 3.55 m, feddan 333 1/3 square qasaba.
constexpr Exact kQasaba2 = 12.6025_x;
constexpr Exact kFeddan = kQasaba2 * 1000 / 3;
// Ancient Egypt: royal cubit 0.5236 m of 28 digits; setat = 100 x 100 cubits.
constexpr Exact kRoyalCubit = 0.5236_x;
constexpr Exact kDigit = kRoyalCubit / 28;
constexpr Exact kCubit2 = 0.27415696_x;
constexpr Exact kSetat = 10000 * kCubit2;
// Ancient Israel: amah 0.48 m; beit seah = 50 x 50 amot.
constexpr Exact kAmah2 = 0.2304_x;
constexpr Exact kBeitSeah = 2500 * kAmah2;
} // namespace

constexpr SourceRow AreaRows[] = {
    // rows 0-4: squares of metric lengths
    {"Миллиметр ^2", 1e-06},
    {"Сантиметр ^2", 0.0001},
    {"Дециметр ^2", 0.01},
    {"Метр ^2", 1.0},
    {"Километр ^2", 1000000.0},

    // rows 5-8: metric land measures
    StartBand(RowBand::Aligned),
    {"Ар*[а]", 100.0},
    StartBand(RowBand::WidthReference),
    {"Гектар*[га]", 10000.0},
    EndBand(RowBand::WidthReference),
    EndBand(RowBand::Aligned),
    {"Сантиар", 1.0},
    {"Сотка", 100.0},

    // nuclear cross sections
    StartGroup(NotationGroup::Science),
    {"Барн   [б, бн]", 1e-28},
    {"Шед", 1e-52}, // 1e-24 barn

    // old Russian (1835: arshin 0.7112 m, sazhen 3 arshin = 2.1336 m,
    // verst 500 sazhen). Land measures in square sazhens: kopna 240, osmina 600,
    // chetvert 1200, desyatina 2400 (1753 survey instruction), the farm
    // desyatinas 80 x 40 and 60 x 60, boyar 80 x 80, the "hundred" 100 x 100.
    StartGroup(NotationGroup::RU),
    {"Вершок ^2", 0.0019758025},
    {"Пядь ^2   (четверть аршина)", 0.03161284},
    {"Аршин ^2", 0.50580544},
    {"Сажень ^2", 4.55224896},
    {"Копна   (1/10 десятины)", 1092.5397504},
    {"Осьмина   (1/4 десятины)", 2731.349376},
    {"Четверть   (1/2 десятины)", 5462.698752},
    {"Десятина*(казённая)", 10925.397504},
    {"Десятина*(косая хозяйственная)", 14567.196672},
    {"Десятина*(круглая хозяйственная)", 16388.096256},
    {"Десятина*(боярская)", 29134.393344},
    {"Десятина*(сотенная)", 45522.4896},
    {"Верста ^2", 1138062.24},
    {"Верста ^2   (межевая)", 4552248.96},
    {"Миля ^2   (русская)", 55765049.76}, // mile = 7 versts

    // British and American (international foot 0.3048 m): rod 16.5 ft,
    // chain 66 ft, rood 10890 ft^2, acre 43560 ft^2; then squared lengths.
    // Sections (640 acres) and townships (36 sections) are in US survey feet.
    StartGroup(NotationGroup::BA),
    {"Перч   (square rod)", 25.29285264},
    {"Чейн ^2   (square chain)", 404.68564224},
    {"Руд   (rood)", 1011.7141056},
    {"Акр*(международный)", 4046.8564224},
    {"Акр*(геодезический США)", 43560 * kSurveyFoot2},
    {"Секция   (section)", 640 * 43560 * kSurveyFoot2},
    {"Тауншип   (township)", 36 * 640 * 43560 * kSurveyFoot2},
    {"Дюйм ^2*(square inch)", 0.00064516},
    {"Фут ^2*(square foot)", 0.09290304},
    {"Ярд ^2*(square yard)", 0.83612736},
    {"Миля ^2*(square mile)", 2589988.110336},

    // old French (pied du roi; perche of 18, 20 and 22 pieds)
    StartGroup(NotationGroup::FR),
    {"Пье ^2   (pied carre)", kPied2},
    {"Туаз ^2   (toise carree)", 36 * kPied2},
    {"Арпан*(парижский)", 32400 * kPied2},
    {"Арпан*(общий)", 40000 * kPied2},
    {"Арпан*(королевский)", 48400 * kPied2}, // des eaux et forêts

    // old Spanish (Castile and the colonies)
    StartGroup(NotationGroup::ES),
    {"Пульгада ^2   (pulgada cuadrada)", kVara2 / 1296},
    {"Пие ^2   (pie cuadrado)", kVara2 / 9},
    {"Вара ^2*(кастильская)", kVara2},
    {"Вара ^2*(мексиканская)", kVaraMx2},
    {"Эстадаль ^2   (estadal cuadrado)", kEstadal2},
    {"Куартильо   (cuartillo)", kFanega / 48},
    {"Селемин   (celemin)", kFanega / 12},
    {"Солар   (solar, Мексика)", 2500 * kVaraMx2},
    {"Арансада   (aranzada)", 400 * kEstadal2},
    {"Фанега*(кастильская)", kFanega},
    {"Фанега*(мексиканская)", 276 * 184 * kVaraMx2},
    {"Суэрте   (suerte, Мексика)", 552 * 276 * kVaraMx2},
    {"Кабальерия*(кубинская)", 432 * 432 * kVaraCu2},
    {"Кабальерия*(кастильская)", 60 * kFanega},
    {"Кабальерия*(мексиканская)", 1104 * 552 * kVaraMx2},
    {"Югада   (yugada)", 50 * kFanega},
    {"Ситио*(мелкого скота)", 25e6_x / 9 * 4 * kVaraMx2},
    {"Ситио*(крупного скота)", 25e6_x * kVaraMx2},
    {"Легуа ^2   (legua cuadrada)", 25e6_x * kVara2}, // legua of 5000 varas

    // old Portuguese and Brazilian: palmo 0.22 m, pe 1.5 palmo,
    // vara 5 palmos, braca 10 palmos; tarefa 30 x 30, quadra 60 x 60 bracas;
    // alqueires 50 x 100, 100 x 100, 100 x 200 bracas; legua 3000 bracas
    StartGroup(NotationGroup::PT),
    {"Палму ^2   (palmo quadrado)", 0.0484},
    {"Пе ^2   (pe quadrado)", 0.1089},
    {"Вара ^2   (vara quadrada)", 1.21},
    {"Браса ^2   (braca quadrada)", 4.84},
    {"Тарефа   (tarefa)", 4356.0},
    {"Квадра   (quadra)", 17424.0},
    {"Алкейре*(паулиста)", 24200.0},
    {"Алкейре*(минейро)", 48400.0},
    {"Алкейре*(баиано)", 96800.0},
    {"Легуа ^2   (legua quadrada)", 43560000.0},

    // Chinese market system
    StartGroup(NotationGroup::CN),
    {"Цунь ^2   (fang cun)", 1.0_x / 900},
    {"Чи ^2   (fang chi)", 1.0_x / 9},
    {"Хао   (hao)", kMu / 1000},
    {"Ли   (li, 1/100 му)", kMu / 100},
    {"Чжан ^2   (fang zhang)", 100.0_x / 9},
    {"Фэнь   (fen)", kMu / 10},
    {"Му   (mu)", kMu},
    {"Цин   (qing)", 100 * kMu},
    {"Ли ^2   (fang li)", 250000.0},

    // Thai
    StartGroup(NotationGroup::TH),
    {"Таранг-ва   (tarang wa)", 4.0},
    {"Нган   (ngan)", 400.0},
    {"Рай   (rai)", 1600.0},

    // Japanese; tatami of Edo (880 x 1760 mm) and Kyoto (955 x 1910 mm)
    StartGroup(NotationGroup::JP),
    {"Сун ^2   (sun)", kShaku *kShaku / 100},
    {"Сяку ^2   (shaku)", kShaku *kShaku},
    {"Го   (go, 1/10 цубо)", kTsubo / 10},
    {"Дзё*(эдома)", 0.88_x * 1.76_x},
    {"Дзё*(кёма)", 0.955_x * 1.91_x},
    {"Цубо   (tsubo)", kTsubo},
    {"Сэ   (se)", 30 * kTsubo},
    {"Тан   (tan)", 300 * kTsubo},
    {"Тё   (cho)", 3000 * kTsubo},
    {"Ри ^2   (ri)", 12960.0_x * 12960 * kShaku *kShaku},

    // ancient Greek, in square podes
    StartGroup(NotationGroup::GR),
    {"Акена   (akaina)", 100 * kPous2},
    {"Гектос   (hektos)", 5000.0_x / 3 * kPous2},
    {"Арура   (aroura)", 2500 * kPous2},
    {"Плетр   (plethron)", 10000 * kPous2},

    // ancient Roman, in square pedes; the fractions are those of the iugerum
    StartGroup(NotationGroup::IT),
    {"Пес ^2   (pes quadratus)", kPes2},
    {"Скрипулум   (scripulum)", kIugerum / 288},
    {"Секстула   (sextula)", kIugerum / 72},
    {"Актус простой   (actus simplex)", 480 * kPes2},
    {"Семунция   (semuncia)", kIugerum / 24},
    {"Унция   (uncia)", kIugerum / 12},
    {"Клима   (clima)", 3600 * kPes2},
    {"Секстанс   (sextans)", kIugerum / 6},
    {"Квадранс   (quadrans)", kIugerum / 4},
    {"Триенс   (triens)", kIugerum / 3},
    {"Версус   (versus)", 10000 * kPes2},
    {"Актус квадратный   (actus quadratus)", kIugerum / 2},
    {"Бес   (bes)", kIugerum * 2 / 3},
    {"Югер   (iugerum)", kIugerum},
    {"Гередий   (heredium)", 2 * kIugerum},
    {"Центурия   (centuria)", 200 * kIugerum},
    {"Сальтус   (saltus)", 800 * kIugerum},

    // Near East
    StartGroup(NotationGroup::BV),
    {"Сахм   (sahm)", kFeddan / 576},
    {"Касаба ^2   (qasaba)", kQasaba2},
    {"Кират   (qirat)", kFeddan / 24},
    {"Дунам*(метрический)", 1000.0},
    {"Дунам*(османский)", 919.3},
    {"Дунам*(кипрский)", 1337.803776}, // 14400 square feet,
    {"Дунам*(иракский)", 2500.0},
    {"Джериб   (jerib, Афганистан)", 2000.0},
    {"Феддан   (feddan)", kFeddan},

    // ancient Egypt
    StartGroup(NotationGroup::EG),
    {"Палец ^2   (джеба)", kDigit *kDigit},
    {"Ладонь ^2   (шесеп)", 16 * kDigit *kDigit},
    {"Пядь ^2   (педж-аа)", 196 * kDigit *kDigit},
    {"Фут ^2   (джесер)", 256 * kDigit *kDigit},
    {"Локоть ^2*(малый)", 576 * kDigit *kDigit},
    {"Локоть ^2*(царский)", kCubit2},
    {"Та   (земельный локоть)", kSetat / 100},
    {"Са   (1/8 сетата)", kSetat / 8},
    {"Хесеб   (1/4 сетата)", kSetat / 4},
    {"Ремен   (1/2 сетата)", kSetat / 2},
    {"Сетат*(арура)", kSetat},
    {"Сетат*(птолемеевская арура)", 52.5_x * 52.5_x}, // cubit of 0.525 m
    {"Ха   (10 сетатов)", 10 * kSetat},
    {"Хет ^2   (khet)", kSetat},
    {"Итеру ^2   (iteru)", 20000.0_x * 20000 * kCubit2},

    // ancient Hebrew (Mishnaic field measures by seed sown)
    StartGroup(NotationGroup::IL),
    {"Локоть ^2   (ама)", kAmah2},
    {"Бейт-рова", kBeitSeah / 24},
    {"Бейт-кав", kBeitSeah / 6},
    {"Бейт-таркав", kBeitSeah / 2},
    {"Бейт-сеа", kBeitSeah},
    {"Бейт-сеатаим", 2 * kBeitSeah},
    {"Бейт-летех", 15 * kBeitSeah},
    {"Бейт-кор", 30 * kBeitSeah},
};
const Table Area = Compiled<AreaRows>::Value;
} // namespace kovr::tables
