#pragma once

#include "app/Screen.h"

// The training test, questions 5 to 8: an anodic coating of iron, the cathodic process on an Al-Cu
// alloy, the product of corrosion of tinned iron, a bismuth coating of iron.
class TForm23 : public app::Screen {
    Q_OBJECT

public:
    TForm23();
};
