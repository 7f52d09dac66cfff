#pragma once

#include <QString>

namespace ui {

// Where message boxes go. The program shows real, modal boxes; tests install a sink that records.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
};

void setMessageSink(MessageSink* sink); // nullptr brings back the real boxes

// A plain message box with an OK button; returns when the user has closed it.
void showMessage(const QString& text);
// The default error report: a box with the error's text.
void reportError(const QString& text);

} // namespace ui
