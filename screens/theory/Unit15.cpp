#include "Unit15.h"

TForm15::TForm15() : app::Screen(15) {}
