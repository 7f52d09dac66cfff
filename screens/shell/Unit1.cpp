/*
 * Runs the main screen: a typed title brings in three main buttons, and clicks then switch to a
 * top row with section buttons under it. What a click does is kept as data: connectButtons turns
 * the rows of the click table into handlers that change visibility, launch the trainer or go to
 * another screen. The same sections can be reached from the menu, which works independently of the
 * button layout. The controls are tied to the script and the table by name, so they must be built
 * before the handlers are connected.
 */
#include "Unit1.h"

#include "app/MenuTable.h"
#include "app/Navigation.h"
#include "app/People.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

#include <algorithm>
#include <array>

namespace {

using engine::show;
using engine::start;

const ui::FontSpec titleFont{QStringLiteral("Monotype Corsiva"), 48, true, true, ui::clWhite};
const ui::FontSpec mainButtonFont{QStringLiteral("Comic Sans MS"), 29, false, false, ui::clWhite};
// The size follows the button's place: 21 for the theory sections, 17 for the two mechanisms
// nested under them and 19 for the two tests.
ui::FontSpec sectionFont(int pixels) {
    return {QStringLiteral("Georgia"), pixels, false, false, ui::clWhite};
}

// The controls whose visibility a button click sets, in the columns of the click table below.
constexpr std::array<const char*, 15> clickColumns{
    "SpeedButton1", "SpeedButton2",  "SpeedButton3",  "Image2",        "SpeedButton8",
    "SpeedButton9", "SpeedButton4",  "SpeedButton5",  "SpeedButton12", "SpeedButton6",
    "SpeedButton7", "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"};

// The main buttons: the first layout's three and the top row's two.
const std::array<QString, 5> mainButtons{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton8",
                                         "SpeedButton9"};

// The trainer is launched before the visibility changes, while GoTo acts after them. GoTo also
// suppresses the move of the keyboard focus, since the user is leaving this screen.
enum class Then { Nothing, LaunchTrainerFirst, GoTo };

// What each button does: one letter per column above (s show, h hide, . unchanged), then what
// follows the visibility changes (the trainer is launched before them).
struct ClickRow {
    // The object name by which connectButtons finds the clicked button.
    const char* button;
    // Needs exactly fifteen marks in the order of clickColumns. Spaces are skipped and serve to
    // line up the table; an unchanged control still needs its dot, or the later marks shift to the
    // wrong controls.
    const char* visibility;
    Then then;
    // A screen number, read for GoTo rows alone; the others leave it at 0.
    int target = 0;
};

//                                  1 2 3 I 8 9 4 5 12 6 7 10 11 15 16
const std::array<ClickRow, 14> clickTable{{
    {"SpeedButton1", /* ТЕОРИЯ        */ ". h h h s s s s s  h h h  h  h  h", Then::Nothing},
    {"SpeedButton2", /* ТРЕНАЖЕР      */ "s h h h s s h h .  h h .  .  h  h", Then::LaunchTrainerFirst},
    {"SpeedButton3", /* КОНТРОЛЬ      */ "s h h h s s h h .  h h .  .  s  s", Then::Nothing},
    {"SpeedButton8", /* ТРЕНАЖЕР      */ ". h h h . . h h h  h h h  h  h  h", Then::LaunchTrainerFirst},
    {"SpeedButton9", /* КОНТРОЛЬ      */ ". h h h . . h h h  h h h  h  s  s", Then::Nothing},
    {"SpeedButton4", /* ПОНЯТИЕ       */ ". . . . . . . . .  . h h  h  h  h", Then::GoTo, 15},
    {"SpeedButton5", /* ВИДЫ КОРРОЗИИ */ ". . . . . . . . .  s s h  h  h  h", Then::Nothing},
    {"SpeedButton6", /* характер      */ ". . . . . . . . s  . s h  h  h  h", Then::GoTo, 2},
    {"SpeedButton7", /* механизм      */ ". . . . . . . . s  s s s  s  h  h", Then::Nothing},
    {"SpeedButton10", /* ХИМИЧЕСКАЯ   */ ". . . . . . . . s  s s s  s  h  h", Then::GoTo, 12},
    {"SpeedButton11", /* ЭЛЕКТРОХИМ.  */ ". . . . . . . . s  s s s  s  h  h", Then::GoTo, 14},
    {"SpeedButton12", /* МЕТОДЫ ЗАЩИТЫ*/ ". . . . . . . . .  . . .  .  .  .", Then::GoTo, 5},
    {"SpeedButton15", /* ОБУЧАЮЩИЙ    */ ". . . . . . . . .  . . .  .  .  .", Then::GoTo, 22},
    {"SpeedButton16", /* ИТОГОВЫЙ     */ ". . . . . . . . .  . . .  .  .  .", Then::GoTo, 25},
}};

// The title: typed from creation at 200 ms a character, then the main buttons one by one.
std::vector<engine::Step> titleScript() {
    // The fields are step name, interval in ms, target, text, length, limit, what goes with the
    // ticks and what follows at the end. Nine characters at 200 ms take about 1.8 s, so the two
    // words fill some 3.6 s before the first button. The picture comes in with the third button.
    return {
        {"Timer1", 200, "Label1", "ТАВРОЛИН ", 9, 9, {}, {start("Timer2")}},
        {"Timer2", 200, "Label2", "ВЕРНИДАЛ ", 9, 9, {}, {start("Timer3")}},
        {"Timer3", 200, {}, {}, 0, 0, {show("SpeedButton1")}, {start("Timer4")}},
        {"Timer4", 200, {}, {}, 0, 0, {show("SpeedButton2")}, {start("Timer5")}},
        {"Timer5", 200, {}, {}, 0, 0, {show("SpeedButton3"), show("Image2")}, {}},
    };
}

} // namespace

