#pragma once

#include "app/Screen.h"

class TForm36 : public app::Screen {
    Q_OBJECT

public:
    TForm36();
};
