#include "Unit12.h"

TForm12::TForm12() : app::Screen(12) {}
