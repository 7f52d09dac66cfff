#pragma once

#include "app/Screen.h"

class TForm37 : public app::Screen {
    Q_OBJECT

public:
    TForm37();
};
