#pragma once

#include "app/Screen.h"

class TForm5 : public app::Screen {
    Q_OBJECT

public:
    TForm5();
};
