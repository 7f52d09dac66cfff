#pragma once

#include "ChoiceControl.h"

namespace ui {

// A round indicator with its caption to the right. All radio buttons with the same parent widget are
// one group: checking one unchecks the others. Transparent unless given a background colour.
class RadioButton : public ChoiceControl {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)

public:
    RadioButton(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    // Checking unchecks the rest of the group and then runs the click handler, exactly as a click by
    // the student would: the design's handlers were written against a class library that does this,
    // and a screen that checks an option from code expects the option's feedback to follow.
    // Unchecking never runs it.
    void setChecked(bool on);

    // The student's click: checks the button; on the checked one, or a disabled one, nothing happens.
    void click() override;

    // Whether the arrow keys check the button they move to, as on every desktop, or only move the
    // focus (where the first choice is final, looking through the options must not choose).
    void setChoosesOnArrows(bool on) { choosesOnArrows_ = on; }
    bool choosesOnArrows() const { return choosesOnArrows_; }

protected:
    void drawIndicator(QPainter& painter, QRect box) override;
    // The arrow keys move to the next button of the group, checking it unless told not to.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool choosesOnArrows_ = true;
};

} // namespace ui
