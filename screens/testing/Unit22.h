#pragma once

#include "app/Screen.h"

class TForm22 : public app::Screen {
    Q_OBJECT

public:
    TForm22();
};
