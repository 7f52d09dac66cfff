/*
 * Walks through a table of the ways from one screen to another, clicking each opener and checking
 * the outcome. ways() builds the table, click() finds the control or menu item and presses it, and
 * Moves records the show, hide and close events that follow. The mode of each row decides the
 * expected order of events and the screens left visible; launched command lines and error messages
 * are compared too. All rows run in one program, so each begins by hiding every screen, showing
 * its source and clearing the records.
 */
#include "support/Program.h"

#include "app/People.h"

#include "ui/Menu.h"
#include "ui/SpeedButton.h"

#include <QEvent>

#include <algorithm>
#include <map>

namespace {

using testing_support::ProgramTest;

// The screens' own show, hide and close events in the order they come, as "show 2", "hide 15".
class Moves : public QObject {
public:
    // Qt drops an event filter by itself when the filter object is destroyed, so nothing has to be
    // removed when the test ends.
    explicit Moves(const std::array<app::Screen*, 37>& screens) {
        for (app::Screen* screen : screens)
            screen->installEventFilter(this);
    }
    QStringList seen;

protected:
    // Only watches: returning false passes every event on to the screen. The cast to Screen holds
    // because the constructor installs the filter on screens alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const char* what = event->type() == QEvent::Show    ? "show"
                           : event->type() == QEvent::Hide  ? "hide"
                           : event->type() == QEvent::Close ? "close"
                                                            : nullptr;
        // Spontaneous events come from the window system, not from the program's own calls, and
        // would disturb the expected order.
        if (what && !event->spontaneous())
            seen << QStringLiteral("%1 %2").arg(what).arg(static_cast<app::Screen*>(watched)->number());
        return false;
    }
};

// GoTo shows the target before it hides the source; the two "First" modes take the source away
// before the target appears. OpenOver leaves the source visible, and LaunchTrainer moves no screen
// but starts an external command.
enum class Mode { GoTo, GoToHidingFirst, GoToClosingFirst, OpenOver, LaunchTrainer };

// What leads from one screen to another: a control by its design name, or an item of the section
// menu by its family caption (the design names of those differ from screen to screen).
struct Opener {
    enum class Kind { Control, SectionItem } kind;
    // For a control this is the object name, for a section item the family caption as
    // familyCaption() returns it.
    QString name;
};
Opener control(const char* name) {
    return {Opener::Kind::Control, QString::fromLatin1(name)};
}
// Write the caption in lower case with single spaces. Only the menu's side is normalised before
// comparing, so a capital letter here would never match. It is read as UTF-8 because the captions
// are Cyrillic.
Opener sectionItem(const char* caption) {
    return {Opener::Kind::SectionItem, QString::fromUtf8(caption)};
}

// One row of the table. For LaunchTrainer there is no target screen; the 0 given then appears only
// in the failure text.
struct Way {
    int from;
    Opener by;
    Mode mode;
    int to;
};

