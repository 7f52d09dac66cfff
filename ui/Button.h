#pragma once

#include "Control.h"

#include <QImage>

namespace ui {

// A raised push button with its caption centred; it looks pushed in while pressed.
class Button : public Control {
    Q_OBJECT

public:
    Button(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn left of the caption, the two centred together; a plain button has none.
    virtual const QImage& face() const;
};

} // namespace ui
