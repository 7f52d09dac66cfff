#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// The treatment of the corrosive medium: de-aeration, and inhibitors with three example formulas
// and how they act. The words "Применение ингибиторов" can be clicked for a short definition.
class TForm10 : public app::Screen {
    Q_OBJECT

public:
    TForm10();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Image* Image2;
    ui::Image* Image3;
    ui::Label* Label4;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Image* Image5;
    ui::Image* Image4;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Image* Image6;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label5;

private:
    void buildDesign();
    void FormShow();
    void Label4Click();
};
