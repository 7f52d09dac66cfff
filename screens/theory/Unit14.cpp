#include "Unit14.h"

TForm14::TForm14() : app::Screen(14) {}
