#pragma once

#include "app/Screen.h"

class TForm19 : public app::Screen {
    Q_OBJECT

public:
    TForm19();
};
