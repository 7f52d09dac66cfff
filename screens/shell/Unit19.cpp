#include "Unit19.h"

TForm19::TForm19() : app::Screen(19) {}
