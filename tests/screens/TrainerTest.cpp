#include "TrainerFixture.h"

#include "ui/Colors.h"
#include "ui/Timer.h"

#include <map>

namespace {

using testing_support::TrainerTest;

// The order of the electrode potentials the couples are judged by, as the course teaches it:
// the lower, the more active the metal.
const std::map<QString, int> seriesRank{
    {"Al", 1}, {"Ti", 2},  {"Mn", 3},  {"Zn", 4},  {"Cr", 5},  {"Fe", 6},  {"Co", 7},  {"Ni", 8},
    {"Sn", 9}, {"Pb", 10}, {"Bi", 12}, {"Cu", 13}, {"Ag", 14}, {"Pt", 15}, {"Au", 16},
};

enum class Outcome { Right, WrongAnode, WrongCathode };

class Trainer : public TrainerTest {
protected:
    // What the screen shows after a pick judged with the other electrode chosen.
    void expectOutcome(Outcome outcome, const QString& anode, const QString& cathode) const {
        const bool right = outcome == Outcome::Right;
        EXPECT_EQ(cellShown(), right);
        EXPECT_EQ(shown("Label7"), !right);
        EXPECT_EQ(shown("Label8"), outcome == Outcome::WrongAnode);
        EXPECT_EQ(shown("Label10"), outcome == Outcome::WrongCathode);
        EXPECT_EQ(shown("Label9"), !right);
        EXPECT_EQ(caption("Label5"), anode);
        EXPECT_EQ(caption("Label6"), cathode);
        EXPECT_EQ(caption("Label16"), anode);
        EXPECT_EQ(caption("Label17"), cathode);
    }
};

TEST_F(Trainer, TheActivityRowRunsFromTheMostActiveMetalToTheNoblestWithHydrogenInRed) {
    struct Place {
        const char* button;
        const char* caption;
    };
    // Ti stands second, where its potential puts it; Mn to Ni follow it.
    const std::vector<Place> row{
        {"SpeedButton1", "Al"},  {"SpeedButton8", "Ti"},  {"SpeedButton2", "Mn"},  {"SpeedButton3", "Zn"},
        {"SpeedButton4", "Cr"},  {"SpeedButton5", "Fe"},  {"SpeedButton6", "Co"},  {"SpeedButton7", "Ni"},
        {"SpeedButton9", "Sn"},  {"SpeedButton10", "Pb"}, {"SpeedButton11", "H"},  {"SpeedButton12", "Bi"},
        {"SpeedButton13", "Cu"}, {"SpeedButton14", "Ag"}, {"SpeedButton15", "Pt"}, {"SpeedButton16", "Au"},
    };
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& button = control<ui::SpeedButton>(16, row[i].button);
        EXPECT_EQ(button.caption(), row[i].caption) << row[i].button;
        EXPECT_EQ(button.geometry(), QRect(32 + 40 * static_cast<int>(i), 48, 33, 33)) << row[i].button;
        EXPECT_EQ(button.fontSpec().family, "Times New Roman") << row[i].button;
        EXPECT_EQ(button.fontSpec().pixels, 21) << row[i].button;
        EXPECT_EQ(button.fontColor(), QString(row[i].caption) == "H" ? ui::clRed : ui::clNavy)
            << row[i].button;
    }
}

