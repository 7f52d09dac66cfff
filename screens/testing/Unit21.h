#pragma once

#include "app/Screen.h"

class TForm21 : public app::Screen {
    Q_OBJECT

public:
    TForm21();
};
