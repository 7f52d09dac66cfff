#pragma once

#include "app/Screen.h"

// The training test, questions 1 to 4: the cathodic process on galvanized iron in acid, inhibitors,
// a cathodic coating of iron, the product of corrosion of damaged galvanized iron.
class TForm22 : public app::Screen {
    Q_OBJECT

public:
    TForm22();
};
