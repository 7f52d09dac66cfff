/*
 * Tests radio buttons and check boxes by clicking them with a simulated mouse, setting them from
 * code and reading them as properties, then comparing which are checked and which handlers ran.
 * RadioScreen's handlers append to one shared log, so the order of clicks can be compared as well
 * as the final state. Tests that hold for both controls loop over choiceKinds(), which hides the
 * concrete type behind functions. Each pass of a loop builds its own screen, so no control's state
 * passes to the next.
 */
#include "support/Printing.h"

#include "ui/CheckBox.h"
#include "ui/Colors.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QColor screenBlue{0x2A, 0x54, 0x7F};

// Radio buttons 1 and 2 in one panel, 3 and 4 in another, 5 and 6 on the screen itself: three groups.
// Every handler that runs writes its button's number down.
struct RadioScreen {
    RadioScreen() {
        screen.resize(300, 120);
        auto* left = new ui::Panel(&screen, "Panel1", {0, 0, 100, 60});
        auto* right = new ui::Panel(&screen, "Panel2", {100, 0, 100, 60});
        const std::vector<QWidget*> parents{left, left, right, right, &screen, &screen};
        for (int n = 1; n <= 6; ++n) {
            // Places count from the parent's corner, two rows to a group. Buttons 5 and 6 lie
            // below the panels, which end at y 60: the top of 6 is 5 + 24 + 60 = 89.
            const QRect place(5, 5 + 24 * ((n - 1) % 2) + (n > 4 ? 60 : 0), 80, 20);
            auto* radio = new ui::RadioButton(parents[n - 1], QStringLiteral("RadioButton%1").arg(n), place,
                                              QStringLiteral("вариант %1").arg(n));
            radio->OnClick = [this, n] { handled.push_back(n); };
            radios.push_back(radio);
        }
        screen.show();
    }

    ui::RadioButton& radio(int n) const { return *radios[n - 1]; }
    void clickWithMouse(int n) const { QTest::mouseClick(&radio(n), Qt::LeftButton, {}, QPoint(6, 10)); }
    // The numbers come out ascending whatever the order of clicks, so expected lists of checked
    // buttons must be sorted, while those of handled follow the clicks.
    std::vector<int> checked() const {
        std::vector<int> numbers;
        for (int n = 1; n <= 6; ++n)
            if (radio(n).isChecked())
                numbers.push_back(n);
        return numbers;
    }

    QWidget screen;
    std::vector<ui::RadioButton*> radios;
    std::vector<int> handled;
};

TEST(RadioButton, AClickChecksItWithinTheGroupOfItsParentAndRunsItsHandlerOnlyIfItWasUnchecked) {
    struct Case {
        std::vector<int> clicks;
        std::vector<int> checked;
        std::vector<int> handled;
    };
    // In the last case the second click on 6 finds it checked and logs nothing, while the final
    // click on 5 finds it unchecked again, since 6 had taken its place: four clicks, three handler
    // runs.
    const std::vector<Case> cases{
        {{1}, {1}, {1}},       {{1, 3, 5}, {1, 3, 5}, {1, 3, 5}},
        {{1, 2}, {2}, {1, 2}}, {{1, 3, 2, 4, 6}, {2, 4, 6}, {1, 3, 2, 4, 6}},
        {{1, 1}, {1}, {1}},    {{5, 6, 6, 5}, {5}, {5, 6, 5}},
    };
    for (const Case& c : cases) {
        RadioScreen s;
        for (int n : c.clicks)
            s.clickWithMouse(n);
        EXPECT_EQ(s.checked(), c.checked) << "clicks from " << c.clicks.front() << " to " << c.clicks.back();
        EXPECT_EQ(s.handled, c.handled) << "clicks from " << c.clicks.front() << " to " << c.clicks.back();
    }
}

