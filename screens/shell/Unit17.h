#pragma once

#include "app/Screen.h"

class TForm17 : public app::Screen {
    Q_OBJECT

public:
    TForm17();
};
