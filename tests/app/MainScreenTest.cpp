#include "support/Program.h"

#include "screens/shell/Unit1.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/SpeedButton.h"

#include <QTest>
#include <QTimer>

namespace {

using testing_support::ProgramTest;

class MainScreen : public ProgramTest {
protected:
    // Tick n of the title comes n × 200 ms after creation.
    void toTick(int n) { advance(n * 200 - elapsed_), elapsed_ = n * 200; }
    ui::SpeedButton& button(int n) {
        return control<ui::SpeedButton>(1, ("SpeedButton" + std::to_string(n)).c_str());
    }
    void click(int n) { button(n).click(); }
    bool shown(const QString& name) { return !form(1).findChild<QWidget*>(name)->isHidden(); }
    // The main-screen controls that are shown now, by their short names (SB1 ... SB16, Image2).
    QStringList shownControls() {
        QStringList names;
        for (const char* name :
             {"SpeedButton1", "SpeedButton2", "SpeedButton3", "Image2", "SpeedButton8", "SpeedButton9",
              "SpeedButton4", "SpeedButton5", "SpeedButton12", "SpeedButton6", "SpeedButton7",
              "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"})
            if (shown(name))
                names << QString(name).replace("SpeedButton", "SB");
        return names;
    }
    int elapsed_ = 0;
};

TEST_F(MainScreen, TypesTheTitleAndBringsInTheMainButtonsTickByTick) {
    struct Moment {
        int tick;
        const char* label1;
        const char* label2;
        QStringList shown;
    };
    const std::vector<Moment> moments{
        {0, "", "", {}},
        {1, "Т", "", {}},
        {9, "ТАВРОЛИН ", "", {}},
        {10, "ТАВРОЛИН ", "", {}},
        {11, "ТАВРОЛИН ", "В", {}},
        {19, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {}},
        {20, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {}},
        {21, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1"}},
        {22, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2"}},
        {23, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2", "SB3", "Image2"}},
        {60, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2", "SB3", "Image2"}},
    };
    auto& screen = static_cast<TForm1&>(form(1));
    for (const Moment& m : moments) {
        toTick(m.tick);
        EXPECT_EQ(screen.Label1->caption(), QString(m.label1)) << "tick " << m.tick;
        EXPECT_EQ(screen.Label2->caption(), QString(m.label2)) << "tick " << m.tick;
        EXPECT_EQ(shownControls(), m.shown) << "tick " << m.tick;
    }
    EXPECT_FALSE(screen.reveal().isRunning());
}

TEST_F(MainScreen, TheTitleIsTypedOncePerRunEvenWhenTheScreenIsLeftAndShownAgain) {
    toTick(5);
    form(1).Hide();
    toTick(12);
    form(1).Show();
    auto& screen = static_cast<TForm1&>(form(1));
    EXPECT_EQ(screen.Label1->caption(), "ТАВРОЛИН ");
    EXPECT_EQ(screen.Label2->caption(), "ВЕ");
}

// Paths through the buttons, each from the finished title: after every click, the controls shown.
TEST_F(MainScreen, ButtonClicksOpenAndCloseTheRowsOfSectionButtons) {
    struct Path {
        std::vector<int> clicks;
        QStringList shownAfter;
    };
    const QStringList topRow{"SB1", "SB8", "SB9"};
    const QStringList theory = topRow + QStringList{"SB4", "SB5", "SB12"};
    const std::vector<Path> paths{
        {{1}, theory},
        {{1, 5}, theory + QStringList{"SB6", "SB7"}},
        {{1, 5, 7}, theory + QStringList{"SB6", "SB7", "SB10", "SB11"}},
        {{1, 5, 7, 5}, theory + QStringList{"SB6", "SB7"}},
        {{1, 5, 7, 4}, theory + QStringList{"SB6"}},
        {{1, 5, 6}, theory + QStringList{"SB6", "SB7"}},
        {{2}, topRow},
        {{3}, topRow + QStringList{"SB15", "SB16"}},
        {{1, 9}, topRow + QStringList{"SB15", "SB16"}},
        {{1, 9, 1}, theory},
        {{1, 5, 7, 8}, topRow},
        {{1, 5, 7, 9}, topRow + QStringList{"SB15", "SB16"}},
    };
    toTick(23);
    const QStringList firstLayout = shownControls();
    for (const Path& path : paths) {
        // Each path starts again from the first layout.
        for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "Image2"})
            form(1).findChild<QWidget*>(name)->show();
        for (const char* name :
             {"SpeedButton8", "SpeedButton9", "SpeedButton4", "SpeedButton5", "SpeedButton12", "SpeedButton6",
              "SpeedButton7", "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"})
            form(1).findChild<QWidget*>(name)->hide();
        ASSERT_EQ(shownControls(), firstLayout);
        for (int n : path.clicks)
            click(n);
        QStringList expected = path.shownAfter;
        QStringList actual = shownControls();
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected) << "path ending with " << path.clicks.back();
    }
}

TEST_F(MainScreen, SectionButtonsGoToTheirLessonHidingTheMainScreen) {
    // Each button with the clicks that bring it in first.
    const std::vector<std::tuple<std::vector<int>, int, int>> buttons{
        {{1}, 4, 15}, {{1, 5}, 6, 2},   {{1, 5, 7}, 10, 12}, {{1, 5, 7}, 11, 14},
        {{1}, 12, 5}, {{1, 9}, 15, 22}, {{1, 9}, 16, 25},
    };
    toTick(23);
    for (const auto& [before, button, target] : buttons) {
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        for (int n : before)
            click(n);
        click(button);
        EXPECT_EQ(visibleScreens(), std::vector<int>{target}) << "SpeedButton" << button;
    }
}

TEST_F(MainScreen, TheTrainerButtonsLaunchTheTrainerBeforeChangingTheButtons) {
    toTick(23);
    bool pipesShownAtLaunch = false;
    launches.onLaunch = [&] { pipesShownAtLaunch = shown("Image2"); };
    click(2);
    EXPECT_EQ(launches.commandLines, QStringList{testing_support::externalTrainer()});
    EXPECT_TRUE(pipesShownAtLaunch);
    EXPECT_FALSE(shown("Image2"));
    click(8);
    EXPECT_EQ(launches.commandLines.size(), 2);
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
}

TEST_F(MainScreen, ARealClickOnAButtonReachesIt) {
    toTick(23);
    ui::SpeedButton& theory = button(1);
    QTest::mouseClick(&theory, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(shown("SpeedButton4"));
}

TEST_F(MainScreen, MenuItemsOpenTheirScreensOverTheMainScreenAndTestsGoToTheirFirstPage) {
    struct Item {
        const char* name;
        int opens;
        bool mainStaysVisible;
    };
    const std::vector<Item> items{
        {"N14", 15, true}, {"N15", 2, true},   {"N17", 12, true},  {"N18", 14, true}, {"N19", 5, true},
        {"N20", 20, true}, {"N9", 17, true},   {"N11", 18, true},  {"N12", 19, true}, {"N24", 34, true},
        {"N25", 33, true}, {"N21", 22, false}, {"N22", 25, false},
    };
    for (const Item& item : items) {
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        control<ui::MenuItem>(1, item.name).click();
        std::vector<int> expected{item.opens};
        if (item.mainStaysVisible)
            expected.insert(expected.begin(), 1);
        EXPECT_EQ(visibleScreens(), expected) << item.name;
    }
}

TEST_F(MainScreen, TheMenuHasTheDesignCaptionsAndItemsWithSubItemsDoNothing) {
    EXPECT_EQ(control<ui::MenuItem>(1, "N16").caption(), "Механизмы коррозии");
    EXPECT_EQ(control<ui::MenuItem>(1, "N11").caption(), "Руководитель курса");
    EXPECT_EQ(control<ui::MenuItem>(1, "N23").items().size(), 2u);
    for (const char* parent : {"N1", "N3", "N4", "N16", "N13", "N6", "N7", "N10", "N23"})
        control<ui::MenuItem>(1, parent).click();
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    EXPECT_TRUE(launches.commandLines.isEmpty());
    control<ui::MenuItem>(1, "N5").click();
    EXPECT_EQ(launches.commandLines, QStringList{testing_support::externalTrainer()});
}

TEST_F(MainScreen, TheTableOfPotentialsOpensModallyWhileTheTitleGoesOnTyping) {
    bool wasModal = false;
    QString typedMeanwhile;
    QTimer::singleShot(0, [&] {
        wasModal = form(4).isVisible() && QApplication::activeModalWidget() == &form(4);
        advance(1000);
        typedMeanwhile = static_cast<TForm1&>(form(1)).Label1->caption();
        form(4).Close();
    });
    control<ui::MenuItem>(1, "N8").click();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(typedMeanwhile, "ТАВРО");
    EXPECT_FALSE(form(4).isVisible());
    EXPECT_EQ(form(4).windowModality(), Qt::NonModal);
}

TEST_F(MainScreen, ExitEndsTheProgramWhateverElseIsOpen) {
    form(15).Show();
    form(4).Show();
    control<ui::MenuItem>(1, "N2").click();
    EXPECT_EQ(ending.requests, 1);
}

} // namespace
