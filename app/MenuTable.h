#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ui {
class Form;
}

namespace app {

// One line of a menu as the design tables give it: its depth (0 for the bar), design name,
// caption and action. An item is the child of the nearest line above it one level up.
struct MenuLine {
    int level;
    QString name;
    QString caption;
    std::function<void()> action = {};
};

// Builds the window's MainMenu1 from the lines and puts it on the window.
void buildMenu(ui::Form& form, const std::vector<MenuLine>& lines);

} // namespace app
