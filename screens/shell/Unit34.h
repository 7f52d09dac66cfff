#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// Help on the program: its three sections and the buttons that move through them, shown with the
// navigation bar's own glyphs, and the keys that work them.
class TForm34 : public app::Screen {
    Q_OBJECT

public:
    TForm34();

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label11;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label14;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Image* Image1;
    ui::Label* Label9;
    ui::Image* Image2;
    ui::Label* Label10;
    ui::Image* Image3;
    // The keys that do the same, for a student without a mouse.
    ui::Label* Label15;
    ui::Label* Label16;
    ui::Label* Label17;
    ui::Label* Label18;
};
