#include "NavigationBar.h"

#include "Navigation.h"
#include "Screen.h"
#include "Screens.h"

#include "engine/RevealScript.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"

#include <QShortcut>

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

enum class Role { Back, Home, Next };

// How a bar button leaves its screen. "Hiding first" and "closing first" end alike (closing a
// screen other than the main one hides it) but are told apart as the design tells them.
enum class Mode { GoTo, GoToHidingFirst, GoToClosingFirst, Nothing };

struct BarButton {
    int screen;
    Role role;
    const char* name;
    int target;
    Mode mode;
    QRect place;
};

using enum Role;
using enum Mode;

// clang-format off
const std::vector<BarButton> bars{
//   screen role  name            target mode              left top  width height
    {2,  Back, "SpeedButton1",  15, GoTo,             {632, 384, 39, 33}},
    {2,  Home, "SpeedButton3",  1,  GoTo,             {672, 384, 39, 33}},
    {2,  Next, "SpeedButton2",  3,  GoTo,             {712, 384, 41, 33}},
    {3,  Back, "SpeedButton1",  2,  GoTo,             {608, 592, 41, 33}},
    {3,  Home, "SpeedButton2",  1,  GoTo,             {648, 592, 41, 33}},
    {3,  Next, "SpeedButton3",  12, GoTo,             {688, 592, 39, 33}},
    {5,  Back, "SpeedButton6",  14, GoTo,             {568, 392, 41, 33}},
    {5,  Home, "SpeedButton5",  1,  GoTo,             {608, 392, 41, 33}},
    {5,  Next, "SpeedButton7",  6,  GoTo,             {648, 392, 41, 33}},
    {6,  Back, "SpeedButton3",  5,  GoTo,             {672, 520, 33, 33}},
    {6,  Home, "SpeedButton4",  1,  GoTo,             {704, 520, 41, 33}},
    {6,  Next, "SpeedButton5",  9,  GoTo,             {744, 520, 33, 33}},
    {7,  Back, "SpeedButton1",  14, GoToClosingFirst, {648, 416, 49, 33}},
    {8,  Back, "SpeedButton1",  6,  GoToClosingFirst, {608, 440, 41, 33}},
    {9,  Back, "SpeedButton1",  6,  GoToClosingFirst, {424, 152, 33, 33}},
    {9,  Home, "SpeedButton2",  5,  GoToClosingFirst, {464, 152, 33, 33}},
    {9,  Next, "SpeedButton3",  10, GoToClosingFirst, {504, 152, 33, 33}},
    {10, Back, "SpeedButton1",  9,  GoToHidingFirst,  {584, 256, 33, 33}},
    {10, Home, "SpeedButton2",  5,  GoTo,             {616, 256, 33, 33}},
    {10, Next, "SpeedButton3",  11, GoTo,             {648, 256, 33, 33}},
    {11, Back, "SpeedButton1",  10, GoTo,             {16,  248, 33, 33}},
    {11, Home, "SpeedButton2",  5,  GoTo,             {48,  248, 33, 33}},
    {12, Back, "SpeedButton1",  1,  GoTo,             {528, 360, 41, 33}},
    {12, Home, "SpeedButton2",  1,  GoTo,             {568, 360, 41, 33}},
    {12, Next, "SpeedButton3",  14, GoTo,             {608, 360, 41, 33}},
    {13, Back, "SpeedButton4",  15, GoTo,             {568, 376, 39, 33}},
    {13, Back, "SpeedButton1",  12, GoTo,             {568, 376, 41, 33}},
    {13, Home, "SpeedButton2",  1,  GoTo,             {608, 376, 41, 33}},
    {13, Next, "SpeedButton3",  14, GoTo,             {648, 376, 41, 33}},
    {14, Back, "SpeedButton1",  3,  GoTo,             {640, 496, 39, 33}},
    {14, Home, "SpeedButton2",  1,  GoToHidingFirst,  {680, 496, 39, 33}},
    {14, Next, "SpeedButton3",  5,  GoTo,             {720, 496, 41, 33}},
    {15, Back, "SpeedButton1",  1,  GoTo,             {600, 440, 33, 33}},
    {15, Home, "SpeedButton2",  1,  GoTo,             {632, 440, 33, 33}},
    {15, Next, "SpeedButton3",  2,  GoTo,             {664, 440, 33, 33}},
    {16, Back, "SpeedButton28", 11, GoTo,             {648, 584, 31, 30}},
    {16, Home, "SpeedButton29", 1,  GoTo,             {688, 584, 33, 30}},
    {16, Next, "SpeedButton30", 0,  Nothing,          {728, 584, 33, 30}},
    {22, Back, "SpeedButton1",  1,  GoTo,             {672, 592, 31, 33}},
    {22, Next, "SpeedButton3",  23, GoTo,             {712, 592, 33, 33}},
    {23, Back, "SpeedButton1",  22, GoTo,             {608, 544, 31, 33}},
    {23, Next, "SpeedButton2",  24, GoTo,             {648, 544, 33, 33}},
    {24, Back, "SpeedButton1",  23, GoTo,             {632, 376, 31, 30}},
    {24, Home, "SpeedButton2",  1,  GoTo,             {672, 376, 31, 30}},
    {25, Back, "SpeedButton1",  1,  GoTo,             {648, 448, 31, 30}},
    {25, Next, "SpeedButton2",  26, GoTo,             {688, 448, 33, 30}},
    {26, Back, "SpeedButton1",  25, GoTo,             {648, 520, 31, 33}},
    {26, Next, "SpeedButton2",  27, GoTo,             {688, 520, 33, 33}},
    {27, Back, "SpeedButton1",  26, GoTo,             {632, 440, 31, 33}},
    {27, Home, "SpeedButton2",  1,  GoTo,             {664, 440, 33, 33}},
    {28, Home, "SpeedButton1",  1,  GoTo,             {632, 424, 41, 33}},
    {30, Back, "SpeedButton1",  11, GoTo,             {16,  312, 33, 33}},
    {30, Home, "SpeedButton2",  1,  GoTo,             {48,  312, 33, 33}},
    {31, Back, "SpeedButton1",  14, GoTo,             {8,   632, 41, 33}},
    {32, Back, "SpeedButton1",  14, GoTo,             {8,   506, 41, 33}},
    {36, Back, "SpeedButton1",  14, GoTo,             {744, 416, 41, 33}},
};
// clang-format on

