#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// A page that shows the oxygen-depolarization material all at once, beside protector protection;
// nothing in the course leads to it, but it is kept complete.
class TForm31 : public app::Screen {
    Q_OBJECT

public:
    TForm31();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Image* Image2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Image* Image3;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Image* Image4;
    ui::Label* Label7;
    ui::Image* Image5;
    ui::Image* Image6;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Image* Image7;
    ui::Image* Image8;
    ui::Image* Image9;
    ui::Image* Image10;
    ui::Image* Image11;
    ui::Label* Label10;
    ui::Image* Image12;
};
