#include "Unit6.h"

TForm6::TForm6() : app::Screen(6) {}
