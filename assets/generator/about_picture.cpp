#include "about_picture.h"

#include "pictures.h"
#include "soft_shadow.h"

#include <QPainter>
#include <QPainterPath>

namespace assetgen {

QImage drawAboutPicture(QSize size) {
    QImage picture = drawGearPicture(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double scale = size.width() / 768.0;

    // The text of the box runs from about 100 px down to its bottom, across nearly all its width
    // (laid out in the 768 x 512 picture's units).
    QPainterPath block;
    block.addRoundedRect(QRectF(6, 94, 655, 356), 28, 28);
    QImage veil(picture.size(), QImage::Format_ARGB32_Premultiplied);
    veil.fill(Qt::transparent);
    {
        QPainter p(&veil);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(block, QColor(0x10, 0x06, 0x02, 120));
        // The first line starts over the big gear's teeth: deeper shade there.
        QPainterPath firstLine;
        firstLine.addRoundedRect(QRectF(132, 98, 140, 30), 12, 12);
        p.fillPath(firstLine, QColor(0x10, 0x06, 0x02, 130));
    }
    blur(veil, static_cast<int>(16 * scale));
    QPainter p(&picture);
    p.drawImage(0, 0, veil);
    p.end();
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace assetgen
