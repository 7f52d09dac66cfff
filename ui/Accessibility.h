#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ui {

class Control;
class Image;

// Makes every design control readable by screen readers: its role (text, button, picture, radio
// button, check box, group), its caption or what its picture shows as its name, its checked state,
// and a press action on what a student can click. Every window is named by its title, the program
// by its own name. Pictures nobody described are decoration and stay out of what a screen reader
// walks. Installed once, before the first window is shown.
void installAccessibility();

// The name a screen reader speaks for a caption: the design's stray blanks at either end and
// doubled blanks inside are not read out.
QString spokenName(const QString& caption);

// Whether an assistive tool listens now. Learnt from the accessibility bridge as it switches on,
// never asked of it: asking may connect to the session bus, which must not hold up start-up.
bool assistiveToolsListening();

// A control's caption changed from `before` to its caption now: a screen reader hears typed text
// as it is inserted, and the control's name once per word or line, at reading pace.
void announceCaptionChange(Control& control, const QString& before);

// True while a request from an assistive tool (a press through the accessibility bus) is being
// answered. Whatever such a request starts that could wait (a modal window, a message box) runs
// after the answer has gone, so the tool is never left waiting.
bool answeringAssistiveTool();
// Runs `deed` now, or just after the answer when an assistive tool asked for it.
void actOnRequest(QObject* context, std::function<void()> deed);

// A picture that shows a table, read by a screen reader as that table: its column headings, its
// rows of cell texts and where each cell lies on the picture (in the picture's own pixels).
struct TableOverPicture {
    QStringList headings;
    std::vector<QStringList> rows;
    std::function<QRect(int row, int column)> cellPlace; // row -1: a heading
};
void readAsTable(Image& picture, TableOverPicture table);

} // namespace ui
