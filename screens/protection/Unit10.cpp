#include "Unit10.h"

TForm10::TForm10() : app::Screen(10) {}
