#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

#include "screens/theory/ReactionPictures.h"

#include <vector>

namespace ui {
class Image;
class Label;
} // namespace ui

// Corrosion with oxygen depolarization (rusting in air): the two electrode processes under a drop
// of water, their half-reactions with signs, potentials and coefficients, the overall equation and
// the way the hydroxide turns into rust.
class TForm32 : public app::Screen {
    Q_OBJECT

public:
    TForm32();
    engine::RevealScript& reveal() const { return *revealScript(); }

    // The reaction pictures, as the typesetter sets them.
    static const std::vector<theory::Formula>& formulas();
    // The rows of the half-reactions, set as one block.
    static const std::vector<const char*>& halfReactions();

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Image* Image1;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Image* Image11;
    ui::Label* Label13;
    ui::Image* Image2;
    ui::Image* Image12;
    ui::Label* Label14;
    ui::Image* Image3;
    ui::Image* Image5;
    ui::Image* Image4;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Image* Image6;
    ui::Image* Image7;
    ui::Image* Image8;
    ui::Image* Image10;
    ui::Image* Image9;

private:
    void buildDesign();
    void FormShow();
};
