#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The card of the two programmers: a photograph of each with the name below it.
class TForm17 : public app::Screen {
    Q_OBJECT

public:
    TForm17();

    ui::Image* Image2;
    ui::Label* Label1;
    ui::Image* Image1;
    ui::Label* Label2;
    ui::SpeedButton* SpeedButton1;
};
