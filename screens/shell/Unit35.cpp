#include "Unit35.h"

TForm35::TForm35() : app::Screen(35) {}
