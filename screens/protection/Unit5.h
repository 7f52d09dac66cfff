#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

// The protection index: a one-sentence introduction and a button for each of the four methods of
// protection, each opening its lesson.
class TForm5 : public app::Screen {
    Q_OBJECT

public:
    TForm5();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Image* Image2;
    ui::Image* Image3;
    ui::Image* Image4;
    ui::Image* Image5;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton3;
    ui::SpeedButton* SpeedButton4;

private:
    void buildDesign();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
};
