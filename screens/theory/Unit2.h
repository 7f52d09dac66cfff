#pragma once

#include "app/Screen.h"

class TForm2 : public app::Screen {
    Q_OBJECT

public:
    TForm2();
};
