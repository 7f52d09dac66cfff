#include "Unit11.h"

TForm11::TForm11() : app::Screen(11) {}
