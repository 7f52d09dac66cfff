#include "app/FormulaPicture.h"

#include "ui/Colors.h"
#include "ui/Picture.h"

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
         {Case{"glyph_back.bmp", {28, 28}}, Case{"tick.bmp", {32, 29}}, Case{"title.jpg", {1013, 679}}}) {
        const ui::Picture picture = ui::Picture::embedded(QString::fromLatin1(c.name));
        EXPECT_EQ(picture.size(), c.designSize) << c.name;
        const QImage fine = picture.image(2.0);
        EXPECT_EQ(fine.devicePixelRatio(), 2.0) << c.name;
        EXPECT_EQ(fine.size(), c.designSize * 2) << c.name;
        EXPECT_EQ(fine.deviceIndependentSize().toSize(), c.designSize) << c.name;
    }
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

} // namespace
