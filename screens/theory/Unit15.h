#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// The concept lesson: the definition of corrosion, three examples with arrow bullets and three
// consequences with ball bullets, typed line by line; the arrow beside the scale example opens the
// gas corrosion lesson over it.
class TForm15 : public app::Screen {
    Q_OBJECT

public:
    TForm15();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Image* Image2;
    ui::Image* Image3;
    ui::Image* Image4;
    ui::Label* Label8;
    ui::Label* Label10;
    ui::Label* Label9;
    ui::Label* Label11;
    ui::Image* Image5;
    ui::Image* Image6;
    ui::Image* Image7;

private:
    void buildDesign();
    void FormShow();
    void Image3Click();
};
