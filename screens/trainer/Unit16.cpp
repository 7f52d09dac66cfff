#include "Unit16.h"

TForm16::TForm16() : app::Screen(16) {}
