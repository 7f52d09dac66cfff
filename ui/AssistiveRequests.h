#pragma once

#include <QObject>

#include <functional>

namespace ui {

// True while a request from an assistive tool (a press through the accessibility bus) is being
// answered. Whatever such a request starts that could wait (a modal window, a message box) runs
// after the answer has gone, so the tool is never left waiting.
bool answeringAssistiveTool();
// Runs `deed` now, or just after the answer when an assistive tool asked for it.
void actOnRequest(QObject* context, std::function<void()> deed);
// Starts telling such requests apart; done once, with the rest of accessibility.
void watchAssistiveRequests();

} // namespace ui
