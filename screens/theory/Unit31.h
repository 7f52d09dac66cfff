#pragma once

#include "app/Screen.h"

class TForm31 : public app::Screen {
    Q_OBJECT

public:
    TForm31();
};
