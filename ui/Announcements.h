#pragma once

#include <QString>

#include <vector>

class QAccessibleInterface;
class QWidget;

namespace ui {

// Says `words` to a screen reader now, whatever has the keyboard focus, as an application's status
// line tells of what just happened: a verdict, a question that has come up, a paragraph typed to
// its end. The words are what the window's status line says until the next announcement.
void announce(QWidget& window, const QString& words);

// What these controls say to a screen reader, read as a page is read: line by line from the top,
// left to right along a line; the hidden ones say nothing.
QString spokenTextOf(const std::vector<QWidget*>& controls);

// The status line of a window, for the window's own accessible children: null where the window has
// announced nothing yet.
QAccessibleInterface* announcementsOf(QWidget& window);

} // namespace ui
