#include "TrainerFixture.h"

#include "ui/Announcements.h"
#include "ui/Picture.h"
#include "ui/Pictures.h"
#include "ui/Timer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <numeric>

namespace {

using testing_support::TrainerTest;

// The frame files in the order the film shows them.
const QStringList frameFiles{"00.bmp", "0.bmp",  "1.bmp",  "2.bmp",  "3.bmp", "4.bmp",
                             "5.bmp",  "6.bmp",  "7.bmp",  "8.bmp",  "9.bmp", "10.bmp",
                             "11.bmp", "12.bmp", "13.bmp", "14.bmp", "15.bmp"};

// A frame that says which one it is: its colour is made from its place in the film.
QRgb frameColour(int index) {
    return qRgb(40 + index * 12, 200 - index * 7, 90);
}

class CellFilm : public TrainerTest {
protected:
    CellFilm() {
        for (int i = 0; i < frameFiles.size(); ++i) {
            QImage frame(241, 161, QImage::Format_RGB32);
            frame.fill(frameColour(i));
            frame.save(folder.filePath(frameFiles[i]), "BMP");
        }
    }

    // Opens the trainer on a right couple, with the film read from our folder.
    void showCell() {
        openTrainer();
        trainer().film().setFolder(folder.path());
        pickAnode("Zn");
        pickCathode("Cu");
        ASSERT_TRUE(cellShown());
    }
    void play() { testing_support::realClick(control<ui::SpeedButton>(16, "SpeedButton17")); }
    void rewind() { testing_support::realClick(control<ui::SpeedButton>(16, "SpeedButton18")); }

    // The place in the film of the frame on show; -1 for any other picture.
    int frameShown() const {
        const QImage& picture = control<ui::Image>(16, "Image2").picture();
        for (int i = 0; i < frameFiles.size(); ++i)
            if (picture.pixel(120, 80) == frameColour(i) && picture.size() == QSize(241, 161))
                return i;
        return -1;
    }
    bool showsTheDesignPicture() const {
        return control<ui::Image>(16, "Image2").source() == ui::Picture::embedded("cell.bmp");
    }
    bool filmRunning() const {
        for (int timer = 5; timer <= 21; ++timer)
            if (control<ui::Timer>(16, qPrintable(QStringLiteral("Timer%1").arg(timer))).isEnabled())
                return true;
        return false;
    }

    // The frames shown from now to `until`, sampled every 10 ms, each once in the order they came.
    std::vector<int> framesUntil(std::int64_t until) {
        std::vector<int> seen;
        for (std::int64_t t = clock->now(); t <= until; t += 10) {
            advance(t - clock->now());
            const int frame = frameShown();
            if (frame >= 0 && (seen.empty() || seen.back() != frame))
                seen.push_back(frame);
        }
        return seen;
    }

