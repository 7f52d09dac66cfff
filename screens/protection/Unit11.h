#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// Cathodic protection: a seven-line explanation typed beside a diagram of the arrangement, and a
// button to the protector protection, which opens over the lesson and lets it go on typing.
class TForm11 : public app::Screen {
    Q_OBJECT

public:
    TForm11();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label3;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Image* Image2;
    ui::SpeedButton* SpeedButton4;

private:
    void buildDesign();
    void FormShow();
    void SpeedButton4Click();
};
