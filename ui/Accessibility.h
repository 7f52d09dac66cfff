#pragma once

class QWidget;

namespace ui {

// Makes every design control readable by screen readers: its role (text, button, picture, table,
// radio button, check box, group), its caption or what its picture shows as its name, its checked
// state, a label's text as typed so far, and a press action on what a student can click. Every
// window is named by its title, the program by its own name. Pictures nobody described are
// decoration and stay out of what a screen reader walks. Installed once, before the first window is
// shown.
void installAccessibility();

// `label` is the text that names `control` (an option's text beside its radio button): a screen
// reader then reads it as the control's label, not as a text of its own.
void readAsLabelOf(QWidget& label, QWidget& control);

} // namespace ui
