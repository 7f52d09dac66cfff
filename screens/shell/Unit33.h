#pragma once

#include "app/Screen.h"

namespace ui {
class Label;
}

// Help on the trainer: the steps of one exercise and what the teacher learns from it.
class TForm33 : public app::Screen {
    Q_OBJECT

public:
    TForm33();

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label6;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::Label* Label13;
};
