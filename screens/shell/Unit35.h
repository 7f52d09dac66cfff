#pragma once

#include "app/Screen.h"

class TForm35 : public app::Screen {
    Q_OBJECT

public:
    TForm35();
};
