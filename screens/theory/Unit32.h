#pragma once

#include "app/Screen.h"

class TForm32 : public app::Screen {
    Q_OBJECT

public:
    TForm32();
};
