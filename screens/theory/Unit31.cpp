#include "Unit31.h"

TForm31::TForm31() : app::Screen(31) {}
