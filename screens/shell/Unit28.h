#pragma once

#include "app/Screen.h"

class TForm28 : public app::Screen {
    Q_OBJECT

public:
    TForm28();
};
