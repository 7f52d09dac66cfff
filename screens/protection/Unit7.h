#pragma once

#include "app/Screen.h"

class TForm7 : public app::Screen {
    Q_OBJECT

public:
    TForm7();
};
