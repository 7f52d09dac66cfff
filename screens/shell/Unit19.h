#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class SpeedButton;
} // namespace ui

// The card of the course's second supervisor: the photograph, the name as the window's caption.
class TForm19 : public app::Screen {
    Q_OBJECT

public:
    TForm19();

    ui::Image* Image1;
    ui::SpeedButton* SpeedButton1;
};