// Something a bar button does besides navigating, by design names: on its own screen, or on
// another one when `screen` is set. Names a screen does not have (yet) are passed over.
struct Deed {
    enum class Kind {
        StopTimers,
        StopScript,
        RestartScript,
        EmptyLabels,
        ShowControl,
        HideControl,
        ZeroRevealPos
    };
    Kind kind;
    int first = 0; // Timer<first>..Timer<last>, Label<first>..Label<last>
    int last = 0;
    QString name = {};
    int screen = 0;
};

Deed stopTimers(int first, int last) {
    return {Deed::Kind::StopTimers, first, last};
}
// Every step of the screen's reveal script, however many it has.
Deed stopScript() {
    return {Deed::Kind::StopScript};
}
// The screen's lesson from its empty start, as a fresh showing begins it.
Deed restartScriptOf(int screen) {
    return {Deed::Kind::RestartScript, 0, 0, {}, screen};
}
Deed emptyLabels(int first, int last) {
    return {Deed::Kind::EmptyLabels, first, last};
}
Deed showControl(const QString& name) {
    return {Deed::Kind::ShowControl, 0, 0, name};
}
Deed hideControl(const QString& name) {
    return {Deed::Kind::HideControl, 0, 0, name};
}
Deed zeroRevealPosOf(int screen) {
    return {Deed::Kind::ZeroRevealPos, 0, 0, {}, screen};
}

// What some bar buttons do before they navigate (and one, after it). Stopping a lesson's steps
// here only ends early a run nobody sees: the screen is hidden next, and its On show restarts it.
struct Extra {
    int screen;
    std::vector<const char*> buttons;
    std::vector<Deed> first;
    std::vector<Deed> afterNavigating = {};
};

const std::vector<Extra> extras{
    {2, {"SpeedButton1", "SpeedButton3", "SpeedButton2"}, {stopTimers(1, 11)}},
    {3, {"SpeedButton1", "SpeedButton2", "SpeedButton3"}, {stopTimers(1, 10)}},
    {6, {"SpeedButton3", "SpeedButton4", "SpeedButton5"}, {stopScript()}},
    {7, {"SpeedButton1"}, {stopScript()}},
    {8, {"SpeedButton1"}, {stopScript()}},
    {12, {"SpeedButton3"}, {stopTimers(1, 8)}},
    {13, {"SpeedButton1"}, {stopTimers(1, 13), showControl("SpeedButton1"), hideControl("SpeedButton4")}},
    {13, {"SpeedButton4"}, {showControl("SpeedButton4"), hideControl("SpeedButton1")}},
    {13, {"SpeedButton3"}, {stopTimers(1, 13)}},
    {14, {"SpeedButton1", "SpeedButton3"}, {emptyLabels(3, 13), stopTimers(1, 3), stopTimers(5, 13)}},
    // Form10's On show has restarted its lesson already when Form10 was hidden; when it was open
    // behind other screens, its lesson starts again from the empty screen rather than typing a
    // second time onto filled lines.
    {9, {"SpeedButton3"}, {}, {zeroRevealPosOf(9), restartScriptOf(10)}},
};

