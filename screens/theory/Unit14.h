#pragma once

#include "app/Screen.h"

class TForm14 : public app::Screen {
    Q_OBJECT

public:
    TForm14();
};
