#include "Unit36.h"

TForm36::TForm36() : app::Screen(36) {}
