#pragma once

#include "ChoiceControl.h"

namespace ui {

// A square indicator that shows a tick when checked, with its caption to the right. Transparent
// unless given a background colour.
class CheckBox : public ChoiceControl {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)

public:
    CheckBox(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    // A change runs the click handler, as a click would: like a radio button's, this follows the class
    // library the design was written against, so handlers behave the same however the box changed.
    void setChecked(bool on);

    // The student's click: toggles, then the handler runs; a disabled box ignores it.
    void click() override;

protected:
    void drawIndicator(QPainter& painter, QRect box) override;
};

} // namespace ui
