#pragma once

#include "ui/Label.h"

#include <QPointF>

// An electrode's sign ("-" or "+", the caption its lesson sets) drawn as a mark centred on a point,
// in a ring or between parentheses: a minus is a bar on the centre, not a hyphen set high, and a
// plus is two such bars crossed, both of one stroke.
class SignMark : public ui::Label {
public:
    // `area` is the label's box; the mark is `length` long, centred on `centre` (in the box).
    SignMark(QWidget* parent, const QString& name, QRect area, QPointF centre, qreal length,
             const ui::FontSpec& font);

    // Fills the inside of the sign's ring, `radius` round its centre, so that the sign reads on it
    // in its own red (a red that reads on the lessons' blue would be pale).
    void fillRing(qreal radius);
    qreal ringRadius() const { return ringRadius_; }
    // The ground inside a filled ring, and the red of a sign on it.
    static QColor ringGround();
    static QColor redOnRingGround();

    QSize sizeHint() const override { return area_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize area_;
    QPointF centre_;
    qreal length_;
    qreal ringRadius_ = 0;
};
