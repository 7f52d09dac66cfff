#include "Unit4.h"

TForm4::TForm4() : app::Screen(4) {}
