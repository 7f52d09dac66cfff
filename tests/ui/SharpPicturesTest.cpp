#include "app/FormulaPicture.h"

#include "ui/Colors.h"
#include "ui/Picture.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

namespace {

// On a screen at a scale of 2 a picture is drawn from twice its pixels, not blown up; its place
// and size on the screen stay those of the design.
TEST(SharpPictures, AScaleOfTwoGetsThePictureDrawnAtTwiceThePixels) {
    struct Case {
        const char* name;
        QSize designSize;
    };
    for (const Case& c :
         {Case{"glyph_back.bmp", {28, 28}}, Case{"tick.bmp", {32, 29}}, Case{"title.bmp", {1013, 679}},
          Case{"ring_red.bmp", {60, 60}}, Case{"scratched_tin_on_iron.bmp", {300, 234}},
          Case{"rusting_drop.bmp", {345, 225}}, Case{"rule_coefficients.bmp", {9, 113}},
          Case{"cell.bmp", {241, 161}}, Case{"film_play.bmp", {18, 18}}}) {
        const ui::Picture picture = ui::Picture::embedded(QString::fromLatin1(c.name));
        EXPECT_EQ(picture.size(), c.designSize) << c.name;
        const QImage fine = picture.image(2.0);
        EXPECT_EQ(fine.devicePixelRatio(), 2.0) << c.name;
        EXPECT_EQ(fine.size(), c.designSize * 2) << c.name;
        EXPECT_EQ(fine.deviceIndependentSize().toSize(), c.designSize) << c.name;
    }
}

// The cell stands on the window background, which a screen at a scale of 2 shows with each pixel
// doubled: round the vessel the finer cell must be that same background, or its box would show.
TEST(SharpPictures, TheFinerCellStandsOnTheWindowBackgroundAsTheCoarseOneDoes) {
    // The coarse drawing read from its file: the picture itself, once made for a finer screen,
    // serves a coarser one with its finer drawing.
    const QImage coarse = ui::loadPicture(QStringLiteral(":/assets/cell.bmp"));
    const QImage fine = ui::Picture::embedded(QStringLiteral("cell.bmp")).image(2.0);
    ASSERT_EQ(coarse.size(), QSize(241, 161));
    ASSERT_EQ(fine.size(), QSize(482, 322));
    for (const QPoint corner : {QPoint(0, 0), QPoint(240, 0), QPoint(0, 160), QPoint(240, 160)})
        for (const QPoint within : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(fine.pixel(corner * 2 + within), coarse.pixel(corner))
                << corner.x() << "," << corner.y();
}

TEST(SharpPictures, APictureWithNoFinerDrawingServesAtItsOwnPixels) {
    const QImage background = ui::Picture::embedded(QStringLiteral("background.bmp")).image(2.0);
    EXPECT_EQ(background.size(), QSize(1000, 800));
    EXPECT_EQ(background.devicePixelRatio(), 1.0);
}

TEST(SharpPictures, FormulasAreSetAtTheScreensOwnScale) {
    const ui::Picture formula =
        app::formulaPicture(QStringLiteral("SO_4^{2-}"), {80, 40}, app::formulaFont(20, ui::clYellow));
    const QImage fine = formula.image(2.0);
    EXPECT_EQ(fine.size(), QSize(160, 80));
    EXPECT_EQ(fine.devicePixelRatio(), 2.0);
}

// Pictures differing only in the font's weight, slant or underline are drawn apart, not served from
// one drawing.
TEST(SharpPictures, FormulasInAnotherStyleOfTheSameFontAreDrawnApart) {
    const QString text = QStringLiteral("SO_4^{2-}");
    const ui::FontSpec plain = app::formulaFont(20, ui::clYellow);
    const QImage plainImage = app::formulaPicture(text, {80, 40}, plain).image(1.0);
    for (auto styled : {&ui::FontSpec::bold, &ui::FontSpec::italic, &ui::FontSpec::underline}) {
        ui::FontSpec font = plain;
        font.*styled = true;
        const ui::Picture picture = app::formulaPicture(text, {80, 40}, font);
        EXPECT_FALSE(picture == app::formulaPicture(text, {80, 40}, plain));
        EXPECT_NE(picture.image(1.0), plainImage);
    }
}

} // namespace
