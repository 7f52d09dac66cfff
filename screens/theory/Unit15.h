#pragma once

#include "app/Screen.h"

class TForm15 : public app::Screen {
    Q_OBJECT

public:
    TForm15();
};
