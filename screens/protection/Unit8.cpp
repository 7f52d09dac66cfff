#include "Unit8.h"

TForm8::TForm8() : app::Screen(8) {}
