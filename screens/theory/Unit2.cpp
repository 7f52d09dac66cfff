#include "Unit2.h"

TForm2::TForm2() : app::Screen(2) {}
