#pragma once

#include "app/Screen.h"

class TForm23 : public app::Screen {
    Q_OBJECT

public:
    TForm23();
};
