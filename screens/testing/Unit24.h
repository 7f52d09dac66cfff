#pragma once

#include "app/Screen.h"

class TForm24 : public app::Screen {
    Q_OBJECT

public:
    TForm24();
};
