#include "Unit26.h"

TForm26::TForm26() : app::Screen(26) {}
