#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The about box: what the program is, for whom, what it was made with and by which institution,
// over the gear picture of the main screen.
class TForm20 : public app::Screen {
    Q_OBJECT

public:
    TForm20();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label7;
    ui::Label* Label2;
    ui::Label* Label8;
    ui::Label* Label3;
    ui::Label* Label11;
    ui::Label* Label10;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label5;
    ui::Label* Label9;
    ui::Label* Label6;
    ui::SpeedButton* SpeedButton1;
};