// connectButtons looks the buttons up by name and uses the result at once, so buildDesign has to
// come first.
TForm1::TForm1() : app::Screen(1) {
    buildDesign();
    setRevealScript(titleScript());
    buildMenu();
    connectButtons();
    // Tied to creation and not to OnShow, so showing the main screen again does not by itself
    // replay the title over a layout the user has already opened.
    OnCreate = [this] { FormCreate(); };
}

// Everything but the background and the title starts hidden. The script then brings in the first
// layout and the click handlers the rest.
void TForm1::buildDesign() {
    Image1 = new ui::Image(client(), "Image1", QRect(QPoint(), designClientSize()));
    Image1->setPicture(ui::Picture::embedded("title.bmp"));
    Label1 = new ui::Label(client(), "Label1", {376, 136}, titleFont, "ТАВРОЛИН ");
    Label2 = new ui::Label(client(), "Label2", {672, 168}, titleFont, "ВЕРНИДАЛ ");

    const ui::Picture tick = ui::Picture::embedded("tick.bmp");
    // Makes a button in the common style. The name matters beyond identification: the script and
    // the click table refer to it as text.
    auto button = [&](const char* name, QRect place, const char* caption, const ui::FontSpec& font,
                      bool withTick) {
        auto* b = new ui::SpeedButton(client(), name, place, caption);
        b->setFlat(true);
        b->setFontSpec(font);
        if (withTick)
            b->setGlyph(tick);
        // Handlers tell a newly opened section by its having been hidden, so the buttons must
        // start that way.
        b->setShown(false);
        return b;
    };
    // In design order: a later control lies on top where their boxes meet.
    SpeedButton1 = button("SpeedButton1", {16, 256, 177, 46}, "ТЕОРИЯ", mainButtonFont, true);
    SpeedButton2 = button("SpeedButton2", {344, 392, 209, 49}, "ТРЕНАЖЕР", mainButtonFont, true);
    SpeedButton3 = button("SpeedButton3", {624, 552, 217, 49}, "КОНТРОЛЬ", mainButtonFont, true);
    Image2 = new ui::Image(client(), "Image2", {776, 344, 193, 185});
    Image2->setPicture(ui::Picture::embedded("pipes.bmp"));
    Image2->setTransparent(true);
    Image2->setShown(false);
    // These two repeat the captions of SpeedButton2 and SpeedButton3 for the second layout, in
    // which the main buttons share the row at y = 256. SpeedButton1 already stands in that row and
    // serves both layouts, which is why its own click leaves it unchanged.
    SpeedButton8 = button("SpeedButton8", {376, 256, 209, 49}, "ТРЕНАЖЕР", mainButtonFont, true);
    SpeedButton9 = button("SpeedButton9", {752, 256, 209, 49}, "КОНТРОЛЬ", mainButtonFont, true);
    // The left edge shows the depth in the theory tree: sections at 80, the parts of the corrosion
    // kinds at 160 and the two mechanisms at 208.
    SpeedButton4 = button("SpeedButton4", {80, 312, 129, 41}, "ПОНЯТИЕ", sectionFont(21), false);
    SpeedButton5 = button("SpeedButton5", {80, 352, 201, 41}, "ВИДЫ КОРРОЗИИ", sectionFont(21), false);
    SpeedButton6 = button("SpeedButton6", {160, 384, 497, 41}, " характер разрушения поверхности металла",
                          sectionFont(21), false);
    SpeedButton7 = button("SpeedButton7", {160, 424, 265, 41}, "механизм  коррозии", sectionFont(21), false);
    SpeedButton10 = button("SpeedButton10", {208, 456, 161, 41}, "ХИМИЧЕСКАЯ", sectionFont(17), false);
    SpeedButton11 =
        button("SpeedButton11", {208, 488, 241, 41}, "ЭЛЕКТРОХИМИЧЕСКАЯ ", sectionFont(17), false);
    SpeedButton12 = button("SpeedButton12", {80, 552, 209, 41}, "МЕТОДЫ ЗАЩИТЫ", sectionFont(21), false);
    SpeedButton15 = button("SpeedButton15", {760, 328, 249, 57}, "ОБУЧАЮЩИЙ ТЕСТ", sectionFont(19), false);
    SpeedButton16 = button("SpeedButton16", {760, 416, 249, 57}, "ИТОГОВЫЙ ТЕСТ", sectionFont(19), false);
}

