/*
 * Checks the section menu of the screens against a design table kept here as text. The text is
 * parsed into a grid of rows by screens, each column is turned into the lines its menu should
 * give, and the live menu is walked into lines of the same form, so one list comparison covers
 * names, captions, nesting, order and the presence of a handler. The side tables hold what the
 * grid can't: depths, odd captions and the items without an action. Other tests check which
 * screens have a menu at all and that items without an action leave the program as it was.
 */
#include "support/Program.h"

#include "app/People.h"

#include "ui/Menu.h"

#include <QMenuBar>

#include <map>
#include <set>

namespace {

using testing_support::ProgramTest;

// The section menu's item names per screen as the design lists them: a dot where the screen lacks
// the item, an asterisk where its caption differs from the family caption.
const char* const itemNames = R"(
| Item | 2 | 3 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 22 | 23 | 24 | 25 | 26 | 27 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| файл | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1 | N1* | N1 | N1 | N1 | N1 | N1 | N1 |
| на главную | N6 | N5 | N2 | N20 | N2 | N2 | N2 | N20 | N20 | N19 | N20 | · | N20 | N20* | N4 | N2 | N2 | N2 | N2 | N2 |
| разделы | N2 | N2 | N3 | N2 | N3 | N3 | N3 | N2 | N2 | N2 | N2 | N2 | N2 | N2* | · | · | · | · | · | · |
| теория | N3 | N11 | N11 | N10 | N4 | N4 | N4 | N10 | N10 | N9 | N10 | N10 | N10 | N10* | · | · | · | · | · | · |
| понятие | N14 | N14 | N12 | N13 | N23 | N20 | N15 | N13 | N13 | N12 | N13 | N13 | N13 | N13 | · | · | · | · | · | · |
| виды коррозии | N15 | N15 | N13 | N14 | N17 | N7 | N16 | N14 | N14 | N13 | N14 | N14 | N14 | N14 | · | · | · | · | · | · |
| механизмы коррозии | N16 | N16 | N14 | N15 | N18* | N8 | N17 | N15 | N15 | N14 | N15 | N15 | N15 | N15 | · | · | · | · | · | · |
| химическая | N17 | N18 | N15 | N17 | N19* | N9 | N18 | N16 | N17 | N15 | N17* | N16 | N17 | N17 | · | · | · | · | · | · |
| электрохимическая | N18 | N19 | N16 | N18 | N20 | N10 | N19 | N17 | N18 | N16 | N18 | N17 | N18 | N18 | · | · | · | · | · | · |
| защита от коррозии | N19 | N17 | N17 | N16 | N7 | N11 | N20 | N18 | N16 | N17 | N16 | N18 | N16* | N16 | · | · | · | · | · | · |
| тренажер | N12 | N12 | N18 | N11 | N5 | N5 | N5 | N11 | N11 | N10 | N11 | N11 | N11 | N11 | · | · | · | · | · | · |
| контроль | N13 | N13 | N19 | N12 | N6 | N6 | N6 | N12 | N12 | N11 | N12 | N12 | N12 | N12 | · | · | · | · | · | · |
| обучающий тест | N21 | N21 | N21 | N21 | N8 | N21 | N21 | N21 | N21 | N20 | N21 | · | N21 | · | · | · | · | · | · | · |
| итоговый тест | N22 | N22 | N22 | N22 | N21 | N22 | N22 | N22 | N22 | N21 | N22 | · | N22 | · | · | · | · | · | · | · |
| справочный материал | N4 | N3 | N4 | N3 | N9 | N12 | N7 | N3 | N3 | N3 | N3 | N3 | N3 | N3* | N2 | N3 | N3 | N3 | N3 | N3 |
| таблица потенциалов | N7 | N6 | N6 | N5 | N10 | N13 | N8 | N4 | N4 | N4 | N4 | N5 | N5 | N4 | N3 | N4 | N4 | N4 | N4 | N4 |
| информация | N5 | N4 | N5 | N4 | N11* | N14 | N9* | N5 | N5 | N5 | N5 | N4 | N4 | N5* | · | · | · | · | · | · |
| о программе | N20 | N20 | N20 | N19 | N12 | N15 | N10 | N19 | N19 | N18 | N19 | N19 | N19 | N19* | · | · | · | · | · | · |
| программисты | N8 | N7 | N7 | N6 | N13 | N16 | N11 | N6 | N6 | N6 | N6 | N6* | N6 | N6* | · | · | · | · | · | · |
| руководители | N9 | N8 | N8 | N7 | N14 | N17 | N12 | N7 | N7 | `herjdjlbntkb1` | N7 | N7 | N7 | N7* | · | · | · | · | · | · |
| supervisor 1 | N10 | N9 | N9 | N8 | N15 | N18 | N13 | N8 | N8 | N7 | N8 | N8 | N8 | N8 | · | · | · | · | · | · |
| supervisor 2 | N11 | N10 | N10 | N9 | N16 | N19 | N14 | N9 | N9 | N8 | N9 | N9 | N9 | N9 | · | · | · | · | · | · |
)";

