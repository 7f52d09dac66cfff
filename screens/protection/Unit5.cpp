#include "Unit5.h"

TForm5::TForm5() : app::Screen(5) {}
