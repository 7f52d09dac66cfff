#pragma once

#include <vector>

class QWidget;

namespace ui {

// The controls as a page is read: line by line from the top, left to right along a line, where
// controls whose middles lie within half a line of each other stand on one line. Places are taken
// in each control's window, so controls of different panels are ordered together.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls);

} // namespace ui
