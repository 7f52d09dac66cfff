#pragma once

#include "app/Screen.h"

class TForm9 : public app::Screen {
    Q_OBJECT

public:
    TForm9();
};
