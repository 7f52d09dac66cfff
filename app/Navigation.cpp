#include "Navigation.h"

#include "ui/Form.h"
#include "ui/Launcher.h"

namespace nav {

void goTo(ui::Form& current, ui::Form& target) {
    target.Show();
    // Going to the screen one is on leaves it where it is.
    if (&target != &current)
        current.Hide();
}

void goToHidingFirst(ui::Form& current, ui::Form& target) {
    current.Hide();
    target.Show();
}

void goToClosingFirst(ui::Form& current, ui::Form& target) {
    current.Close();
    target.Show();
}

void openOver(ui::Form& target) {
    target.Show();
}

void openModally(ui::Form& target) {
    target.ShowModal();
}

void closeSelf(ui::Form& current) {
    current.Close();
}

void launchExternalTrainer() {
    ui::launchProgram(QStringLiteral("тренажер/Project1"));
}

} // namespace nav
