#pragma once

#include "app/Screen.h"

class TForm3 : public app::Screen {
    Q_OBJECT

public:
    TForm3();
};
