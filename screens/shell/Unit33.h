#pragma once

#include "app/Screen.h"

class TForm33 : public app::Screen {
    Q_OBJECT

public:
    TForm33();
};
