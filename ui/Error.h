#pragma once

#include <QString>

#include <stdexcept>

namespace ui {

// An error raised inside a handler. Its text is what the default error report shows the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace ui
