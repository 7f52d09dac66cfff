#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The coatings lesson: protective coatings sorted into non-metallic and metallic ones, the metallic
// into anodic and cathodic, each kind with its definition and a button to its worked example; a
// button to the quiz works at any time.
class TForm6 : public app::Screen {
    Q_OBJECT

public:
    TForm6();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Image* Image2;
    ui::Image* Image3;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Image* Image4;
    ui::Label* Label6;
    ui::Label* Label4;
    ui::Label* Label8;
    ui::Label* Label5;
    ui::Label* Label9;
    ui::Label* Label14;
    ui::Label* Label15;
    ui::SpeedButton* SpeedButton1;
    ui::Image* Image5;
    ui::Label* Label7;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label16;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton7;

private:
    void buildDesign();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
};
