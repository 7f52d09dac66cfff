#pragma once

#include "app/Screen.h"

namespace ui {
class BitBtn;
class Label;
} // namespace ui

// A small window with the definition of depolarization, opened over the electrochemical corrosion
// lesson; "ОК" puts it away.
class TForm37 : public app::Screen {
    Q_OBJECT

public:
    TForm37();

    ui::Label* Label2;
    ui::Label* Label14;
    ui::Label* Label15;
    ui::BitBtn* BitBtn1;

private:
    void BitBtn1Click();
};
