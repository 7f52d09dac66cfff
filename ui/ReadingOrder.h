#pragma once

#include <vector>

class QWidget;

namespace ui {

// The controls as a page is read: line by line from the top, left to right along a line, where
// controls whose middles lie within half a line of each other stand on one line. Places are taken
// in each control's window, so controls of different panels are ordered together.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls);

// Tab goes through the window's controls that take the focus by it in reading order. Done again
// whenever one more comes to take it (a text once it is typed).
void putTabInReadingOrder(QWidget& window);

} // namespace ui
