#include "screens/TrainerFixture.h"

#include "ui/Image.h"
#include "ui/SpeedButton.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Set before main() makes the application, which reads them once.
const bool onADoubleScaleScreen = [] {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" DOUBLE_SCALE_SCREEN));
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("2"));
    return true;
}();

// This program runs on a screen at a scale of 2, as a classroom's high-density monitor is.
class ScreensAtDoubleScale : public testing_support::TrainerTest {
protected:
    void SetUp() override {
        form(1).Show();
        ASSERT_EQ(form(1).devicePixelRatioF(), 2.0) << "the tests must run at QT_SCALE_FACTOR=2";
        form(1).Hide();
    }

    static void expectSharp(const QImage& shown, QSize designSize, const std::string& what) {
        EXPECT_EQ(shown.devicePixelRatio(), 2.0) << what;
        EXPECT_EQ(shown.size(), designSize * 2) << what;
    }
};

// The lessons' figures and marks are drawn from twice their pixels, in their design boxes.
TEST_F(ScreensAtDoubleScale, TheLessonsShowTheirPicturesAtTwiceThePixels) {
    struct Case {
        int screen;
        const char* image;
        QSize designSize;
    };
    for (const Case& c :
         {Case{7, "Image2", {300, 231}}, Case{7, "Image12", {60, 60}}, Case{30, "Image8", {434, 365}},
          Case{31, "Image2", {345, 225}}, Case{31, "Image8", {33, 33}}, Case{2, "Image2", {109, 97}},
          Case{2, "Image6", {464, 98}}, Case{3, "Image2", {131, 112}}, Case{3, "Image3", {127, 109}},
          Case{15, "Image2", {41, 49}}}) {
        form(c.screen).Show();
        const std::string what = "Form" + std::to_string(c.screen) + " " + c.image;
        expectSharp(control<ui::Image>(c.screen, c.image).picture(), c.designSize, what);
        form(c.screen).Hide();
    }
}

// The cell a student builds, and the film's buttons under it, are as sharp as the rest.
TEST_F(ScreensAtDoubleScale, TheTrainersCellAndFilmButtonsAreDrawnAtTwiceThePixels) {
    openTrainer();
    pickAnode("Zn");
    pickCathode("Cu");
    ASSERT_TRUE(cellShown());
    expectSharp(control<ui::Image>(16, "Image2").picture(), {241, 161}, "the cell");
    for (const char* button : {"SpeedButton17", "SpeedButton18"})
        expectSharp(control<ui::SpeedButton>(16, button).glyph(), {18, 18}, button);
    // The film plays as sharp as its still picture.
    testing_support::realClickInView(control<ui::SpeedButton>(16, "SpeedButton17"));
    advance(450);
    expectSharp(control<ui::Image>(16, "Image2").picture(), {241, 161}, "a frame of the film");
}

// The grade screen's OK button carries its tick as finely as the navigation bar carries its arrows.
TEST_F(ScreensAtDoubleScale, TheGradeScreensOkButtonShowsItsTickAtTwiceThePixels) {
    form(21).Show();
    expectSharp(control<ui::SpeedButton>(21, "SpeedButton1").glyph(), {16, 14}, "the OK button");
}

// The gallery's pictures of a screen are taken as the screen shows it, at its own scale.
TEST_F(ScreensAtDoubleScale, ASnapshotHasTheScreensOwnPixels) {
    form(31).Show();
    const QImage snapshot = form(31).snapshot();
    EXPECT_EQ(snapshot.devicePixelRatio(), 2.0);
    EXPECT_EQ(snapshot.deviceIndependentSize().toSize() * 2, snapshot.size());
    EXPECT_GE(snapshot.deviceIndependentSize().width(), 345 + 16); // the rusting drop and its margin
}

} // namespace
