#include "Unit21.h"

TForm21::TForm21() : app::Screen(21) {}
