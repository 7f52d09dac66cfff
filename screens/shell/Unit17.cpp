#include "Unit17.h"

TForm17::TForm17() : app::Screen(17) {}
