#pragma once

#include "Control.h"
#include "Picture.h"

#include <QImage>

namespace ui {

// A button drawn by the program: an optional glyph left of the caption, the two centred together.
// A flat one has no frame and lets the background show through until the pointer is over it.
class SpeedButton : public Control {
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
    Q_PROPERTY(bool hasGlyph READ hasGlyph)

public:
    SpeedButton(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    bool isFlat() const { return flat_; }
    void setFlat(bool on);
    // The glyph's bottom-left pixel colour is see-through, as on every button glyph.
    void setGlyph(const Picture& glyph);
    void setGlyph(const QImage& glyph) { setGlyph(Picture::fromImage(glyph)); }
    bool hasGlyph() const { return !glyphSource_.isNull(); }
    const QImage& glyph() const; // as drawn, its see-through colour cut out

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Picture glyphSource_;
    mutable QImage glyph_;
    mutable qreal glyphRatio_ = 0;
    bool flat_ = false;
    bool hovered_ = false;
};

} // namespace ui
