#include "Unit32.h"

TForm32::TForm32() : app::Screen(32) {}
