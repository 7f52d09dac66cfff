#pragma once

#include "app/Screen.h"

class TForm10 : public app::Screen {
    Q_OBJECT

public:
    TForm10();
};
