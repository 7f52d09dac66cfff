#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Picture.h"

namespace {

// Every picture of the protection screens: its box, the size of the picture drawn in it (clipped
// by the box where larger) and whether its bottom-left colour is see-through.
struct Placed {
    int screen;
    const char* name;
    QRect box;
    QSize picture;
    bool transparent;
};

// clang-format off
const std::vector<Placed> pictures{
    {5, "Image2", {24, 112, 33, 33}, {29, 30}, true},    {5, "Image5", {24, 328, 33, 33}, {29, 30}, true},
    {6, "Image2", {296, 26, 41, 41}, {39, 40}, true},    {6, "Image3", {440, 26, 41, 41}, {50, 40}, true},
    {6, "Image4", {8, 80, 33, 33}, {28, 35}, true},      {6, "Image5", {8, 272, 33, 41}, {28, 29}, true},
    {7, "Image2", {8, 112, 273, 217}, {300, 231}, false},
    {7, "Image12", {344, 120, 65, 65}, {60, 60}, true},  {7, "Image13", {344, 192, 73, 65}, {60, 60}, true},
    {7, "Image14", {288, 312, 73, 73}, {60, 60}, true},  {7, "Image15", {648, 312, 65, 57}, {60, 60}, true},
    {7, "Image3", {420, 112, 210, 65}, {210, 64}, true}, {7, "Image4", {416, 192, 210, 57}, {210, 58}, true},
    {7, "Image8", {392, 272, 273, 41}, {268, 49}, true}, // wide enough for the size of the cell's {7, "Image5", {376, 312, 273, 57}, {284, 76}, true},
    {7, "Image6", {352, 336, 145, 49}, {154, 72}, true}, {7, "Image7", {466, 336, 145, 57}, {154, 72}, true},
    {8, "Image2", {8, 120, 297, 217}, {300, 234}, false},
    {8, "Image8", {309, 136, 73, 65}, {60, 60}, true},   {8, "Image9", {309, 200, 73, 57}, {60, 60}, true},
    {8, "Image10", {292, 336, 65, 57}, {60, 60}, true},  {8, "Image11", {592, 336, 65, 65}, {60, 60}, true},
    {8, "Image3", {381, 120, 210, 57}, {210, 60}, true}, {8, "Image4", {374, 192, 217, 57}, {217, 58}, true},
    {8, "Image12", {336, 272, 281, 57}, {273, 63}, true}, {8, "Image5", {352, 336, 265, 65}, {242, 58}, true},
    {8, "Image6", {346, 360, 145, 57}, {154, 72}, true}, {8, "Image7", {460, 360, 145, 49}, {154, 72}, true},
    {10, "Image2", {248, 24, 41, 41}, {39, 40}, true},   {10, "Image3", {440, 24, 41, 41}, {50, 40}, true},
    // (The formulas of Form10's sentence stand where the sentence puts them: the typesetting check
    // measures them.)
    {11, "Image2", {600, 24, 249, 225}, {250, 225}, false},
    {30, "Image8", {604, 8, 389, 369}, {434, 365}, false},
};
// clang-format on

class ProtectionPictures : public ProtectionLessons {};

TEST_F(ProtectionPictures, EachPictureLiesInItsBoxAtItsOwnSizeWithSomethingDrawnWhereTheBoxShowsIt) {
    for (const Placed& placed : pictures) {
        SCOPED_TRACE(testing::Message() << "Form" << placed.screen << " " << placed.name);
        form(placed.screen).Show();
        const auto& image = control<ui::Image>(placed.screen, placed.name);
        EXPECT_EQ(image.geometry(), placed.box);
        EXPECT_EQ(image.isTransparent(), placed.transparent);
        const QImage& pixels = image.picture();
        ASSERT_EQ(pixels.size(), placed.picture);
        // The part the box shows holds ink: pixels unlike the see-through or blank colour.
        const QRect shown = QRect(QPoint(), placed.picture) & QRect(QPoint(), placed.box.size());
        const QRgb blank = pixels.pixel(0, pixels.height() - 1);
        int inked = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (qAlpha(pixels.pixel(x, y)) > 128 && pixels.pixel(x, y) != blank)
                    ++inked;
        EXPECT_GT(inked, shown.width() * shown.height() / 100) << "too little drawn where the box shows it";
        form(placed.screen).Hide();
    }
}

} // namespace
