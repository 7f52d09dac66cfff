#include "Unit20.h"

TForm20::TForm20() : app::Screen(20) {}
