#pragma once

#include "app/Screen.h"

class TForm18 : public app::Screen {
    Q_OBJECT

public:
    TForm18();
};
