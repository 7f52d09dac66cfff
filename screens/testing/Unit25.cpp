#include "Unit25.h"

TForm25::TForm25() : app::Screen(25) {}
