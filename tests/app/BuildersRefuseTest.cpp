/*
 * Gives the menu builder and the reveal script small design tables with one mistake each and
 * expects std::logic_error while they are being built, before anything is shown.
 */
#include "support/Printing.h"

#include "app/MenuTable.h"
#include "engine/RevealScript.h"

#include "ui/Form.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A design table with a mistake must stop the program being built, not build a wrong screen.
TEST(Builders, AMenuLineThatSkipsALevelIsRefused) {
    struct Case {
        const char* what;
        std::vector<app::MenuLine> lines;
    };
    const std::vector<Case> cases{
        {"a first line below the bar", {{1, "N1", "Файл"}}},
        {"a line two levels below its parent", {{0, "N1", "Файл"}, {2, "N2", "Выход"}}},
        {"a negative level", {{0, "N1", "Файл"}, {-1, "N2", "Выход"}}},
    };
    for (const Case& c : cases) {
        // Each table gets a form of its own, so nothing built from an earlier case can cause the
        // throw.
        ui::Form form("Form99");
        EXPECT_THROW(app::buildMenu(form, c.lines), std::logic_error) << c.what;
    }
    // Levels 0, 1, 0 go one level down and straight back to the bar, which must stay allowed.
    ui::Form good("Form98");
    EXPECT_NO_THROW(app::buildMenu(good, {{0, "N1", "Файл"}, {1, "N2", "Выход"}, {0, "N3", "Разделы"}}));
}

TEST(Builders, ATimerNamedByTwoStepsIsRefused) {
    QWidget screen;
    screen.setObjectName("Form99");
    // Both labels the steps name exist, so the repeated Timer1 is the mistake left to refuse.
    new ui::Label(&screen, "Label1", {0, 0}, {});
    new ui::Label(&screen, "Label2", {0, 20}, {});
    EXPECT_THROW(engine::RevealScript(screen, {{"Timer1", 40, "Label1", "да", 2, 2, {}, {}},
                                               {"Timer1", 40, "Label2", "нет", 3, 3, {}, {}}}),
                 std::logic_error);
}

} // namespace