TEST_F(Trainer, TheScreenIsBuiltAsDesigned) {
    struct LabelRow {
        const char* name;
        QPoint place;
        const char* caption;
        int pixels;
        QColor colour;
    };
    const std::vector<LabelRow> labels{
        {"Label1", {208, 8}, "Ряд активности металлов:", 24, ui::clWhite},
        {"Label3", {160, 96}, "Из выше приведенных элементов выберите", 19, ui::clWhite},
        {"Label2", {48, 128}, "анод:", 24, ui::clWhite},
        {"Label5", {120, 128}, "", 19, ui::clYellow},
        // Both headings on one line.
        {"Label4", {520, 128}, "катод: ", 24, ui::clWhite},
        {"Label6", {600, 128}, "", 19, ui::clYellow},
        {"Label7", {264, 152}, "не правильно!", 16, ui::clRed},
        {"Label8", {192, 176}, "потенциал анода < потенциала катода", 16, ui::clWhite},
        {"Label10", {184, 176}, "потенциал катода более положит, чем у анода", 16, ui::clWhite},
        {"Label9", {248, 200}, "см. таблицу потенциалов", 16, ui::clWhite},
        {"Label15", {268, 251}, "-", 19, ui::clWhite}, // a mark beside the top of its plate
        {"Label14", {429, 251}, "+", 19, ui::clWhite},
        {"Label12", {192, 376}, "Анод", 19, ui::clWhite},
        {"Label13", {512, 376}, "Катод", 19, ui::clWhite},
        {"Label16", {296, 368}, "", 19, ui::clBlack},
        {"Label17", {392, 368}, "", 19, ui::clBlack}, // level with the other plate's name
    };
    for (const LabelRow& row : labels) {
        const auto& label = control<ui::Label>(16, row.name);
        EXPECT_EQ(label.pos(), row.place) << row.name;
        EXPECT_EQ(label.caption(), row.caption) << row.name;
        EXPECT_EQ(label.fontSpec().family, "Arial") << row.name;
        EXPECT_EQ(label.fontSpec().pixels, row.pixels) << row.name;
        if (row.colour == ui::clRed) {
            // A red still, light enough to read on the blue.
            const QColor red = label.fontColor();
            EXPECT_EQ(red.red(), 255) << row.name;
            EXPECT_EQ(red.green(), red.blue()) << row.name;
        } else {
            EXPECT_EQ(label.fontColor(), row.colour) << row.name;
        }
    }
    for (const auto& [name, place] : std::vector<std::pair<const char*, QRect>>{
             {"Button1", {64, 168, 75, 25}}, {"Button2", {560, 168, 75, 25}}}) {
        EXPECT_EQ(control<ui::Button>(16, name).geometry(), place) << name;
        EXPECT_EQ(control<ui::Button>(16, name).caption(), "выбор") << name;
    }
    for (const auto& [name, place] : std::vector<std::pair<const char*, QRect>>{
             {"SpeedButton17", {336, 416, 23, 22}}, {"SpeedButton18", {368, 416, 23, 22}}}) {
        const auto& button = control<ui::SpeedButton>(16, name);
        EXPECT_EQ(button.geometry(), place) << name;
        EXPECT_TRUE(button.isFlat()) << name;
        EXPECT_TRUE(button.hasGlyph()) << name;
    }
    const auto& cell = control<ui::Image>(16, "Image2");
    EXPECT_EQ(cell.geometry(), QRect(248, 240, 241, 161));
    EXPECT_EQ(cell.picture().size(), QSize(241, 161));
    EXPECT_FALSE(cell.isCentred());
    for (const auto& [name, interval] : std::vector<std::pair<const char*, int>>{
             {"Timer1", 350}, {"Timer2", 350}, {"Timer3", 350}, {"Timer4", 8000}})
        EXPECT_EQ(control<ui::Timer>(16, name).interval(), interval) << name;
    for (int timer = 5; timer <= 21; ++timer)
        EXPECT_EQ(control<ui::Timer>(16, qPrintable(QStringLiteral("Timer%1").arg(timer))).interval(), 100)
            << timer;
}

