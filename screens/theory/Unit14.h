#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

#include "screens/theory/ReactionPictures.h"

#include <vector>

namespace ui {
class BitBtn;
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The electrochemical corrosion lesson: the definition and the two electrode processes typed line
// by line, then the three usual depolarizers with their reactions; two of them lead on to their
// own lessons, and a button opens the short definition of depolarization.
class TForm14 : public app::Screen {
    Q_OBJECT

public:
    TForm14();
    engine::RevealScript& reveal() const { return *revealScript(); }

    // The reaction pictures of the lesson, as the typesetter sets them.
    static const std::vector<theory::Formula>& formulas();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Image* Image6;
    ui::Image* Image3;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Image* Image8;
    ui::Image* Image9;
    ui::Image* Image10;
    ui::Image* Image5;
    ui::Image* Image4;
    ui::Image* Image7;
    ui::SpeedButton* SpeedButton4;
    ui::SpeedButton* SpeedButton5;
    ui::BitBtn* BitBtn1;

private:
    void buildDesign();
    void FormShow();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void BitBtn1Click();
};
