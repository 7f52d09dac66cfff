#pragma once

#include "app/Screen.h"

class TForm27 : public app::Screen {
    Q_OBJECT

public:
    TForm27();
};
