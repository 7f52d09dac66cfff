#include "Unit24.h"

TForm24::TForm24() : app::Screen(24) {}
