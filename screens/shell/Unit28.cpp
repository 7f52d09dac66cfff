#include "Unit28.h"

TForm28::TForm28() : app::Screen(28) {}
