#include "Unit9.h"

TForm9::TForm9() : app::Screen(9) {}
