#pragma once

#include "app/Screen.h"

class TForm34 : public app::Screen {
    Q_OBJECT

public:
    TForm34();
};
