#include "Unit3.h"

TForm3::TForm3() : app::Screen(3) {}
