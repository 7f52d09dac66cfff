#pragma once

#include "app/Screen.h"

class TForm26 : public app::Screen {
    Q_OBJECT

public:
    TForm26();
};
