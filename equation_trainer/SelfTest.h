#pragma once

#include <QString>

namespace trainer {

class TrainerWindow;

// Sets every formula of every exercise and draws the window: what a classroom computer runs to
// check the installed program. Returns the problems found, empty when there are none.
QString selfTest(TrainerWindow& window);

} // namespace trainer
