#pragma once

#include <QString>

class QWidget;

namespace trainer {

// The course's accessibility layer, and the trainer's own widgets as a screen reader hears them:
// each step's page and each list a group named by its heading, so that moving into it says where
// the student is; formulas and explanations by their Russian spoken form. Installed once, before the window
// is shown.
void installAccessibility();

// Marks a widget as a group of controls (a step's page, a list of answers): a screen reader names
// the group, by its accessible name, as the student moves into it.
void markAsGroup(QWidget& page);

// What the program says in reply to the student (a verdict, a refusal, a prompt) becomes the
// description of the control it answers, which a screen reader speaks at once and again whenever
// the student comes back to it; the focused control, unless named. Nothing: no reply.
void describe(QWidget& control, const QString& words);
void describeFocused(QWidget& window, const QString& words);

} // namespace trainer
