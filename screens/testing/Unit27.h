#pragma once

#include "app/Screen.h"

namespace ui {
class SpeedButton;
}

// The final test, questions 9 to 11, with the marks of questions 1 to 8 carried over; the result
// button that opens the grade screen comes with the answer to question 11.
class TForm27 : public app::Screen {
    Q_OBJECT

public:
    TForm27();

    ui::SpeedButton* SpeedButton3;

private:
    void SpeedButton3Click();
};
