/*
 * Builds a nested menu from a flat list in one pass, keeping the chain of items above the current
 * line as a stack, and installs it once every line is in.
 */
#include "MenuTable.h"

#include "ui/Form.h"
#include "ui/Menu.h"

#include <stdexcept>

namespace app {

void buildMenu(ui::Form& form, const std::vector<MenuLine>& lines) {
    ui::MainMenu* menu = form.mainMenu();
    std::vector<ui::MenuItem*> parents;
    for (const MenuLine& line : lines) {
        if (line.level < 0 || line.level > static_cast<int>(parents.size()))
            throw std::logic_error("menu line " + line.name.toStdString() + " skips a level");
        // After levels 0, 1, 2, a line of level 1 cuts the stack to one item, its parent.
        parents.resize(static_cast<std::size_t>(line.level));
        ui::MenuItem* item = parents.empty() ? menu->add(line.name, line.caption)
                                             : parents.back()->add(line.name, line.caption);
        item->OnClick = line.action;
        parents.push_back(item);
    }
    form.installMenu();
}

} // namespace app
