#pragma once

#include "app/Screen.h"

class TForm16 : public app::Screen {
    Q_OBJECT

public:
    TForm16();
};
