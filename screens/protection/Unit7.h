#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
class Shape;
} // namespace ui

// The example of an anodic coating: galvanized iron scratched in acid. The zinc is the anode and
// is destroyed; the half-reactions, the overall reaction and the scheme of the element come in one
// by one, each with its sign.
class TForm7 : public app::Screen {
    Q_OBJECT

public:
    TForm7();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label8;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Image* Image12;
    ui::Label* Label11;
    ui::Image* Image3;
    ui::Image* Image13;
    ui::Label* Label13;
    ui::Image* Image4;
    ui::Shape* Shape1;
    ui::Shape* Shape2;
    ui::Label* Label15;
    ui::Label* Label16;
    ui::Image* Image8;
    ui::Image* Image5;
    ui::Image* Image14;
    ui::Label* Label12;
    ui::Image* Image15;
    ui::Label* Label14;
    ui::Image* Image6;
    ui::Label* Label9;
    ui::Image* Image7;
    ui::Label* Label10;
    ui::Label* Label6;
    ui::Label* Label7;

private:
    void buildDesign();
    void FormShow();
};