// Every couple of the fifteen metals, each judged twice: once as the anode is picked with the
// cathode chosen, once as the cathode is picked with the anode chosen. The picks follow one another
// as a student's would, so each is checked against what was on screen just before it: a right
// couple shows the cell and leaves earlier feedback as it stands.
TEST_F(Trainer, EveryCoupleIsJudgedByTheSeriesInBothPickOrders) {
    openTrainer();
    struct Feedback {
        bool headline, anodeLine, cathodeLine, pointer;
        bool operator==(const Feedback&) const = default;
    };
    auto feedback = [this] {
        return Feedback{shown("Label7"), shown("Label8"), shown("Label10"), shown("Label9")};
    };
    QString anode;
    QString cathode;
    auto pick = [&](bool anodePick, const QString& metal) {
        if (anodePick) {
            chooseAnode();
            anode = metal;
        } else {
            chooseCathode();
            cathode = metal;
        }
        const Feedback before = feedback();
        const bool cellBefore = cellShown();
        clickMetal(metal);
        SCOPED_TRACE(
            (QString(anodePick ? "anode pick " : "cathode pick ") + anode + " | " + cathode).toStdString());
        EXPECT_EQ(caption("Label5"), anode);
        EXPECT_EQ(caption("Label6"), cathode);
        EXPECT_EQ(caption(anodePick ? "Label16" : "Label17"), metal);
        if (anode.isEmpty() || cathode.isEmpty()) {
            EXPECT_EQ(feedback(), before);
            EXPECT_EQ(cellShown(), cellBefore);
        } else if (seriesRank.at(anode) < seriesRank.at(cathode)) {
            EXPECT_TRUE(cellShown());
            EXPECT_EQ(feedback(), before);
        } else {
            EXPECT_FALSE(cellShown());
            EXPECT_EQ(feedback(), (Feedback{true, anodePick, !anodePick, true}));
        }
    };
    for (const auto& [a, anodeRank] : seriesRank) {
        for (const auto& [c, cathodeRank] : seriesRank) {
            pick(false, c); // judged with the anode of the couple before
            pick(true, a);
            pick(false, c);
            if (HasFailure())
                return;
        }
    }
}

TEST_F(Trainer, ZincAnodeAndCopperCathodeShowTheCellWithBothNamesInEitherOrder) {
    openTrainer();
    pickAnode("Zn");
    EXPECT_FALSE(cellShown()); // the cathode is still to be chosen
    EXPECT_TRUE(noFeedback());
    pickCathode("Cu");
    expectOutcome(Outcome::Right, "Zn", "Cu");
    EXPECT_EQ(control<ui::Label>(16, "Label16").geometry().topLeft(), QPoint(296, 368));
    EXPECT_EQ(control<ui::Label>(16, "Label17").geometry().topLeft(), QPoint(392, 368));

    leaveAndComeBack();
    pickCathode("Cu");
    pickAnode("Zn");
    expectOutcome(Outcome::Right, "Zn", "Cu");
}

// With only one electrode chosen there is nothing to judge: the pick writes its metal and waits.
struct FirstPick {
    bool anode;
    const char* metal;
};
class FirstPickOfTheRun : public Trainer, public ::testing::WithParamInterface<FirstPick> {};

TEST_P(FirstPickOfTheRun, WritesTheMetalAndGivesNoVerdict) {
    const FirstPick pick = GetParam();
    openTrainer();
    if (pick.anode)
        pickAnode(pick.metal);
    else
        pickCathode(pick.metal);
    EXPECT_EQ(caption(pick.anode ? "Label5" : "Label6"), pick.metal);
    EXPECT_EQ(trainer().findChild<ui::Label*>(pick.anode ? "Label16" : "Label17")->caption(), pick.metal);
    EXPECT_EQ(colour(pick.anode ? "Label2" : "Label4"), ui::clWhite);
    EXPECT_FALSE(cellShown());
    EXPECT_TRUE(noFeedback());
    advance(9000);
    EXPECT_TRUE(noFeedback());
}

INSTANTIATE_TEST_SUITE_P(Trainer, FirstPickOfTheRun,
                         ::testing::Values(FirstPick{true, "Zn"}, FirstPick{true, "Cu"},
                                           FirstPick{true, "Au"}, FirstPick{false, "Cu"},
                                           FirstPick{false, "Al"}, FirstPick{false, "Au"}));

