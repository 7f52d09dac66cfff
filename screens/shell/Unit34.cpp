#include "Unit34.h"

TForm34::TForm34() : app::Screen(34) {}
