#pragma once

#include "app/Screen.h"

// The final test, questions 5 to 8, with the marks of questions 1 to 4 carried over.
class TForm26 : public app::Screen {
    Q_OBJECT

public:
    TForm26();
};
