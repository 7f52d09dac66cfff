#pragma once

#include "app/Screen.h"

// The final test, questions 1 to 4, and the mark column of all eleven.
class TForm25 : public app::Screen {
    Q_OBJECT

public:
    TForm25();
};
