/*
 * Stores the glyph with its see-through colour already cut out, for Button's painting to fetch
 * through face().
 */
#include "BitBtn.h"

#include "Image.h"

namespace ui {

BitBtn::BitBtn(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Button(parent, name, place, caption) {}

void BitBtn::setGlyph(const QImage& glyph) {
    glyph_ = cutOutBottomLeftColour(glyph);
    update();
}

} // namespace ui
