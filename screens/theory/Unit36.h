#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

#include "screens/theory/ReactionPictures.h"

#include <vector>

namespace ui {
class Image;
class Label;
} // namespace ui

// Corrosion with hydrogen depolarization: a tin-iron couple in sulphuric acid, its cell, the two
// potentials compared, the half-reactions with their signs and the overall equation.
class TForm36 : public app::Screen {
    Q_OBJECT

public:
    TForm36();
    engine::RevealScript& reveal() const { return *revealScript(); }

    // The reaction pictures, as the typesetter sets them.
    static const std::vector<theory::Formula>& formulas();

    ui::Image* Image1;
    ui::Label* Label9;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Image* Image2;
    ui::Image* Image10;
    ui::Label* Label4;
    ui::Image* Image5;
    ui::Image* Image11;
    ui::Label* Label5;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Image* Image15;
    ui::Label* Label15;
    ui::Image* Image16;
    ui::Label* Label11;
    ui::Label* Label13;
    ui::Image* Image3;
    ui::Label* Label12;
    ui::Label* Label14;
    ui::Image* Image4;
    ui::Image* Image9;
    ui::Image* Image13;
    ui::Image* Image14;
    ui::Image* Image8;
    ui::Image* Image12;
    ui::Label* Label6;
    ui::Label* Label10;
    ui::Label* Label16;
    ui::Label* Label17;

private:
    void buildDesign();
    void FormShow();
};
