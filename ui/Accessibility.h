#pragma once

namespace ui {

// Makes every design control readable by screen readers: its role (text, button, picture, radio
// button, check box, group), its caption or what its picture shows as its name, its checked state,
// and a press action on what a student can click. Installed once, before the first window is shown.
void installAccessibility();

} // namespace ui
