#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
}

// The table of electrode potentials: one picture, the window exactly its size, centred on the
// desktop and closed with its close box.
class TForm4 : public app::Screen {
    Q_OBJECT

public:
    TForm4();

    ui::Image* Image1;
};
