#include "Unit30.h"

TForm30::TForm30() : app::Screen(30) {}