// buildDesign gave the title labels their whole words; they are emptied first so that the typing
// starts from blank.
void TForm1::FormCreate() {
    Label1->setCaption({});
    Label2->setCaption({});
    reveal().startFromFirstStep();
}

// Each row is resolved once, at construction, into a list of controls and their new visibility.
// For SpeedButton3 the marks give twelve changes: SpeedButton1, 8, 9, 15 and 16 are shown,
// SpeedButton2, 3, 4, 5, 6, 7 and Image2 are hidden, and the three dots leave SpeedButton12, 10
// and 11 alone.
void TForm1::connectButtons() {
    for (const ClickRow& row : clickTable) {
        auto* clicked = findChild<ui::SpeedButton*>(row.button);
        std::vector<std::pair<QWidget*, bool>> changes;
        int column = 0;
        for (const QChar mark : QString::fromLatin1(row.visibility)) {
            if (mark == QLatin1Char(' '))
                continue;
            // The column advances on a dot as well, to stay in step with clickColumns. A sixteenth
            // mark makes at() throw; too few marks are caught by the assertion below, in builds
            // that keep assertions.
            QWidget* control = findChild<QWidget*>(clickColumns.at(static_cast<std::size_t>(column++)));
            if (mark != QLatin1Char('.'))
                changes.emplace_back(control, mark == QLatin1Char('s'));
        }
        Q_ASSERT(column == static_cast<int>(clickColumns.size()));
        const bool mainButton =
            std::find(mainButtons.begin(), mainButtons.end(), QString(row.button)) != mainButtons.end();
        // The list and the row are captured by value because the handler outlives this loop pass,
        // where both names end.
        clicked->OnClick = [this, changes, row, mainButton] {
            // The first click on a main button ends the staged appearance, so no button of the first
            // layout comes in afterwards over the second.
            if (mainButton)
                reveal().stopAllSteps();
            if (row.then == Then::LaunchTrainerFirst)
                nav::launchExternalTrainer();
            QWidget* broughtUp = nullptr;
            for (const auto& [control, shown] : changes) {
                // Must be read before setVisible, which would erase the difference between a
                // control that comes up now and one that was already there.
                const bool comesUp = shown && control->isHidden();
                control->setVisible(shown);
                // Main buttons do not count as sections. After a click on SpeedButton3 the newly
                // shown SpeedButton8 and SpeedButton9 are passed over, and SpeedButton15 is the
                // first candidate for the focus.
                const bool section = std::find(mainButtons.begin(), mainButtons.end(),
                                               control->objectName()) == mainButtons.end();
                if (comesUp && section && !broughtUp && control->focusPolicy() != Qt::NoFocus)
                    broughtUp = control;
            }
            // The keyboard goes on where the click led: to the first of the sections it brought up.
            if (broughtUp && row.then != Then::GoTo)
                broughtUp->setFocus(Qt::TabFocusReason);
            // Left to the end, so the rows are already folded or opened as the table says when the
            // other screen is called.
            if (row.then == Then::GoTo)
                nav::goTo(*this, app::screen(row.target));
        };
    }
}

