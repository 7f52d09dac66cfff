#include "Unit18.h"

TForm18::TForm18() : app::Screen(18) {}
