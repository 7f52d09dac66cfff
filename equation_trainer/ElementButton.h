#pragma once

#include "ui/SpeedButton.h"

#include <functional>

namespace trainer {

// A metal of the activity row: the left button makes it the anode, the right one the cathode.
// From the keyboard: A (or Ф, or Space) the anode, K (or Л) the cathode, the arrows to the
// neighbours; Enter is left to the window, which goes on once the couple is right.
class ElementButton : public ui::SpeedButton {
    Q_OBJECT

public:
    ElementButton(QWidget* parent, const QString& symbol, QRect place);

    std::function<void()> OnAnode;
    std::function<void()> OnCathode;
    ElementButton* left = nullptr;
    ElementButton* right = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace trainer
