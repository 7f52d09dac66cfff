#pragma once

#include "app/Screen.h"

class TForm12 : public app::Screen {
    Q_OBJECT

public:
    TForm12();
};