TEST_F(Trainer, AWrongCoupleHidesTheCellAndTheNextRightCoupleShowsItAgain) {
    openTrainer();
    pickAnode("Zn");
    pickCathode("Cu");
    ASSERT_TRUE(cellShown());
    pickCathode("Al");
    expectOutcome(Outcome::WrongCathode, "Zn", "Al");
    pickCathode("Ag");
    EXPECT_TRUE(cellShown());
    EXPECT_EQ(caption("Label16"), "Zn");
    EXPECT_EQ(caption("Label17"), "Ag");
}

TEST_F(Trainer, EachChooseButtonPressAdmitsOnePickAndHydrogenIsNeverPicked) {
    openTrainer();
    // Before any choose button a metal click only uses up the pick, and so does the next.
    clickMetal("Zn");
    clickMetal("Cu");
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_EQ(caption("Label6"), "");
    EXPECT_TRUE(noFeedback());

    chooseAnode();
    clickMetal("H");
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_TRUE(trainer().Timer1->isEnabled()); // the prompt still waits for a metal
    clickMetal("Zn");
    clickMetal("Fe"); // the pick is used up
    EXPECT_EQ(caption("Label5"), "Zn");
    EXPECT_EQ(caption("Label16"), "Zn");

    chooseCathode();
    clickMetal("H");
    clickMetal("Cu");
    clickMetal("Al");
    EXPECT_EQ(caption("Label6"), "Cu");
    EXPECT_TRUE(cellShown());
    EXPECT_TRUE(noFeedback());
}

// A prompt blinks yellow and red at 350 ms from the press of its choose button; the phase is
// shared, so the cathode prompt goes on from where the anode prompt stopped.
TEST_F(Trainer, PromptsAndTheWrongHeadlineBlinkToTheTickAndTheLinesGoAfterEightSeconds) {
    openTrainer();
    EXPECT_EQ(colour("Label2"), ui::clWhite);
    EXPECT_EQ(colour("Label4"), ui::clWhite);
    int phase = trainer().BlinkPhase;
    ASSERT_EQ(phase, 0); // the two prompts ticked together, unseen, since start-up

    chooseAnode();
    const std::int64_t anodeAt = clock->now();
    QColor expected = ui::clWhite;
    for (int tick = 1; tick <= 5; ++tick) {
        advance(anodeAt + tick * 350 - 1 - clock->now());
        EXPECT_EQ(colour("Label2"), expected) << "just before tick " << tick;
        advance(1);
        expected = phase == 0 ? ui::clYellow : ui::clRed;
        phase = 1 - phase;
        EXPECT_EQ(colour("Label2"), expected) << "tick " << tick;
        EXPECT_EQ(colour("Label4"), ui::clWhite);
    }
    clickMetal("Fe");
    EXPECT_EQ(colour("Label2"), ui::clWhite);

    chooseCathode();
    const std::int64_t cathodeAt = clock->now();
    for (int tick = 1; tick <= 3; ++tick) {
        advance(cathodeAt + tick * 350 - clock->now());
        EXPECT_EQ(colour("Label4"), phase == 0 ? ui::clYellow : ui::clRed) << "tick " << tick;
        phase = 1 - phase;
        EXPECT_EQ(colour("Label2"), ui::clWhite);
    }
    advance(100);
    clickMetal("Zn"); // Fe | Zn: the cathode is the more active
    const std::int64_t wrongAt = clock->now();
    EXPECT_EQ(colour("Label4"), ui::clWhite);
    ASSERT_TRUE(shown("Label7"));
    bool headline = true;
    auto headlineTicks = [&](int first, int last) {
        for (int tick = first; tick <= last; ++tick) {
            advance(wrongAt + tick * 350 - 1 - clock->now());
            EXPECT_EQ(shown("Label7"), headline) << "just before tick " << tick;
            advance(1);
            headline = phase == 0;
            phase = 1 - phase;
            EXPECT_EQ(shown("Label7"), headline) << "tick " << tick;
        }
    };
    headlineTicks(1, 22); // to 7,7 s
    advance(wrongAt + 7999 - clock->now());
    EXPECT_TRUE(shown("Label10"));
    EXPECT_TRUE(shown("Label9"));
    EXPECT_FALSE(shown("Label8"));
    advance(1);
    EXPECT_FALSE(shown("Label10"));
    EXPECT_FALSE(shown("Label9"));
    headlineTicks(23, 30); // the headline blinks on
    EXPECT_FALSE(shown("Label10"));
    EXPECT_FALSE(shown("Label9"));
    EXPECT_FALSE(shown("Label8"));
}

