#pragma once

#include "app/Screen.h"

class TForm4 : public app::Screen {
    Q_OBJECT

public:
    TForm4();
};
