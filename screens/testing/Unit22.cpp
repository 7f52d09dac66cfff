#include "Unit22.h"

TForm22::TForm22() : app::Screen(22) {}
