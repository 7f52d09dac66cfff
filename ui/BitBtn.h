#pragma once

#include "Button.h"

namespace ui {

// A push button with an optional glyph left of its caption.
class BitBtn : public Button {
    Q_OBJECT
    Q_PROPERTY(bool hasGlyph READ hasGlyph)

public:
    BitBtn(QWidget* parent, const QString& name, QRect place, const QString& caption = {});

    // The glyph's bottom-left pixel colour is see-through, as on every button glyph.
    void setGlyph(const QImage& glyph);
    bool hasGlyph() const { return !glyph_.isNull(); }
    const QImage& glyph() const { return glyph_; } // as drawn, its see-through colour cut out

protected:
    const QImage& face() const override { return glyph_; }

private:
    QImage glyph_;
};

} // namespace ui