TEST(RadioButton, ItsHandlerRunsWithTheGroupAlreadySettled) {
    RadioScreen s;
    s.radio(1).setChecked(true);
    std::vector<int> seen;
    // Replaces the handler that logs the number. If it ran before the group was settled, seen
    // would still contain 1.
    s.radio(2).OnClick = [&] { seen = s.checked(); };
    s.clickWithMouse(2);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(RadioButton, CheckingFromCodeRunsTheHandlerOnlyWhenItBecomesChecked) {
    struct Case {
        int before; // 0: none checked
        int target;
        bool value;
        std::vector<int> checked;
        std::vector<int> handled;
    };
    // Setting a button to false runs no handler: {1, 1, false} leaves the whole group unchecked,
    // and {1, 2, false} leaves 1 checked because 2 was not.
    const std::vector<Case> cases{
        {0, 1, true, {1}, {1}}, {1, 2, true, {2}, {2}}, {1, 1, true, {1}, {}},
        {1, 1, false, {}, {}},  {1, 2, false, {1}, {}}, {1, 3, true, {1, 3}, {3}},
    };
    for (const Case& c : cases) {
        RadioScreen s;
        if (c.before != 0)
            s.radio(c.before).setChecked(true);
        // Checking the first button has run its handler too; without this, {1, 2, true} would log
        // 1 and 2 instead of 2.
        s.handled.clear();
        s.radio(c.target).setChecked(c.value);
        const std::string what = "RadioButton" + std::to_string(c.target) + " set to " +
                                 (c.value ? "true" : "false") + " after " + std::to_string(c.before);
        EXPECT_EQ(s.checked(), c.checked) << what;
        EXPECT_EQ(s.handled, c.handled) << what;
    }
}

TEST(RadioButton, StateIsReadableAndWritableAsProperties) {
    RadioScreen s;
    // Hidden and disabled, button 2 can still be checked from code, and its handler still runs.
    s.radio(2).setShown(false);
    s.radio(2).setEnabled(false);
    // setProperty returns true only for a property the class declares; for an unknown name Qt
    // would add a dynamic one and return false.
    EXPECT_TRUE(s.radio(1).setProperty("checked", true));
    EXPECT_EQ(s.radio(1).property("checked").toBool(), true);
    EXPECT_TRUE(s.radio(2).setProperty("checked", true));
    EXPECT_EQ(s.radio(1).property("checked").toBool(), false);
    EXPECT_EQ(s.radio(2).property("shown").toBool(), false);
    EXPECT_EQ(s.radio(2).property("enabled").toBool(), false);
    EXPECT_EQ(s.radio(2).property("caption").toString(), "вариант 2");
    EXPECT_EQ(s.handled, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.screen.findChild<ui::RadioButton*>("RadioButton4"), &s.radio(4));
}

// A choice control of either kind under test, with what it takes to read and set its state.
struct ChoiceKind {
    const char* name;
    // make returns a control owned by the given parent; the other functions cast without a check,
    // so pass them only a control made by the same kind.
    std::function<ui::Control*(QWidget*, QRect)> make;
    std::function<bool(ui::Control*)> isChecked;
    std::function<void(ui::Control*, bool)> setChecked;
    std::function<void(ui::Control*, const QColor&)> setBackground;
};

const std::vector<ChoiceKind>& choiceKinds() {
    static const std::vector<ChoiceKind> kinds{
        {"RadioButton", [](QWidget* parent, QRect place) { return new ui::RadioButton(parent, "R", place); },
         [](ui::Control* c) { return static_cast<ui::RadioButton*>(c)->isChecked(); },
         [](ui::Control* c, bool on) { static_cast<ui::RadioButton*>(c)->setChecked(on); },
         [](ui::Control* c, const QColor& colour) {
             static_cast<ui::RadioButton*>(c)->setBackground(colour);
         }},
        {"CheckBox", [](QWidget* parent, QRect place) { return new ui::CheckBox(parent, "C", place); },
         [](ui::Control* c) { return static_cast<ui::CheckBox*>(c)->isChecked(); },
         [](ui::Control* c, bool on) { static_cast<ui::CheckBox*>(c)->setChecked(on); },
         [](ui::Control* c, const QColor& colour) { static_cast<ui::CheckBox*>(c)->setBackground(colour); }},
    };
    return kinds;
}

TEST(ChoiceControls, ADisabledOneIgnoresClicksUntilEnabledAgain) {
    for (const ChoiceKind& kind : choiceKinds()) {
        for (const bool panelDisabled : {false, true}) {
            QWidget screen;
            screen.resize(200, 100);
            // Declared after the screen, so it is destroyed first and removes itself from the
            // screen's children, which the screen would otherwise delete.
            ui::Panel panel(&screen, "Panel1", {0, 0, 150, 60});
            ui::Control* control = kind.make(&panel, {8, 8, 100, 20});
            int handled = 0;
            control->OnClick = [&] { ++handled; };
            (panelDisabled ? static_cast<QWidget*>(&panel) : control)->setEnabled(false);
            screen.show();
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, 10));
            control->click();
            EXPECT_FALSE(kind.isChecked(control))
                << kind.name << (panelDisabled ? " in a disabled panel" : "");
            EXPECT_EQ(handled, 0) << kind.name << (panelDisabled ? " in a disabled panel" : "");

            panel.setEnabled(true);
            control->setEnabled(true);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, 10));
            EXPECT_TRUE(kind.isChecked(control)) << kind.name;
            // One, not three: the clicks made while disabled are dropped and do not arrive later.
            EXPECT_EQ(handled, 1) << kind.name;
        }
    }
}

