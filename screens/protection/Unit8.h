#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
class Shape;
} // namespace ui

// The example of a cathodic coating: tinned iron scratched in acid. The tin is the cathode; the
// iron is the anode and is destroyed. Laid out like the anodic example.
class TForm8 : public app::Screen {
    Q_OBJECT

public:
    TForm8();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label9;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Image* Image8;
    ui::Label* Label11;
    ui::Image* Image3;
    ui::Image* Image9;
    ui::Label* Label12;
    ui::Image* Image4;
    ui::Shape* Shape1;
    ui::Shape* Shape2;
    ui::Label* Label15;
    ui::Label* Label16;
    ui::Image* Image12;
    ui::Image* Image5;
    ui::Image* Image10;
    ui::Label* Label13;
    ui::Image* Image11;
    ui::Label* Label14;
    ui::Image* Image6;
    ui::Label* Label7;
    ui::Image* Image7;
    ui::Label* Label8;
    ui::Label* Label6;
    ui::Label* Label10;

private:
    void buildDesign();
    void FormShow();
};
