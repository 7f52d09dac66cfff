#pragma once

#include "app/Screen.h"

class TForm11 : public app::Screen {
    Q_OBJECT

public:
    TForm11();
};
