#pragma once

#include "app/Screen.h"

namespace ui {
class Label;
class SpeedButton;
} // namespace ui

// The grade screen: a tick or a cross for each question of the final test, the number of right
// answers and the mark from "2" to "5", worked out afresh from the answer record every time the
// window becomes active.
class TForm21 : public app::Screen {
    Q_OBJECT

public:
    TForm21();

    ui::Label* Label3; // the number of right answers
    ui::Label* Label4; // the mark
    ui::SpeedButton* SpeedButton1;

private:
    void FormActivate();
    void SpeedButton1Click();

    int rightCount_ = 0;
};
