#pragma once

#include "app/Screen.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// Protector protection: a static definition beside a diagram of a steel pipe in soil joined to a
// zinc block.
class TForm30 : public app::Screen {
    Q_OBJECT

public:
    TForm30();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Image* Image8;

private:
    void buildDesign();
};
