#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class SpeedButton;
} // namespace ui

// The card of the course's first supervisor: the photograph, the name as the window's caption.
class TForm18 : public app::Screen {
    Q_OBJECT

public:
    TForm18();

    ui::Image* Image1;
    ui::SpeedButton* SpeedButton1;
};
