#pragma once

#include "app/Screen.h"

class TForm29 : public app::Screen {
    Q_OBJECT

public:
    TForm29();
};
