#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// Chemical corrosion: its definition, typed after the static title, and its two kinds, each with
// a red arrow; the first kind and its arrow lead on to the gas corrosion lesson.
class TForm12 : public app::Screen {
    Q_OBJECT

public:
    TForm12();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label9;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label6;
    ui::Label* Label5;
    ui::Image* Image2;
    ui::Label* Label7;
    ui::Image* Image3;
    ui::Label* Label8;

private:
    void buildDesign();
    void FormShow();
    void Label7Click();
    void Image2Click();
};