TEST(CheckBox, EachClickTogglesItAndThenRunsItsHandler) {
    QWidget screen;
    screen.resize(200, 100);
    ui::CheckBox first(&screen, "CheckBox1", {8, 8, 100, 20}, "первый");
    ui::CheckBox second(&screen, "CheckBox2", {8, 32, 100, 20}, "второй");
    std::vector<bool> seen;
    // Reading the state inside the handler shows the order: a handler run before the toggle would
    // record false first.
    first.OnClick = [&] { seen.push_back(first.isChecked()); };
    screen.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));

    // Check boxes form no group.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(first.isChecked());
    EXPECT_TRUE(second.property("checked").toBool());

    // From code, only a change runs the handler.
    first.setChecked(true);
    // The box was left checked by the third click, so the setChecked(true) above adds nothing and
    // this call adds the single false.
    first.setChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST(ChoiceControls, DrawTheirIndicatorOnTheBackgroundBelowUnlessGivenAColour) {
    for (const ChoiceKind& kind : choiceKinds()) {
        QWidget screen;
        screen.resize(60, 30);
        QPalette palette;
        palette.setColor(QPalette::Window, screenBlue);
        screen.setPalette(palette);
        screen.setAutoFillBackground(true);
        ui::Control* control = kind.make(&screen, {0, 0, 17, 17});
        // Grabbing renders the screen with its children into an image, though it is never shown,
        // so pixels the control leaves unpainted have the screen's colour.
        const auto shot = [&] { return screen.grab(control->geometry()).toImage(); };

        const QImage unchecked = shot();
        // Pixel (15, 1) lies in a corner clear of the indicator, (6, 8) inside it, where an
        // unchecked control is white.
        EXPECT_EQ(unchecked.pixelColor(15, 1).name(), screenBlue.name()) << kind.name;
        EXPECT_EQ(unchecked.pixelColor(6, 8).name(), QColor(Qt::white).name()) << kind.name;
        kind.setChecked(control, true);
        EXPECT_NE(shot(), unchecked) << kind.name;
        kind.setBackground(control, ui::clActiveCaption);
        EXPECT_EQ(shot().pixelColor(15, 1).name(), ui::clActiveCaption.name()) << kind.name;
    }
}

} // namespace
