#include "support/Printing.h"
#include "support/Program.h"
#include "support/StudentInput.h"

#include "screens/shell/Unit1.h"

#include "ui/Image.h"
#include "ui/SpeedButton.h"

namespace {

using testing_support::clickWhereItLies;
using testing_support::ProgramTest;

// A main button clicked while the title script is still bringing in the first layout (its last
// 0.4 s): the first click ends the staged appearance, so no first-layout button lands afterwards on
// the second layout.
struct EarlyClick {
    int at;             // ms after start-up: the first button is in at 4200, the second at 4400
    const char* button; // the main button clicked
    QStringList shown;  // what the main screen shows from the click on
};

void PrintTo(const EarlyClick& click, std::ostream* out) {
    *out << click.button << " at " << click.at << " ms";
}

const QStringList topRow{"SpeedButton1", "SpeedButton8", "SpeedButton9"};
const QStringList theoryRow = topRow + QStringList{"SpeedButton4", "SpeedButton5", "SpeedButton12"};

class StagedAppearance : public ProgramTest, public ::testing::WithParamInterface<EarlyClick> {
protected:
    QStringList shownControls() const {
        QStringList names;
        for (const char* name :
             {"SpeedButton1", "SpeedButton2", "SpeedButton3", "Image2", "SpeedButton8", "SpeedButton9",
              "SpeedButton4", "SpeedButton5", "SpeedButton12", "SpeedButton6", "SpeedButton7",
              "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"})
            if (!form(1).findChild<QWidget*>(name)->isHidden())
                names << name;
        return names;
    }
};

TEST_P(StagedAppearance, AMainButtonClickedBeforeTheLastStepEndsIt) {
    const EarlyClick& early = GetParam();
    advance(early.at);
    clickWhereItLies(control<ui::SpeedButton>(1, early.button));
    // Every tick the script would still have had, and well after.
    for (int t = early.at; t <= 5400; t += 100) {
        advance(t - static_cast<int>(clock->now()));
        QStringList expected = early.shown;
        QStringList actual = shownControls();
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected) << "at " << t << " ms";
    }
    EXPECT_FALSE(static_cast<TForm1&>(form(1)).reveal().isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    InTheLastTicks, StagedAppearance,
    ::testing::Values(EarlyClick{4200, "SpeedButton1", theoryRow},
                      EarlyClick{4300, "SpeedButton1", theoryRow},
                      EarlyClick{4400, "SpeedButton1", theoryRow}, EarlyClick{4400, "SpeedButton2", topRow},
                      EarlyClick{4500, "SpeedButton2", topRow}, EarlyClick{4599, "SpeedButton1", theoryRow},
                      EarlyClick{4600, "SpeedButton3",
                                 topRow + QStringList{"SpeedButton15", "SpeedButton16"}}));

} // namespace
