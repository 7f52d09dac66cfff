#pragma once

#include "app/Screen.h"

class TForm8 : public app::Screen {
    Q_OBJECT

public:
    TForm8();
};
