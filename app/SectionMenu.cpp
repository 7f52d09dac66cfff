#include "SectionMenu.h"

#include "MenuTable.h"
#include "Navigation.h"
#include "People.h"
#include "Screen.h"
#include "Screens.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace app {

namespace {

// The items of the section menu, one for each row of the name table below.
enum class Item {
    File,
    Home,
    Sections,
    Theory,
    Concept,
    Kinds,
    Mechanisms,
    Chemical,
    Electrochemical,
    Protection,
    Trainer,
    Control,
    TrainingTest,
    FinalTest,
    Reference,
    Potentials,
    Info,
    About,
    Programmers,
    Supervisors,
    Supervisor1,
    Supervisor2,
};

// What choosing a leaf item does. A lesson item opens its lesson over the current screen, except
// on the screens whose differences make the lesson items go to their screen.
struct Action {
    enum class Kind { None, GoTo, OpenOver, Lesson, LaunchTrainer };
    Kind kind = Kind::None;
    int target = 0;
};

Action goTo(int screen) {
    return {Action::Kind::GoTo, screen};
}
Action openOver(int screen) {
    return {Action::Kind::OpenOver, screen};
}
Action lesson(int screen) {
    return {Action::Kind::Lesson, screen};
}
Action launchTrainer() {
    return {Action::Kind::LaunchTrainer};
}

// One item of a menu tree: its depth (0 for the bar), the item, its caption and action. An item is
// the child of the nearest line above it one level up.
struct Line {
    int level;
    Item item;
    QString caption;
    Action action = {};
    QString name = {};
};

// The lesson family's tree. The test family is the same tree cut down to "файл" → "на главную" and
// "справочный материал" → "таблица потенциалов": the name table has no names for the rest there.
const std::vector<Line>& familyTree() {
    static const std::vector<Line> lines{
        {0, Item::File, "файл"},
        {1, Item::Home, "на главную", goTo(1)},
        {0, Item::Sections, "разделы"},
        {1, Item::Theory, "теория"},
        {2, Item::Concept, "понятие", lesson(15)},
        {2, Item::Kinds, "виды коррозии", lesson(2)},
        {2, Item::Mechanisms, "механизмы коррозии"},
        {3, Item::Chemical, "химическая", lesson(12)},
        {3, Item::Electrochemical, "электрохимическая", lesson(14)},
        {2, Item::Protection, "защита от коррозии", lesson(5)},
        {1, Item::Trainer, "тренажер", launchTrainer()},
        {1, Item::Control, "контроль"},
        {2, Item::TrainingTest, "обучающий тест", goTo(22)},
        {2, Item::FinalTest, "итоговый тест", goTo(25)},
        {0, Item::Reference, "справочный материал"},
        {1, Item::Potentials, "таблица потенциалов", openOver(4)},
        {0, Item::Info, "информация"},
        {1, Item::About, "о программе", openOver(20)},
        {1, Item::Programmers, "программисты", openOver(17)},
        {1, Item::Supervisors, "руководители"},
        // Captioned with the supervisors' names when a screen's menu is made.
        {2, Item::Supervisor1, {}, openOver(18)},
        {2, Item::Supervisor2, {}, openOver(19)},
    };
    return lines;
}

// The screens that carry a section menu, in the columns of the name table.
constexpr std::array<int, 20> menuScreens{2,  3,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 22, 23, 24, 25, 26, 27};

// The design name of an item on each screen, column for column; "·" where the screen has no such
// item (and so none of the items under it).
struct NameRow {
    Item item;
    const char* names;
};

const QString absent = QStringLiteral("·");

// clang-format off
const std::array<NameRow, 22> nameTable{{
//                          2   3   5   6   7   8   9   10  11  12  13  14  15  16  22  23  24  25  26  27
    {Item::File,            "N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1  N1"},
    {Item::Home,            "N6  N5  N2  N20 N2  N2  N2  N20 N20 N19 N20 ·   N20 N20 N4  N2  N2  N2  N2  N2"},
    {Item::Sections,        "N2  N2  N3  N2  N3  N3  N3  N2  N2  N2  N2  N2  N2  N2  ·   ·   ·   ·   ·   ·"},
    {Item::Theory,          "N3  N11 N11 N10 N4  N4  N4  N10 N10 N9  N10 N10 N10 N10 ·   ·   ·   ·   ·   ·"},
    {Item::Concept,         "N14 N14 N12 N13 N23 N20 N15 N13 N13 N12 N13 N13 N13 N13 ·   ·   ·   ·   ·   ·"},
    {Item::Kinds,           "N15 N15 N13 N14 N17 N7  N16 N14 N14 N13 N14 N14 N14 N14 ·   ·   ·   ·   ·   ·"},
    {Item::Mechanisms,      "N16 N16 N14 N15 N18 N8  N17 N15 N15 N14 N15 N15 N15 N15 ·   ·   ·   ·   ·   ·"},
    {Item::Chemical,        "N17 N18 N15 N17 N19 N9  N18 N16 N17 N15 N17 N16 N17 N17 ·   ·   ·   ·   ·   ·"},
    {Item::Electrochemical, "N18 N19 N16 N18 N20 N10 N19 N17 N18 N16 N18 N17 N18 N18 ·   ·   ·   ·   ·   ·"},
    {Item::Protection,      "N19 N17 N17 N16 N7  N11 N20 N18 N16 N17 N16 N18 N16 N16 ·   ·   ·   ·   ·   ·"},
    {Item::Trainer,         "N12 N12 N18 N11 N5  N5  N5  N11 N11 N10 N11 N11 N11 N11 ·   ·   ·   ·   ·   ·"},
    {Item::Control,         "N13 N13 N19 N12 N6  N6  N6  N12 N12 N11 N12 N12 N12 N12 ·   ·   ·   ·   ·   ·"},
    {Item::TrainingTest,    "N21 N21 N21 N21 N8  N21 N21 N21 N21 N20 N21 ·   N21 ·   ·   ·   ·   ·   ·   ·"},
    {Item::FinalTest,       "N22 N22 N22 N22 N21 N22 N22 N22 N22 N21 N22 ·   N22 ·   ·   ·   ·   ·   ·   ·"},
    {Item::Reference,       "N4  N3  N4  N3  N9  N12 N7  N3  N3  N3  N3  N3  N3  N3  N2  N3  N3  N3  N3  N3"},
    {Item::Potentials,      "N7  N6  N6  N5  N10 N13 N8  N4  N4  N4  N4  N5  N5  N4  N3  N4  N4  N4  N4  N4"},
    {Item::Info,            "N5  N4  N5  N4  N11 N14 N9  N5  N5  N5  N5  N4  N4  N5  ·   ·   ·   ·   ·   ·"},
    {Item::About,           "N20 N20 N20 N19 N12 N15 N10 N19 N19 N18 N19 N19 N19 N19 ·   ·   ·   ·   ·   ·"},
    {Item::Programmers,     "N8  N7  N7  N6  N13 N16 N11 N6  N6  N6  N6  N6  N6  N6  ·   ·   ·   ·   ·   ·"},
    {Item::Supervisors,     "N9  N8  N8  N7  N14 N17 N12 N7  N7  herjdjlbntkb1 N7  N7  N7  N7  ·   ·   ·   ·   ·   ·"},
    {Item::Supervisor1,     "N10 N9  N9  N8  N15 N18 N13 N8  N8  N7  N8  N8  N8  N8  ·   ·   ·   ·   ·   ·"},
    {Item::Supervisor2,     "N11 N10 N10 N9  N16 N19 N14 N9  N9  N8  N9  N9  N9  N9  ·   ·   ·   ·   ·   ·"},
}};
// clang-format on

// The name table split into its cells once, at the first screen that needs it.
QString nameOn(Item item, std::size_t column) {
    static const std::map<Item, QStringList> cells = [] {
        std::map<Item, QStringList> split;
        for (const NameRow& row : nameTable) {
            QStringList names = QString::fromUtf8(row.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (names.size() != static_cast<qsizetype>(menuScreens.size()))
                throw std::logic_error("a row of the menu name table has a wrong number of columns");
            split.emplace(row.item, std::move(names));
        }
        return split;
    }();
    return cells.at(item).at(static_cast<qsizetype>(column));
}

// The items under `parent` (each with everything below it) in another order than the family's.
struct Order {
    Item parent;
    std::vector<Item> items;
};

// How one screen's menu departs from its family; everything not listed follows the family tree.
struct Differences {
    std::vector<std::pair<Item, QString>> captions = {};
    std::vector<Item> withoutAction = {};
    std::vector<std::pair<Item, Action>> actions = {};
    bool lessonsGoTo = false; // the five lesson items show their screen, then hide this one
    std::vector<Order> orders = {};
};

const Differences& differencesOf(int screen) {
    static const Differences none;
    static const std::map<int, Differences> table{
        {6, {.orders = {{Item::Info, {Item::Programmers, Item::Supervisors, Item::About}}}}},
        {7,
         {.captions = {{Item::Mechanisms, "механизмы  коррозии"},
                       {Item::Chemical, "химическая "},
                       {Item::Info, "информация "}},
          .lessonsGoTo = true}},
        {9, {.captions = {{Item::Info, "информация "}}, .lessonsGoTo = true}},
        {13,
         {.captions = {{Item::Chemical, "химическая "}},
          .withoutAction = {Item::TrainingTest, Item::FinalTest}}},
        // Its empty "файл" and "контроль" are the dots of the name table.
        {14, {.captions = {{Item::Programmers, "разработчик"}}, .actions = {{Item::Trainer, openOver(16)}}}},
        {15, {.captions = {{Item::Protection, "защита от корозии"}}}},
        {16,
         {.captions = {{Item::File, "Файл"},
                       {Item::Home, "На главную"},
                       {Item::Sections, "Разделы"},
                       {Item::Theory, "тероия"},
                       {Item::Reference, "Справочный материал"},
                       {Item::Info, "Информация"},
                       {Item::About, "О программе"},
                       {Item::Programmers, "О разработчике"},
                       {Item::Supervisors, "О руководителях"}},
          .withoutAction = {Item::Home, Item::Trainer}}},
    };
    const auto found = table.find(screen);
    return found == table.end() ? none : found->second;
}

template <typename Value> const Value* lookUp(const std::vector<std::pair<Item, Value>>& pairs, Item item) {
    const auto found =
        std::find_if(pairs.begin(), pairs.end(), [item](const auto& pair) { return pair.first == item; });
    return found == pairs.end() ? nullptr : &found->second;
}

void reorder(std::vector<Line>& lines, const Order& order) {
    const auto parent =
        std::find_if(lines.begin(), lines.end(), [&](const Line& line) { return line.item == order.parent; });
    if (parent == lines.end())
        throw std::logic_error("a menu order names an item the menu lacks");
    const int level = parent->level + 1;
    const auto first = parent + 1;
    const auto end =
        std::find_if(first, lines.end(), [level](const Line& line) { return line.level < level; });
    std::vector<std::vector<Line>> blocks;
    for (auto line = first; line != end; ++line) {
        if (line->level == level)
            blocks.emplace_back();
        blocks.back().push_back(*line);
    }
    auto rank = [&](const std::vector<Line>& block) {
        const auto at = std::find(order.items.begin(), order.items.end(), block.front().item);
        if (at == order.items.end())
            throw std::logic_error("a menu order leaves out an item");
        return at - order.items.begin();
    };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    auto out = first;
    for (const auto& block : blocks)
        out = std::copy(block.begin(), block.end(), out);
}

// The screen's menu as lines of the family tree, with its own names, captions, actions and order.
std::vector<Line> menuOf(int screen, std::size_t column) {
    const Differences& differences = differencesOf(screen);
    std::vector<Line> lines;
    for (Line line : familyTree()) {
        line.name = nameOn(line.item, column);
        if (line.name == absent)
            continue;
        if (line.item == Item::Supervisor1)
            line.caption = credits().supervisor1.shortName();
        if (line.item == Item::Supervisor2)
            line.caption = credits().supervisor2.shortName();
        if (const QString* caption = lookUp(differences.captions, line.item))
            line.caption = *caption;
        if (const Action* action = lookUp(differences.actions, line.item))
            line.action = *action;
        if (std::find(differences.withoutAction.begin(), differences.withoutAction.end(), line.item) !=
            differences.withoutAction.end())
            line.action = {};
        if (line.action.kind == Action::Kind::Lesson)
            line.action.kind = differences.lessonsGoTo ? Action::Kind::GoTo : Action::Kind::OpenOver;
        lines.push_back(line);
    }
    for (const Order& order : differences.orders)
        reorder(lines, order);
    return lines;
}

// The handler of an item on `current`; the screens it reaches are looked up when it is chosen.
std::function<void()> handlerOf(const Action& action, Screen& current) {
    const int target = action.target;
    switch (action.kind) {
    case Action::Kind::None:
        return {};
    case Action::Kind::Lesson:
        throw std::logic_error("a lesson item was not resolved to open over or go to");
    case Action::Kind::GoTo:
        return [&current, target] { nav::goTo(current, app::screen(target)); };
    case Action::Kind::OpenOver:
        return [target] { nav::openOver(app::screen(target)); };
    case Action::Kind::LaunchTrainer:
        return [] { nav::launchExternalTrainer(); };
    }
    return {};
}

} // namespace

void installSectionMenu(Screen& screen) {
    const auto column = std::find(menuScreens.begin(), menuScreens.end(), screen.number());
    if (column == menuScreens.end())
        return;
    std::vector<MenuLine> lines;
    for (const Line& line : menuOf(screen.number(), static_cast<std::size_t>(column - menuScreens.begin())))
        lines.push_back({line.level, line.name, line.caption, handlerOf(line.action, screen)});
    buildMenu(screen, lines);
}

} // namespace app
