#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// Gas corrosion: where it happens, which gases attack metals most (with their formulas) and, as
// an example, the reaction that covers hot iron with scale; typed at 35 ms a character.
class TForm13 : public app::Screen {
    Q_OBJECT

public:
    TForm13();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Label* Label6;
    ui::Image* Image3;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Image* Image4;

private:
    void buildDesign();
    void FormShow();
};
