#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The main screen: the typed title, the three main buttons brought in one after another, the rows
// of section buttons they open, and the main menu.
class TForm1 : public app::Screen {
    Q_OBJECT

public:
    TForm1();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton3;
    ui::Image* Image2;
    ui::SpeedButton* SpeedButton8;
    ui::SpeedButton* SpeedButton9;
    ui::SpeedButton* SpeedButton4;
    ui::SpeedButton* SpeedButton5;
    ui::SpeedButton* SpeedButton6;
    ui::SpeedButton* SpeedButton7;
    ui::SpeedButton* SpeedButton10;
    ui::SpeedButton* SpeedButton11;
    ui::SpeedButton* SpeedButton12;
    ui::SpeedButton* SpeedButton15;
    ui::SpeedButton* SpeedButton16;

private:
    void FormCreate();
    void buildDesign();
    void buildMenu();
    void connectButtons();
};
