#pragma once

#include "app/Screen.h"

class TForm6 : public app::Screen {
    Q_OBJECT

public:
    TForm6();
};