void perform(const Deed& deed, Screen& own) {
    Screen& on = deed.screen != 0 ? app::screen(deed.screen) : own;
    auto numbered = [&](const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); };
    switch (deed.kind) {
    case Deed::Kind::StopTimers:
        for (int n = deed.first; n <= deed.last; ++n)
            for (ui::Timer* timer : on.findChildren<ui::Timer*>(numbered("Timer", n)))
                timer->stop();
        break;
    case Deed::Kind::StopScript:
        if (engine::RevealScript* script = on.revealScript())
            script->stopAllSteps();
        break;
    case Deed::Kind::RestartScript:
        if (engine::RevealScript* script = on.revealScript())
            script->restart();
        break;
    case Deed::Kind::EmptyLabels:
        for (int n = deed.first; n <= deed.last; ++n)
            for (ui::Label* label : on.findChildren<ui::Label*>(numbered("Label", n)))
                label->setCaption({});
        break;
    case Deed::Kind::ShowControl:
    case Deed::Kind::HideControl:
        for (QWidget* control : on.findChildren<QWidget*>(deed.name))
            control->setVisible(deed.kind == Deed::Kind::ShowControl);
        break;
    case Deed::Kind::ZeroRevealPos:
        if (engine::RevealScript* script = on.revealScript())
            script->RevealPos = 0;
        break;
    }
}

void navigate(Screen& current, const BarButton& button) {
    switch (button.mode) {
    case GoTo:
        nav::goTo(current, app::screen(button.target));
        break;
    case GoToHidingFirst:
        nav::goToHidingFirst(current, app::screen(button.target));
        break;
    case GoToClosingFirst:
        nav::goToClosingFirst(current, app::screen(button.target));
        break;
    case Nothing:
        break;
    }
}

ui::Picture glyphOf(Role role) {
    switch (role) {
    case Back:
        return ui::Picture::embedded(QStringLiteral("glyph_back.bmp"));
    case Home:
        return ui::Picture::embedded(QStringLiteral("glyph_home.bmp"));
    case Next:
        return ui::Picture::embedded(QStringLiteral("glyph_next.bmp"));
    }
    return {};
}

// Alt+Left, Alt+Home and Alt+Right press the bar's buttons, as a browser's keys do. Where a screen has
// two buttons of one role, the key presses the one a student can see and click.
void addKeys(Screen& screen, const std::vector<std::pair<Role, ui::SpeedButton*>>& made) {
    const std::array<std::pair<Role, QKeySequence>, 3> keys{{
        {Back, QKeySequence(Qt::ALT | Qt::Key_Left)},
        {Home, QKeySequence(Qt::ALT | Qt::Key_Home)},
        {Next, QKeySequence(Qt::ALT | Qt::Key_Right)},
    }};
    for (const auto& [role, sequence] : keys) {
        std::vector<ui::SpeedButton*> pressed;
        for (const auto& [own, control] : made)
            if (own == role)
                pressed.push_back(control);
        if (pressed.empty())
            continue;
        auto* shortcut = new QShortcut(sequence, &screen);
        // Where both are on view, the one made later lies on top and takes the student's click.
        std::reverse(pressed.begin(), pressed.end());
        QObject::connect(shortcut, &QShortcut::activated, &screen, [pressed] {
            for (ui::SpeedButton* control : pressed)
                if (control->isVisibleTo(control->window())) {
                    control->click();
                    return;
                }
        });
    }
}

// What a screen reader says for a glyph that has no caption.
QString spokenNameOf(Role role) {
    switch (role) {
    case Back:
        return QStringLiteral("Назад");
    case Home:
        return QStringLiteral("В начало раздела");
    case Next:
        return QStringLiteral("Далее");
    }
    return {};
}

int numberIn(const char* name) {
    return QString::fromLatin1(name).remove(QStringLiteral("SpeedButton")).toInt();
}

} // namespace

void installNavigationBar(Screen& screen) {
    std::vector<const BarButton*> buttons;
    for (const BarButton& button : bars)
        if (button.screen == screen.number())
            buttons.push_back(&button);
    // The design made a screen's buttons in the order of their numbers, so a higher number lies
    // on top where two meet (Form13's SpeedButton4 over SpeedButton1).
    std::sort(buttons.begin(), buttons.end(),
              [](const BarButton* a, const BarButton* b) { return numberIn(a->name) < numberIn(b->name); });

    std::vector<std::pair<Role, ui::SpeedButton*>> made;
    for (const BarButton* button : buttons) {
        auto* control =
            new ui::SpeedButton(screen.client(), QString::fromLatin1(button->name), button->place);
        control->setFlat(true);
        control->setGlyph(glyphOf(button->role));
        control->setAccessibleName(spokenNameOf(button->role));
        std::vector<Deed> first;
        std::vector<Deed> afterNavigating;
        for (const Extra& extra : extras)
            if (extra.screen == screen.number() &&
                std::any_of(extra.buttons.begin(), extra.buttons.end(),
                            [&](const char* name) { return qstrcmp(name, button->name) == 0; })) {
                first.insert(first.end(), extra.first.begin(), extra.first.end());
                afterNavigating.insert(afterNavigating.end(), extra.afterNavigating.begin(),
                                       extra.afterNavigating.end());
            }
        control->OnClick = [&screen, button, first, afterNavigating] {
            for (const Deed& deed : first)
                perform(deed, screen);
            navigate(screen, *button);
            for (const Deed& deed : afterNavigating)
                perform(deed, screen);
        };
        made.emplace_back(button->role, control);
    }
    addKeys(screen, made);
}

} // namespace app