// The ways into each screen that the main screen, the section menus and the navigation bars give,
// target by target.
std::vector<Way> ways() {
    using enum Mode;
    std::vector<Way> all;
    // Adds one row per source screen, so a single call can stand for many clicks.
    auto item = [&](const char* caption, Mode mode, int to, std::vector<int> from) {
        for (int screen : from)
            all.push_back({screen, sectionItem(caption), mode, to});
    };
    // The name may also be that of a menu item, such as N25; click() tells the two apart by the
    // object's type.
    auto by = [&](int from, const char* name, Mode mode, int to) {
        all.push_back({from, control(name), mode, to});
    };
    const std::vector<int> lessonScreens{2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::vector<int> withMenu{2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27};
    const std::vector<int> lessonsOpenOver{1, 2, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16};
    // On screens 7 and 9 the lesson items replace the screen instead of opening over it, so each
    // lesson caption is entered twice, once per list. Together the two lists cover the same
    // screens as withInfo.
    const std::vector<int> lessonsGoTo{7, 9};
    const std::vector<int> testsFrom{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 15};
    std::vector<int> withInfo = lessonScreens;
    withInfo.insert(withInfo.begin(), 1);

    // Form1
    item("на главную", GoTo, 1, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 22, 23, 24, 25, 26, 27});
    // The Home button has a different design name from screen to screen, hence pairs. Screen 14 is
    // entered separately below because it hides itself before the main screen is shown.
    const std::vector<std::pair<int, const char*>> sectionHomeButtons{
        {2, "SpeedButton3"},  {3, "SpeedButton2"},  {5, "SpeedButton5"},  {6, "SpeedButton4"},
        {12, "SpeedButton2"}, {13, "SpeedButton2"}, {15, "SpeedButton2"}, {16, "SpeedButton29"},
        {24, "SpeedButton2"}, {27, "SpeedButton2"}, {28, "SpeedButton1"}, {30, "SpeedButton2"}};
    for (const auto& [from, name] : sectionHomeButtons)
        by(from, name, GoTo, 1);
    by(14, "SpeedButton2", GoToHidingFirst, 1);
    for (int from : {12, 15, 22, 25})
        by(from, "SpeedButton1", GoTo, 1);
    // Form2
    by(1, "SpeedButton6", GoTo, 2);
    by(3, "SpeedButton1", GoTo, 2);
    by(15, "SpeedButton3", GoTo, 2);
    // The list includes screen 2 itself, giving a row from 2 to 2. The test expects no event for
    // such a row, and the same holds for the other lesson targets.
    item("виды коррозии", OpenOver, 2, lessonsOpenOver);
    item("виды коррозии", GoTo, 2, lessonsGoTo);
    // Form3
    by(2, "SpeedButton2", GoTo, 3);
    by(14, "SpeedButton1", GoTo, 3);
    // Form4 (from the main menu it opens modally: not a way of the section menus)
    item("таблица потенциалов", OpenOver, 4, withMenu);
    // Form5
    by(1, "SpeedButton12", GoTo, 5);
    by(6, "SpeedButton3", GoTo, 5);
    by(9, "SpeedButton2", GoToClosingFirst, 5);
    by(10, "SpeedButton2", GoTo, 5);
    by(11, "SpeedButton2", GoTo, 5);
    by(14, "SpeedButton3", GoTo, 5);
    item("защита от коррозии", OpenOver, 5, lessonsOpenOver);
    item("защита от коррозии", GoTo, 5, lessonsGoTo);
    // Form6
    by(5, "SpeedButton7", GoTo, 6);
    by(8, "SpeedButton1", GoToClosingFirst, 6);
    by(9, "SpeedButton1", GoToClosingFirst, 6);
    // Form9
    by(6, "SpeedButton5", GoTo, 9);
    by(10, "SpeedButton1", GoToHidingFirst, 9);
    // Form10
    by(9, "SpeedButton3", GoToClosingFirst, 10);
    by(11, "SpeedButton1", GoTo, 10);
    // Form11
    by(10, "SpeedButton3", GoTo, 11);
    by(16, "SpeedButton28", GoTo, 11);
    by(30, "SpeedButton1", GoTo, 11);
    // Form12
    by(1, "SpeedButton10", GoTo, 12);
    by(3, "SpeedButton3", GoTo, 12);
    by(13, "SpeedButton1", GoTo, 12);
    item("химическая", OpenOver, 12, lessonsOpenOver);
    item("химическая", GoTo, 12, lessonsGoTo);
    // Form14
    by(1, "SpeedButton11", GoTo, 14);
    by(5, "SpeedButton6", GoTo, 14);
    by(7, "SpeedButton1", GoToClosingFirst, 14);
    for (int from : {31, 32, 36})
        by(from, "SpeedButton1", GoTo, 14);
    by(12, "SpeedButton3", GoTo, 14);
    by(13, "SpeedButton3", GoTo, 14);
    item("электрохимическая", OpenOver, 14, lessonsOpenOver);
    item("электрохимическая", GoTo, 14, lessonsGoTo);
    // Form15
    by(1, "SpeedButton4", GoTo, 15);
    by(2, "SpeedButton1", GoTo, 15);
    by(13, "SpeedButton4", GoTo, 15);
    item("понятие", OpenOver, 15, lessonsOpenOver);
    item("понятие", GoTo, 15, lessonsGoTo);
    // Form16
    item("тренажер", OpenOver, 16, {14});
    // Form17 .. Form20
    item("программисты", OpenOver, 17, withInfo);
    item("supervisor 1", OpenOver, 18, withInfo);
    item("supervisor 2", OpenOver, 19, withInfo);
    item("о программе", OpenOver, 20, withInfo);
    // Form22 .. Form27
    by(1, "SpeedButton15", GoTo, 22);
    item("обучающий тест", GoTo, 22, testsFrom);
    by(23, "SpeedButton1", GoTo, 22);
    by(22, "SpeedButton3", GoTo, 23);
    by(24, "SpeedButton1", GoTo, 23);
    by(23, "SpeedButton2", GoTo, 24);
    by(1, "SpeedButton16", GoTo, 25);
    item("итоговый тест", GoTo, 25, testsFrom);
    by(26, "SpeedButton1", GoTo, 25);
    by(25, "SpeedButton2", GoTo, 26);
    by(27, "SpeedButton1", GoTo, 26);
    by(26, "SpeedButton2", GoTo, 27);
    // Form33, Form34: the main screen's help menu
    by(1, "N25", OpenOver, 33);
    by(1, "N24", OpenOver, 34);
    // The external trainer program (the main menu has two items captioned "Тренажер")
    by(1, "SpeedButton2", LaunchTrainer, 0);
    by(1, "SpeedButton8", LaunchTrainer, 0);
    by(1, "N5", LaunchTrainer, 0);
    // Screen 14 is missing because its item with this caption opens screen 16 instead. Screen 1 is
    // missing because click() insists on a single match and would find two; its menu item is
    // pressed by name, as N5.
    item("тренажер", LaunchTrainer, 0, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});
    return all;
}

