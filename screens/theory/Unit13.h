#pragma once

#include "app/Screen.h"

class TForm13 : public app::Screen {
    Q_OBJECT

public:
    TForm13();
};
