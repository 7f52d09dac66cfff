#pragma once

#include "Control.h"

namespace ui {

// A round indicator with its caption to the right. All radio buttons with the same parent widget are
// one group: checking one unchecks the others. Transparent unless given a background colour.
class RadioButton : public Control {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QColor background READ background WRITE setBackground)

public:
    RadioButton(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    bool isChecked() const { return checked_; }
    // Checking unchecks the rest of the group and then runs the click handler, exactly as a click by
    // the student would: the design's handlers were written against a class library that does this,
    // and a screen that checks an option from code expects the option's feedback to follow.
    // Unchecking never runs it.
    void setChecked(bool on);

    QColor background() const { return background_; }
    void setBackground(const QColor& color); // invalid: transparent

    // The student's click: checks the button; on the checked one, or a disabled one, nothing happens.
    void click() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool checked_ = false;
};

} // namespace ui