// Brings a menu caption to the form used in the table: outer spaces trimmed, inner ones collapsed,
// lower case, then any renaming applied. "О  разработчике" becomes "о разработчике" and then
// "программисты". A caption without an entry is returned as normalised, so new keys must be in
// lower case too.
QString familyCaption(const ui::MenuItem& item) {
    // Renamed items on some screens, by the family captions they stand for.
    static const std::map<QString, QString> renamed{
        {QStringLiteral("разработчик"), QStringLiteral("программисты")},
        {QStringLiteral("о разработчике"), QStringLiteral("программисты")},
        {QStringLiteral("защита от корозии"), QStringLiteral("защита от коррозии")},
        {app::credits().supervisor1.shortName().toLower(), QStringLiteral("supervisor 1")},
        {app::credits().supervisor2.shortName().toLower(), QStringLiteral("supervisor 2")},
    };
    const QString caption = item.caption().simplified().toLower();
    const auto found = renamed.find(caption);
    return found == renamed.end() ? caption : found->second;
}

// Searches the menu tree depth first and appends to found without clearing it, so pass in an empty
// list.
void collectLeaves(const std::vector<ui::MenuItem*>& items, const QString& caption,
                   std::vector<ui::MenuItem*>& found) {
    for (ui::MenuItem* item : items) {
        // An item with sub-items is only a heading; it is searched but not counted, even if its
        // own caption matches.
        if (item->items().empty() && familyCaption(*item) == caption)
            found.push_back(item);
        collectLeaves(item->items(), caption, found);
    }
}

class NavigationGraph : public ProgramTest {
protected:
    void click(int screen, const Opener& opener) {
        if (opener.kind == Opener::Kind::Control) {
            // Looked up as a plain QObject because the design name can belong to a menu item or to
            // a widget, which have no closer common type here.
            QObject* found = form(screen).findChild<QObject*>(opener.name);
            ASSERT_TRUE(found) << opener.name.toStdString();
            if (auto* item = qobject_cast<ui::MenuItem*>(found)) {
                item->click();
            } else {
                // The opener is where the student finds it: a section button's row is open, and
                // Form13's Back button still there.
                auto* control = qobject_cast<ui::Control*>(found);
                control->setShown(true);
                control->click();
            }
            return;
        }
        auto* menu = form(screen).findChild<ui::MainMenu*>(QStringLiteral("MainMenu1"));
        ASSERT_TRUE(menu);
        std::vector<ui::MenuItem*> found;
        collectLeaves(menu->items(), opener.name, found);
        // None means the caption is missing from this menu, two or more that the row is ambiguous.
        // Pressing the first of several could test the wrong item.
        ASSERT_EQ(found.size(), 1u) << "items for " << opener.name.toStdString();
        found.front()->click();
    }
};

TEST_F(NavigationGraph, EveryWayIntoAScreenShowsTheTargetInItsModeAndLeavesTheSourceAsTheModeSays) {
    Moves moves(screens->all());
    for (const Way& way : ways()) {
        const std::string row = "Form" + std::to_string(way.from) + " " + way.by.name.toStdString() +
                                " -> Form" + std::to_string(way.to);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(way.from).Show();
        // Cleared after the source is shown, so the hides and the show of the setup don't count as
        // moves of the click.
        moves.seen.clear();
        launches.commandLines.clear();

        click(way.from, way.by);

        const QString from = QString::number(way.from);
        const QString to = QString::number(way.to);
        QStringList expectedMoves;
        // The source alone is the default, and it stays the expectation for LaunchTrainer, which
        // must change nothing on screen.
        std::vector<int> expectedVisible{way.from};
        switch (way.mode) {
        case Mode::GoTo:
            expectedMoves = {"show " + to, "hide " + from};
            expectedVisible = {way.to};
            break;
        case Mode::GoToHidingFirst:
            expectedMoves = {"hide " + from, "show " + to};
            expectedVisible = {way.to};
            break;
        case Mode::GoToClosingFirst:
            // Closing a visible widget sends the close event and then hides it, so the source
            // leaves two entries before the target's.
            expectedMoves = {"close " + from, "hide " + from, "show " + to};
            expectedVisible = {way.to};
            break;
        case Mode::OpenOver:
            // An item naming its own screen only brings it to the front.
            if (way.to != way.from)
                expectedMoves = {"show " + to};
            // The screens are compared in ascending order: from 14 to 5 gives 5, 14. For a row
            // from 2 to 2 the pair is 2, 2, and unique() reduces it to one entry.
            expectedVisible = {std::min(way.from, way.to), std::max(way.from, way.to)};
            expectedVisible.erase(std::unique(expectedVisible.begin(), expectedVisible.end()),
                                  expectedVisible.end());
            break;
        case Mode::LaunchTrainer:
            break;
        }
        EXPECT_EQ(moves.seen, expectedMoves) << row;
        EXPECT_EQ(visibleScreens(), expectedVisible) << row;
        // Checked for every mode, so a navigation button that also started the external program
        // would fail its row.
        EXPECT_EQ(launches.commandLines, way.mode == Mode::LaunchTrainer
                                             ? QStringList{testing_support::externalTrainer()}
                                             : QStringList{})
            << row;
        // The loop doesn't clear the errors, so one raised by an early row is reported for the
        // rows after it as well; the first failing row is the one to look at.
        EXPECT_EQ(messages.errors, QStringList{}) << row;
    }
}

} // namespace
