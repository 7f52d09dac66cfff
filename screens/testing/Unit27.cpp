#include "Unit27.h"

TForm27::TForm27() : app::Screen(27) {}
