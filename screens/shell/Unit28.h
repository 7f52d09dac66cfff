#pragma once

#include "app/Screen.h"

namespace ui {
class CheckBox;
class Image;
class Label;
class Panel;
} // namespace ui

// A test-question page with four options to tick; nothing in the course opens it.
class TForm28 : public app::Screen {
    Q_OBJECT

public:
    TForm28();

    ui::Image* Image1;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::CheckBox* CheckBox1;
    ui::CheckBox* CheckBox2;
    ui::CheckBox* CheckBox3;
    ui::CheckBox* CheckBox4;
    ui::Panel* Panel1;
};
