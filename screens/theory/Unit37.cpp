#include "Unit37.h"

TForm37::TForm37() : app::Screen(37) {}
