#pragma once

#include "app/Screen.h"

class TForm20 : public app::Screen {
    Q_OBJECT

public:
    TForm20();
};
