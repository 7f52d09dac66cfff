#pragma once

#include "Control.h"

namespace ui {

// A square indicator that shows a tick when checked, with its caption to the right. Transparent
// unless given a background colour.
class CheckBox : public Control {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QColor background READ background WRITE setBackground)

public:
    CheckBox(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    bool isChecked() const { return checked_; }
    // A change runs the click handler, as a click would: like a radio button's, this follows the class
    // library the design was written against, so handlers behave the same however the box changed.
    void setChecked(bool on);

    QColor background() const { return background_; }
    void setBackground(const QColor& color); // invalid: transparent

    // The student's click: toggles, then the handler runs; a disabled box ignores it.
    void click() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool checked_ = false;
};

} // namespace ui
