#include "Unit7.h"

TForm7::TForm7() : app::Screen(7) {}