// The family tree: the depth of each row of the table above; the rows are in the tree's order.
const std::map<QString, int> depthOf{
    {"файл", 0},
    {"на главную", 1},
    {"разделы", 0},
    {"теория", 1},
    {"понятие", 2},
    {"виды коррозии", 2},
    {"механизмы коррозии", 2},
    {"химическая", 3},
    {"электрохимическая", 3},
    {"защита от коррозии", 2},
    {"тренажер", 1},
    {"контроль", 1},
    {"обучающий тест", 2},
    {"итоговый тест", 2},
    {"справочный материал", 0},
    {"таблица потенциалов", 1},
    {"информация", 0},
    {"о программе", 1},
    {"программисты", 1},
    {"руководители", 1},
    {"supervisor 1", 2},
    {"supervisor 2", 2},
};
// Items that open their sub-items and have no action of their own, wherever they are.
const std::set<QString> familyParents{
    "файл",       "разделы",     "теория", "механизмы коррозии", "контроль", "справочный материал",
    "информация", "руководители"};

// The captions marked with an asterisk.
const std::map<std::pair<int, QString>, QString> differentCaptions{
    {{7, "механизмы коррозии"}, "механизмы  коррозии"},
    {{7, "химическая"}, "химическая "},
    {{7, "информация"}, "информация "},
    {{9, "информация"}, "информация "},
    {{13, "химическая"}, "химическая "},
    {{14, "программисты"}, "разработчик"},
    {{15, "защита от коррозии"}, "защита от корозии"},
    {{16, "файл"}, "Файл"},
    {{16, "на главную"}, "На главную"},
    {{16, "разделы"}, "Разделы"},
    {{16, "теория"}, "тероия"},
    {{16, "справочный материал"}, "Справочный материал"},
    {{16, "информация"}, "Информация"},
    {{16, "о программе"}, "О программе"},
    {{16, "программисты"}, "О разработчике"},
    {{16, "руководители"}, "О руководителях"},
};
// Leaf items that do nothing when chosen.
const std::set<std::pair<int, QString>> withoutAction{
    {13, "обучающий тест"}, {13, "итоговый тест"}, {16, "на главную"}, {16, "тренажер"}};

// A row's label doubles as its caption, except in the two supervisor rows: their labels are only
// keys, and the caption is taken from the credits, so a change there needs no change here.
QString familyCaption(const QString& row) {
    if (row == "supervisor 1")
        return app::credits().supervisor1.shortName();
    if (row == "supervisor 2")
        return app::credits().supervisor2.shortName();
    return row;
}

struct Cell {
    QString name; // empty: the screen has no such item
    // Set by the asterisk. The caption must then be found in differentCaptions under the screen
    // and the row.
    bool differs;
};
// A row's cells run parallel to screens: cell i of a row belongs to screens[i], so a row must have
// as many cells as the header has numbers.
struct Table {
    std::vector<int> screens;
    std::vector<std::pair<QString, std::vector<Cell>>> rows;
};

// The raw string begins and ends with a line break, and skipping empty parts drops the blank lines
// this gives. The header must come before use of the columns but is recognised by its first cell,
// "Item"; the dashed rule is dropped and any other line is a row.
Table parse(const char* text) {
    Table table;
    for (const QString& line : QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split('|');
        // The bars at both ends of a line give an empty first and last part, cut off here: "| Item
        // | 2 | 3 |" splits into five parts, of which "Item", "2" and "3" stay.
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells)
            cell = cell.trimmed().remove('`');
        if (cells.front() == "Item") {
            for (const QString& cell : cells.mid(1))
                table.screens.push_back(cell.toInt());
        } else if (!cells.front().startsWith("---")) {
            std::vector<Cell> row;
            // "N18*" becomes the name N18 with differs set, "N18" the same name without it, and a
            // dot an empty name with differs unset.
            for (const QString& cell : cells.mid(1))
                row.push_back({cell == "·" ? QString() : QString(cell).remove('*'), cell.endsWith('*')});
            table.rows.emplace_back(cells.front(), row);
        }
    }
    return table;
}

// A menu as lines "depth name caption", with "+" after the leaves that have an action.
QString line(int depth, const QString& name, const QString& caption, bool acts) {
    // The item "на главную" of screen 2 gives: 1 N6 "на главную"+. The quotes make a trailing or
    // doubled space in a caption visible when a comparison fails.
    return QStringLiteral("%1 %2 \"%3\"%4").arg(depth).arg(name, caption, acts ? "+" : "");
}

// Puts an item before its sub-items and those before its next sibling, the order of the table's
// rows. The depth in each line is what tells a sub-item from a sibling.
void flatten(const std::vector<ui::MenuItem*>& items, int depth, QStringList& lines) {
    for (const ui::MenuItem* item : items) {
        lines << line(depth, item->objectName(), item->caption(), static_cast<bool>(item->OnClick));
        flatten(item->items(), depth + 1, lines);
    }
}

