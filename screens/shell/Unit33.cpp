#include "Unit33.h"

TForm33::TForm33() : app::Screen(33) {}
