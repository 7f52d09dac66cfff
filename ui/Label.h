#pragma once

#include "Control.h"

namespace ui {

// A line of text. Transparent unless given a colour of its own; it sizes itself to its caption,
// so typing a character makes it one character wider (from the moment it is first seen).
class Label : public Control {
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& name, QPoint place, const FontSpec& font,
          const QString& caption = {});

    void setBackground(const QColor& color);
    QSize sizeHint() const override;
    // Takes the size of the caption now, even on a window that has not been shown.
    void measure();

protected:
    void captionChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor background_; // invalid: transparent
    bool sizeStale_ = true;
};

} // namespace ui
