#pragma once

namespace ui {
class Form;
}

// The ways one screen leads to another, built from Show, Hide, Close and ShowModal.
namespace nav {

// Show the target, then hide the current screen.
void goTo(ui::Form& current, ui::Form& target);
// Hide the current screen, then show the target.
void goToHidingFirst(ui::Form& current, ui::Form& target);
// Close the current screen (which hides it), then show the target.
void goToClosingFirst(ui::Form& current, ui::Form& target);
// Show the target; the current screen stays visible beneath.
void openOver(ui::Form& target);
// Show the target with every other window blocked until it is closed.
void openModally(ui::Form& target);
void closeSelf(ui::Form& current);

// Starts the separate trainer program in the folder "тренажер" beside the course's executable,
// without waiting or checking.
void launchExternalTrainer();

} // namespace nav
