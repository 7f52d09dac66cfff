#pragma once

#include "app/Screen.h"

// The training test, questions 9 and 10: the metal beside which zinc corrodes fastest, the anodic
// process on an Fe-Cu alloy in moist air.
class TForm24 : public app::Screen {
    Q_OBJECT

public:
    TForm24();
};
