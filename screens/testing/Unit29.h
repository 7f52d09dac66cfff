#pragma once

#include "app/Screen.h"

// The quiz on the coatings lesson: four questions on which metal makes an anodic or a cathodic
// coating of tin or iron, each answer judged with a line of text and a smiling or a sad face.
class TForm29 : public app::Screen {
    Q_OBJECT

public:
    TForm29();

private:
    void Image2Click();
};
