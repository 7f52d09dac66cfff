#pragma once

#include "Control.h"

namespace ui {

// A rectangle that holds other controls (they are its children, placed in its coordinates), with an
// optional bevel and an optional caption in its centre. Hiding the panel hides what it holds.
class Panel : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(Bevel bevel READ bevel WRITE setBevel)

public:
    enum class Bevel { None, Raised, Lowered };
    Q_ENUM(Bevel)

    Panel(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    QColor background() const { return background_; }
    void setBackground(const QColor& color); // invalid: transparent
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    Bevel bevel_ = Bevel::Raised;
};

} // namespace ui
