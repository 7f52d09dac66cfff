#pragma once

#include "Control.h"

class QPainter;

namespace ui {

// What check boxes and radio buttons have in common: a checked state, an indicator at the left edge
// with the caption to its right, and no background of their own unless given a colour. Each kind
// draws its own indicator and decides what changing the state means.
class ChoiceControl : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)

public:
    bool isChecked() const { return checked_; }

    QColor background() const { return background_; }
    void setBackground(const QColor& color); // invalid: transparent

protected:
    ChoiceControl(QWidget* parent, const QString& name, QRect place, const QString& caption);

    // True when the state really changed: the kinds differ in which changes run the click handler,
    // and none of them runs it when nothing changed.
    bool storeChecked(bool on);

    // Both kinds share one palette so that they grey out and show a press alike.
    QColor indicatorEdge() const;
    QColor indicatorFace() const;
    QColor indicatorMark() const;

    // Called with the painter's state saved, so an indicator may change hints and pens freely.
    virtual void drawIndicator(QPainter& painter, QRect box) = 0;

    void paintEvent(QPaintEvent* event) final;

private:
    QColor background_;
    bool checked_ = false;
};

} // namespace ui
