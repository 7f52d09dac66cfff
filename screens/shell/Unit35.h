#pragma once

#include "app/Screen.h"

namespace ui {
class Label;
}

// A note on the two tests of the course.
class TForm35 : public app::Screen {
    Q_OBJECT

public:
    TForm35();

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
};
