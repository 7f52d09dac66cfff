#pragma once

#include <QString>

namespace ui {

class Control;
class Label;

// Whether an assistive tool listens now. Learnt from the accessibility bridge as it switches on,
// never asked of it: asking may connect to the session bus, which must not hold up start-up.
bool assistiveToolsListening();
// Starts following the bridge's switching on and off; done once, with the rest of accessibility.
void followAssistiveTools();

// A control's caption changed from `before` to its caption now: a screen reader hears typed text
// as it is inserted, and the control's name once per word or line, at reading pace.
void announceCaptionChange(Control& control, const QString& before);

// A typed label has been typed to its end: a screen reader hears it whole, in turn after what its
// window said before, and Tab comes back to it until it is emptied for typing again.
void typedToItsEnd(Label& label);

// What a typed label's name says so far; null where its name is simply its caption.
const QString* spokenSoFar(const Control& control);

// The name a screen reader speaks for a caption: the design's stray blanks at either end and
// doubled blanks inside are not read out, and a Russian word with Latin look-alike letters in it
// is read as the Russian word it is.
QString spokenName(const QString& caption);

} // namespace ui
