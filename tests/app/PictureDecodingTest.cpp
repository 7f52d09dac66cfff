#include "support/Program.h"

#include "ui/Image.h"
#include "ui/Picture.h"

#include <QApplication>

namespace {

using testing_support::ProgramTest;

class PictureDecoding : public ProgramTest {};

// Run in a process of its own: pictures other tests showed are decoded already in this one.
TEST_F(PictureDecoding, TheMainScreenIsShownWithOnlyThePicturesItsFirstFrameShows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The title is drawn from the program's file, a band of rows at a time, as is the
            // background that 26 other screens show; the pipes the title's script brings up later
            // wait. Nothing larger than a button's glyph is decoded for the first frame.
            const auto ready = [](const char* name) { return ui::Picture::embedded(name).isReady(); };
            const bool title = ui::Picture::embedded("title.bmp").drawsFromFile();
            const bool pipes = ready("pipes.bmp");
            const bool background = ui::Picture::embedded("background.bmp").drawsFromFile();
            const qint64 decoded = ui::pictureCounts().readyBytes;
            // The hidden pipes are made once the main screen is painted, with the other screens.
            for (int round = 0; round < 1000 && !screens->allReady(); ++round)
                QCoreApplication::processEvents();
            const bool pipesLater = ready("pipes.bmp") && control<ui::Image>(1, "Image2").isHidden();
            std::fprintf(stderr, "title %d pipes %d background %d pipes later %d decoded %lld\n", int(title),
                         int(pipes), int(background), int(pipesLater), static_cast<long long>(decoded));
            std::_Exit(title && !pipes && background && pipesLater && decoded < 64 * 1024 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "title 1 pipes 0 background 1 pipes later 1");
}

// In a process of its own too, so that every showing is a first one.
TEST_F(PictureDecoding, EveryScreensFirstShowingHasItsPicturesReadyBeforeItsFirstFrame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int missing = 0;
            for (int n = 2; n <= 37; ++n) {
                app::Screen& screen = form(n);
                screen.Show();
                // No event has been handled since Show: what the first frame paints is all there.
                for (const ui::Image* image : screen.findChildren<ui::Image*>())
                    if (image->hasPicture() && !image->source().isReady(screen.devicePixelRatioF())) {
                        std::fprintf(stderr, "Form%d %s not ready\n", n, qPrintable(image->objectName()));
                        ++missing;
                    }
                screen.Hide();
            }
            std::fprintf(stderr, "%d pictures not ready\n", missing);
            std::_Exit(missing == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "0 pictures not ready");
}

TEST_F(PictureDecoding, APictureShownByManyControlsIsDecodedOnceAndShared) {
    // The shared background of the lessons, on three screens.
    std::vector<const uchar*> pixels;
    for (int n : {2, 3, 15}) {
        form(n).Show();
        auto& background = control<ui::Image>(n, "Image1");
        ASSERT_TRUE(background.hasPicture()) << n;
        pixels.push_back(background.picture().constBits());
    }
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_EQ(pixels[0], pixels[2]);
    EXPECT_EQ(ui::Picture::embedded("background.bmp").image().constBits(), pixels[0]);
}

} // namespace
