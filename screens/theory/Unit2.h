#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// Kinds of corrosion by the damage they do: uniform corrosion and the three local forms (points,
// spots, pitting), each typed beside a cross-section of the attacked metal; the brace groups the
// local forms under their common name.
class TForm2 : public app::Screen {
    Q_OBJECT

public:
    TForm2();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Image* Image7;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Label* Label7;
    ui::Label* Label18;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Image* Image3;
    ui::Label* Label10;
    ui::Image* Image4;
    ui::Label* Label8;
    ui::Image* Image5;
    ui::Label* Label11;
    ui::Image* Image6;
    ui::Label* Label9;
    ui::Label* Label3;
    ui::Label* Label4;

private:
    void buildDesign();
    void FormCreate();
    void FormShow();
};
