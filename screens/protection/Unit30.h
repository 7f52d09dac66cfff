#pragma once

#include "app/Screen.h"

class TForm30 : public app::Screen {
    Q_OBJECT

public:
    TForm30();
};
