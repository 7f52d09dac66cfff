#include "Unit29.h"

TForm29::TForm29() : app::Screen(29) {}