    QTemporaryDir folder;
};

TEST_F(CellFilm, PlayShowsTheSeventeenFramesAtATenthOfASecondAndStopsOnTheLast) {
    showCell();
    ASSERT_TRUE(showsTheDesignPicture());
    play();
    const std::int64_t playedAt = clock->now();
    for (int step = 1; step <= 17; ++step) {
        advance(playedAt + step * 100 - 1 - clock->now());
        EXPECT_EQ(frameShown(), step - 2) << "just before step " << step;
        if (step == 1) {
            EXPECT_TRUE(showsTheDesignPicture());
        }
        advance(1);
        EXPECT_EQ(frameShown(), step - 1) << "step " << step;
    }
    EXPECT_FALSE(filmRunning());
    advance(1000);
    EXPECT_EQ(frameShown(), 16); // "15.bmp" stays
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('\n').toStdString();
}

TEST_F(CellFilm, RewindStopsThePassShowsTheFirstFrameAndPlayStartsOver) {
    showCell();
    rewind(); // before any pass: the first frame replaces the design picture
    EXPECT_EQ(frameShown(), 0);

    play();
    advance(650);
    ASSERT_EQ(frameShown(), 5);
    rewind();
    EXPECT_EQ(frameShown(), 0);
    EXPECT_FALSE(filmRunning());
    advance(1000);
    EXPECT_EQ(frameShown(), 0);

    play();
    const std::int64_t playedAt = clock->now();
    advance(99);
    EXPECT_EQ(frameShown(), 0);
    advance(playedAt + 200 - clock->now());
    EXPECT_EQ(frameShown(), 1); // "0.bmp": the film starts from its beginning
    advance(1500);
    EXPECT_EQ(frameShown(), 16);
}

// A second press of play while the film runs leaves the pass under way to run to its end alone.
TEST_F(CellFilm, PlayPressedAgainDuringAPassLeavesThatPassToRunAlone) {
    std::vector<int> onePass(17);
    std::iota(onePass.begin(), onePass.end(), 0);
    for (int secondPressAt : {60, 650}) {
        SCOPED_TRACE(secondPressAt);
        showCell();
        play();
        const std::int64_t playedAt = clock->now();
        std::vector<int> seen = framesUntil(playedAt + secondPressAt);
        play();
        const std::vector<int> rest = framesUntil(playedAt + 3000);
        seen.insert(seen.end(), rest.begin(), rest.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, onePass);
        EXPECT_FALSE(filmRunning());
        rewind();
    }
}

TEST_F(CellFilm, TheFramesComeFromBesideTheExecutableWhateverTheCurrentDirectory) {
    // A folder of the same name in the current directory, with frames that are not the film's.
    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkdir("Фильмы");
    for (const QString& file : frameFiles) {
        QImage decoy(241, 161, QImage::Format_RGB32);
        decoy.fill(Qt::red);
        decoy.save(QDir(elsewhere.path()).filePath("Фильмы/" + file), "BMP");
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    openTrainer();
    pickAnode("Zn");
    pickCathode("Cu");
    ASSERT_TRUE(cellShown());
    EXPECT_EQ(caption("Label16"), "Zn");
    EXPECT_EQ(caption("Label17"), "Cu");
    play();
    const QDir film(QDir(QCoreApplication::applicationDirPath()).filePath("Фильмы"));
    advance(100);
    EXPECT_EQ(control<ui::Image>(16, "Image2").picture(), ui::loadPicture(film.filePath("00.bmp")));
    advance(1600);
    EXPECT_EQ(control<ui::Image>(16, "Image2").picture(), ui::loadPicture(film.filePath("15.bmp")));
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('\n').toStdString();
    QDir::setCurrent(before);
}

// The frames the build writes beside the program: the cell of the trainer's picture at rest, then
// sixteen frames of it working, each one moving on from the one before.
TEST(CellFilmFrames, TheBuildWritesSeventeenFramesOfTheCellBesideTheExecutable) {
    const QDir film(QDir(QCoreApplication::applicationDirPath()).filePath("Фильмы"));
    const QImage still = ui::Picture::embedded("cell.bmp").image().convertToFormat(QImage::Format_RGB32);
    QImage previous;
    for (const QString& file : frameFiles) {
        SCOPED_TRACE(file.toStdString());
        const QImage frame = ui::loadPicture(film.filePath(file)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(frame.size(), QSize(241, 161));
        if (file == "00.bmp")
            EXPECT_EQ(frame, still); // rewind shows the cell as the picture showed it
        else
            EXPECT_NE(frame, previous);
        previous = frame;
    }
}

// A frame that cannot be read ends the pass where it stands, with one report naming its path.
struct BrokenFrame {
    const char* what;
    std::function<void(const QString& path)> spoil;
};

class BrokenFilm : public CellFilm, public ::testing::WithParamInterface<BrokenFrame> {};

TEST_P(BrokenFilm, StopsAfterTheFrameBeforeWithOneReportNamingThePath) {
    const QString path = QDir(folder.path()).filePath("7.bmp");
    QFile::remove(path);
    GetParam().spoil(path);
    showCell();
    play();
    const std::int64_t playedAt = clock->now();
    advance(800);
    EXPECT_EQ(frameShown(), 7); // "6.bmp"
    EXPECT_TRUE(messages.errors.isEmpty());
    advance(playedAt + 900 - clock->now());
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_TRUE(messages.errors.front().contains(QDir::toNativeSeparators(path)))
        << messages.errors.front().toStdString();
    EXPECT_EQ(frameShown(), 7);
    EXPECT_FALSE(filmRunning());
    advance(3000);
    EXPECT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(frameShown(), 7);

    // The rest of the film still plays from its start once the frame is back.
    QDir(path).removeRecursively();
    QFile::remove(path);
    QImage frame(241, 161, QImage::Format_RGB32);
    frame.fill(frameColour(8));
    ASSERT_TRUE(frame.save(path, "BMP"));
    play();
    advance(1700);
    EXPECT_EQ(frameShown(), 16);
    EXPECT_EQ(messages.errors.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    CellFilm, BrokenFilm,
    ::testing::Values(BrokenFrame{"Missing", [](const QString&) {}},
                      BrokenFrame{"Corrupt",
                                  [](const QString& path) {
                                      QFile file(path);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                      file.write("BM this is no picture at all");
                                  }},
                      BrokenFrame{"Directory", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }}),
    [](const ::testing::TestParamInfo<BrokenFrame>& row) { return std::string(row.param.what); });

TEST_F(CellFilm, RewindWithTheFirstFrameMissingReportsOnce) {
    showCell();
    QFile::remove(QDir(folder.path()).filePath("00.bmp"));
    rewind();
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_TRUE(
        messages.errors.front().contains(QDir::toNativeSeparators(QDir(folder.path()).filePath("00.bmp"))));
    EXPECT_TRUE(showsTheDesignPicture());
    EXPECT_FALSE(filmRunning());
}

TEST_F(CellFilm, APassGoesOnWhileTheTrainerIsHiddenAndItsLastFrameIsShownByTheNextRightCouple) {
    showCell();
    play();
    advance(300);
    leaveAndComeBack();
    EXPECT_FALSE(cellShown());
    advance(1500);
    pickCathode("Ag");
    ASSERT_TRUE(cellShown());
    EXPECT_EQ(frameShown(), 16);
}

// The next right couple is told as the cell at rest, not as the frame an earlier pass left on show
// with the earlier couple's metals.
TEST_F(CellFilm, TheNextRightCoupleIsToldAsTheCellAtRestAfterAPass) {
    showCell();
    play();
    advance(2000);
    leaveAndComeBack();
    QStringList heard;
    QAccessible::setActive(true); // as a screen reader starting tells the program
    ui::setAnnouncementSink([&heard](QWidget&, const QString& words) { heard << words; });
    pickCathode("Ag");
    ui::setAnnouncementSink({});
    QAccessible::setActive(false);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_TRUE(heard.back().contains(ui::Picture::embedded("cell.bmp").description()))
        << heard.back().toStdString();
    EXPECT_FALSE(heard.back().contains(QStringLiteral("водород"))) << heard.back().toStdString();
}

} // namespace
