#include "Unit13.h"

TForm13::TForm13() : app::Screen(13) {}
