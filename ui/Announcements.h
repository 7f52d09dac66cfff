#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace ui {

// Says `words` to a screen reader now, whatever has the keyboard focus, as an application's status
// line tells of what just happened: a verdict, a question that has come up, a paragraph typed to
// its end. The words are what the window's status line says until the next announcement.
void announce(QWidget& window, const QString& words);
// The same for what comes one part after another (a lesson's paragraphs, the stages of a film): the
// words are said once what the window announced before has had the time to be heard, several that
// waited together as one, so that none cuts another off; and only while the window is the active
// one, so that a lesson typing on beneath another window keeps quiet.
void announceInTurn(QWidget& window, const QString& words);

// Hears every announcement as it is made, as the accessibility bridge does; for tests, where no
// bridge listens. An empty function hears nothing.
void setAnnouncementSink(std::function<void(QWidget& window, const QString& words)> sink);

// What these controls say to a screen reader, read as a page is read: line by line from the top,
// left to right along a line; the hidden ones say nothing.
QString spokenTextOf(const std::vector<QWidget*>& controls);

// The status line of a window, for the window's own accessible children: null where the window has
// announced nothing yet.
QAccessibleInterface* announcementsOf(QWidget& window);

} // namespace ui