class SectionMenu : public ProgramTest {
protected:
    // Null where the screen has no such menu, so callers check before they use it.
    ui::MainMenu* menuOf(int screen) const {
        return form(screen).findChild<ui::MainMenu*>(QStringLiteral("MainMenu1"));
    }
};

TEST_F(SectionMenu, TheScreensWithAMenuInTheCatalogueHaveOneAndNoOtherScreenHasOne) {
    const std::vector<int> expected{1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12,
                                    13, 14, 15, 16, 22, 23, 24, 25, 26, 27};
    std::vector<int> withMenu;
    // A menu without items counts as none. The comparison below heeds order, so the screens must
    // also come in ascending number.
    for (app::Screen* screen : screens->all())
        if (const ui::MainMenu* menu = menuOf(screen->number()); menu && !menu->items().empty())
            withMenu.push_back(screen->number());
    EXPECT_EQ(withMenu, expected);
}

TEST_F(SectionMenu, EachScreensMenuHasItsDesignNamesCaptionsOrderAndActions) {
    const Table table = parse(itemNames);
    // Without this a header that failed to parse would leave no columns, and the loop would pass
    // with nothing checked.
    ASSERT_EQ(table.screens.size(), 20u);
    for (std::size_t column = 0; column < table.screens.size(); ++column) {
        const int screen = table.screens[column];
        QStringList expected;
        QStringList aboutTheProgram; // moved on Form6
        for (const auto& [row, cells] : table.rows) {
            const Cell& cell = cells.at(column);
            if (cell.name.isEmpty())
                continue;
            QString caption = familyCaption(row);
            if (cell.differs) {
                const auto different = differentCaptions.find({screen, row});
                // An asterisk without an entry in differentCaptions ends the test here. An entry
                // without its asterisk goes unnoticed, as the map is looked up only for marked
                // cells.
                ASSERT_NE(different, differentCaptions.end()) << screen << " " << row.toStdString();
                caption = different->second;
            }
            // An item is expected to act unless its row is a parent in the whole family or this
            // one screen is listed as an exception. The parents hold even where a screen lacks
            // their sub-items, as "файл" on screen 14.
            const bool acts = !familyParents.contains(row) && !withoutAction.contains({screen, row});
            const QString expectedLine = line(depthOf.at(row), cell.name, caption, acts);
            // Held back and added after the loop, since the table has this row before
            // "программисты" and the supervisors, which on this screen precede it.
            if (screen == 6 && row == "о программе")
                aboutTheProgram << expectedLine;
            else
                expected << expectedLine;
        }
        // Form6 lists "о программе" last under "информация", which is the last top item.
        expected << aboutTheProgram;

        const ui::MainMenu* menu = menuOf(screen);
        ASSERT_TRUE(menu) << "Form" << screen;
        QStringList actual;
        flatten(menu->items(), 0, actual);
        EXPECT_EQ(actual, expected) << "Form" << screen;

        // The bar is drawn when the screen is first shown.
        form(screen).Show();
        QStringList barTitles;
        for (const QAction* action : form(screen).menuBar()->actions())
            barTitles << action->text();
        QStringList topCaptions;
        for (const ui::MenuItem* item : menu->items())
            topCaptions << item->caption();
        EXPECT_EQ(barTitles, topCaptions) << "Form" << screen;
    }
}

TEST_F(SectionMenu, ItemsWithoutActionAndItemsWithSubItemsDoNothingWhenChosen) {
    const std::vector<std::pair<int, const char*>> items{
        {13, "N21"}, {13, "N22"}, {16, "N20"},           {16, "N11"},             // no action
        {14, "N1"},  {14, "N12"}, {16, "N12"},                                    // no sub-items left
        {2, "N2"},   {7, "N4"},   {12, "herjdjlbntkb1"}, {16, "N10"}, {22, "N1"}, // sub-items
    };
    for (const auto& [screen, name] : items) {
        // Screens left visible by the item before would otherwise show up in visibleScreens below.
        for (app::Screen* each : screens->all())
            each->Hide();
        form(screen).Show();
        int shows = 0;
        // Set after Show, so the showing just made isn't counted. It catches an item that shows
        // its own screen again, which the list of visible screens can't reveal.
        form(screen).OnShow = [&shows] { ++shows; };
        control<ui::MenuItem>(screen, name).click();
        EXPECT_EQ(visibleScreens(), std::vector<int>{screen}) << "Form" << screen << " " << name;
        EXPECT_EQ(shows, 0) << "Form" << screen << " " << name;
        // Nothing in the loop empties the launches or the errors, so one item that adds to them
        // fails the items after it too; look at the first failure.
        EXPECT_TRUE(launches.commandLines.isEmpty()) << "Form" << screen << " " << name;
        EXPECT_TRUE(messages.errors.isEmpty()) << "Form" << screen << " " << name;
        // The handler refers to shows, which ends with this round, and screens 13, 14 and 16 come
        // up again. The checks above are EXPECTs, so this line is reached even when they fail.
        form(screen).OnShow = {};
    }
}

} // namespace