// A choose button stops the feedback where it stands; a right pick then shows the cell beside it.
TEST_F(Trainer, AChooseButtonFreezesTheWrongFeedbackAndARightPickShowsTheCellBesideIt) {
    for (int headlineTicks : {1, 2}) {
        SCOPED_TRACE(headlineTicks);
        openTrainer();
        pickCathode("Zn");
        pickAnode("Fe");
        const std::int64_t wrongAt = clock->now();
        advance(headlineTicks * 350);
        const bool frozenHeadline = shown("Label7");
        chooseCathode();
        EXPECT_EQ(colour("Label2"), ui::clWhite);
        advance(9000); // past the moment the lines would have gone
        EXPECT_EQ(shown("Label7"), frozenHeadline);
        EXPECT_TRUE(shown("Label8"));
        EXPECT_TRUE(shown("Label9"));
        EXPECT_GT(clock->now() - wrongAt, 8000);
        clickMetal("Cu");
        EXPECT_TRUE(cellShown());
        EXPECT_EQ(shown("Label7"), frozenHeadline);
        EXPECT_TRUE(shown("Label8"));
        EXPECT_TRUE(shown("Label9"));
        EXPECT_EQ(caption("Label16"), "Fe");
        EXPECT_EQ(caption("Label17"), "Cu");
        leaveAndComeBack();
    }
}

TEST_F(Trainer, ComingBackClearsTheFeedbackAndTheCellAndKeepsTheChosenMetals) {
    openTrainer();
    pickAnode("Zn");
    pickCathode("Cu");
    pickCathode("Al"); // wrong: the headline blinks, the lines are shown
    chooseAnode();     // and a pick is left open
    advance(350);
    ASSERT_NE(colour("Label2"), ui::clWhite);

    leaveAndComeBack();
    EXPECT_TRUE(noFeedback());
    EXPECT_FALSE(cellShown());
    EXPECT_EQ(colour("Label2"), ui::clWhite);
    EXPECT_EQ(colour("Label4"), ui::clWhite);
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_EQ(caption("Label6"), "Al");
    EXPECT_EQ(caption("Label16"), "Zn");
    EXPECT_EQ(caption("Label17"), "Al");
    advance(2000);
    EXPECT_EQ(colour("Label2"), ui::clWhite); // nothing blinks any more
    EXPECT_TRUE(noFeedback());

    // The open pick is taken at once, in the old mode.
    clickMetal("Al");
    EXPECT_EQ(caption("Label5"), "Al");
    EXPECT_TRUE(shown("Label7")); // Al | Al: one metal with itself
    EXPECT_TRUE(shown("Label8"));
}

// A wrong couple left blinking: once the student is back, the headline stays off, at the moment of
// showing and after every tick of the blink that follows.
TEST_F(Trainer, AfterLeavingAWrongCoupleTheWrongHeadlineStaysOffAfterItsNextTicks) {
    openTrainer();
    pickAnode("Zn");
    pickCathode("Al"); // wrong: "не правильно!" blinks
    ASSERT_TRUE(shown("Label7"));
    advance(350);
    leaveAndComeBack();
    EXPECT_FALSE(shown("Label7"));
    for (int tick = 1; tick <= 3; ++tick) {
        advance(350);
        EXPECT_FALSE(shown("Label7")) << "after tick " << tick;
    }
    EXPECT_TRUE(noFeedback());
}

} // namespace
