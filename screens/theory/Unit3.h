#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// The special kinds of corrosion: three headings, each beside its cross-section, stand from the
// first moment; their definitions and the closing remark on the most dangerous kind are typed.
class TForm3 : public app::Screen {
    Q_OBJECT

public:
    TForm3();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1;
    ui::Image* Image6;
    ui::Image* Image2;
    ui::Label* Label6;
    ui::Image* Image3;
    ui::Label* Label3;
    ui::Image* Image4;
    ui::Label* Label7;
    ui::Label* Label9;
    ui::Label* Label5;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label4;
    ui::Label* Label8;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label14;

private:
    void buildDesign();
    void FormShow();
};