// The first field of a line is its depth: N17 at 3 belongs to N16 at 2, which belongs to N4 at 1
// under N3 at 0. Lines without an action are headings for those below them, so moving a line can
// change its parent.
void TForm1::buildMenu() {
    using app::MenuLine;
    // The main screen is made before the others, so its choices find them by number: app::screen
    // makes them if they are not made yet.
    auto over = [](int screen) { return [screen] { nav::openOver(app::screen(screen)); }; };
    // Needs this screen as the one being left, hence the captured this; openOver takes just the
    // screen to open. The tests go this way, the theory sections open over the main screen.
    auto goTo = [this](int screen) { return [this, screen] { nav::goTo(*this, app::screen(screen)); }; };
    app::buildMenu(*this, {
                              {0, "N1", "Файл"},
                              {1, "N2", "Выход", [this] { Close(); }},
                              {0, "N3", "Разделы"},
                              {1, "N4", "Теория"},
                              {2, "N14", "Понятие", over(15)},
                              {2, "N15", "Виды коррозии", over(2)},
                              {2, "N16", "Механизмы коррозии"},
                              {3, "N17", "Химическая", over(12)},
                              {3, "N18", "Электрохимическая", over(14)},
                              {2, "N19", "Защита от коррозии", over(5)},
                              {1, "N5", "Тренажер", [] { nav::launchExternalTrainer(); }},
                              {1, "N13", "Контроль"},
                              {2, "N21", "Обучающий тест", goTo(22)},
                              {2, "N22", "Итоговый тест", goTo(25)},
                              {0, "N6", "Справочный материал"},
                              {1, "N8", "Таблица потенциалов", [] { nav::openModally(app::screen(4)); }},
                              {0, "N7", "Информация"},
                              {1, "N20", "О программе", over(20)},
                              {1, "N9", "Программисты", over(17)},
                              {1, "N10", "Руководители"},
                              {2, "N11", app::credits().supervisor1.shortName(), over(18)},
                              {2, "N12", app::credits().supervisor2.shortName(), over(19)},
                              {0, "N23", "Как работать с программой"},
                              {1, "N24", "Как работать с программой", over(34)},
                              {1, "N25", "Тренажер", over(33)},
                          });
}
