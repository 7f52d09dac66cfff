#pragma once

#include "app/Screen.h"

class TForm25 : public app::Screen {
    Q_OBJECT

public:
    TForm25();
};
