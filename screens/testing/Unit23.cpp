#include "Unit23.h"

TForm23::TForm23() : app::Screen(23) {}
