/*
 * Pairs the file names of embedded pictures with the Russian words that describe them, and hands
 * each pair to ui::Picture. The table is constant and the one function walks it from top to
 * bottom, keeping no state of its own. The ScreenSet constructor calls it before it makes the main
 * screen, so the words are registered before any screen asks for a picture. The three glyph rows
 * use the same file names and the same words as the navigation bar's buttons, so a change to
 * either belongs in both places.
 */
#include "PictureDescriptions.h"

#include "ui/Picture.h"

#include <array>
#include <utility>

namespace app {

namespace {

// clang-format off
const std::array<std::pair<const char*, const char*>, 31> descriptions{{
    {"mark_tick.bmp",              "Отметка: верно"},
    {"mark_cross.bmp",             "Отметка: неверно"},
    {"face_smiling.bmp",           "Улыбающееся лицо: ответ верный"},
    {"face_sad.bmp",               "Грустное лицо: ответ неверный"},
    {"section_uniform.bmp",        "Разрез металла под раствором: ровный слой ржавчины по всей поверхности, равномерная коррозия"},
    {"section_points.bmp",         "Разрез металла: мелкие точки разрушения, точечная коррозия"},
    {"section_spots.bmp",          "Разрез металла: отдельные пятна разрушения, коррозия пятнами"},
    {"section_pits.bmp",           "Разрез металла: глубокие узкие язвы, язвенная коррозия"},
    {"section_cracks.bmp",         "Разрез металла: трещины, уходящие вглубь, коррозионное растрескивание"},
    {"section_intergranular.bmp",  "Разрез металла: разрушение по границам зёрен, межкристаллитная коррозия"},
    {"section_selective.bmp",      "Разрез сплава: разрушается одна его составляющая, избирательная коррозия"},
    {"rusting_drop.bmp",           "Ржавление железа под каплей воды: анод под каплей, катод вокруг неё, путь электронов, ржавчина"},
    {"tin_iron_couple.bmp",        "Луженое железо в кислоте: гальванический элемент железо – олово, на олове выделяется водород"},
    {"scratched_zinc_on_iron.bmp", "Железо, покрытое цинком, с царапиной: цинк растворяется, на железе выделяется водород"},
    {"scratched_tin_on_iron.bmp",  "Железо, покрытое оловом, с царапиной: железо растворяется, на олове выделяется водород"},
    {"cathodic_protection_scheme.bmp", "Схема катодной защиты: защищаемое изделие соединено с отрицательным полюсом источника тока"},
    {"protector_protection.bmp",   "Протекторная защита: к изделию присоединён более активный металл, который разрушается вместо него"},
    {"protector_pipe_in_soil.bmp", "Трубопровод в грунте с присоединённым к нему протектором"},
    {"activity_series.bmp",        "Ряд активности металлов"},
    {"numeral_one.bmp",            "1"},
    {"numeral_two.bmp",            "2"},
    {"sign_minus_red.bmp",         "минус"},
    {"sign_plus_red.bmp",          "плюс"},
    {"glyph_back.bmp",             "Назад"},
    {"glyph_home.bmp",             "В начало раздела"},
    {"glyph_next.bmp",             "Далее"},
    {"about.jpg",                  "Рисунок о программе"},
    {"portrait_programmer1.bmp",   "Портрет разработчика программы"},
    {"portrait_programmer2.bmp",   "Портрет разработчика программы"},
    {"portrait_supervisor1.bmp",   "Портрет руководителя курса"},
    {"portrait_supervisor2.bmp",   "Портрет научного руководителя"},
}};
// clang-format on

} // namespace

// Reads none of the pictures: start-up touches only those its first screen shows.
void describePictures() {
    // The file names are plain ASCII, so Latin-1 reads them exactly; the descriptions are Cyrillic
    // and must go through UTF-8, or they would come out garbled. The array's size is written out
    // as 31: a 32nd row does not compile until it is raised, while a size larger than the rows
    // would pass null pointers here, which become empty strings.
    for (const auto& [file, words] : descriptions)
        ui::Picture::describeEmbedded(QString::fromLatin1(file), QString::fromUtf8(words));
}

} // namespace app
