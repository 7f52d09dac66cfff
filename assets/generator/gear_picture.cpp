#include "gear.h"
#include "pictures.h"
#include "rust_ground.h"
#include "soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// The layout the composition is designed for: the main window.
constexpr double kLayoutWidth = 1013.0;
constexpr double kLayoutHeight = 679.0;

// Where the main screen puts its title text and its column of buttons; the
// gears stay clear of them and the ground stays dark under them.
const std::vector<QRectF>& quietAreas() {
    static const std::vector<QRectF> areas{
        QRectF(QPointF(376, 136), QPointF(900, 220)),
        QRectF(QPointF(16, 256), QPointF(1009, 600)),
    };
    return areas;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

std::vector<Gear> gearTrain() {
    std::vector<Gear> gears;

    Gear big;
    big.centre = {96, 92};
    big.teeth = 22;
    big.module = 10.6;
    big.rotation = radians(8);
    big.body = GearBody::Spoked;
    big.openings = 5;
    big.boreRatio = 0.24;
    gears.push_back(big);

    Gear pinion;
    pinion.teeth = 12;
    pinion.module = big.module;
    pinion.body = GearBody::Holed;
    pinion.openings = 6;
    pinion.boreRatio = 0.22;
    const double reach = big.pitchRadius() + pinion.pitchRadius();
    pinion.centre = big.centre + QPointF(reach * std::cos(radians(-16)), reach * std::sin(radians(-16)));
    pinion.rotation = meshingRotation(big, pinion);
    gears.push_back(pinion);

    // The lower pair peeks in below the buttons, cut off by the corner.
    Gear corner;
    corner.centre = {1000, 706};
    corner.teeth = 24;
    corner.module = 7.6;
    corner.rotation = radians(5);
    corner.body = GearBody::Spoked;
    corner.openings = 5;
    corner.boreRatio = 0.24;
    gears.push_back(corner);

    Gear follower;
    follower.teeth = 13;
    follower.module = corner.module;
    follower.body = GearBody::Holed;
    follower.openings = 5;
    follower.boreRatio = 0.22;
    const double reach2 = corner.pitchRadius() + follower.pitchRadius();
    follower.centre =
        corner.centre + QPointF(reach2 * std::cos(radians(192)), reach2 * std::sin(radians(192)));
    follower.rotation = meshingRotation(corner, follower);
    gears.push_back(follower);

    return gears;
}

// Moving a gear by hand is easy to get wrong; white teeth under the title or
// the button captions would make them unreadable.
void requireClearOfQuietAreas(const std::vector<Gear>& gears) {
    for (const Gear& gear : gears) {
        for (const QRectF& area : quietAreas()) {
            const double dx = std::max({area.left() - gear.centre.x(), 0.0, gear.centre.x() - area.right()});
            const double dy = std::max({area.top() - gear.centre.y(), 0.0, gear.centre.y() - area.bottom()});
            if (std::hypot(dx, dy) < gear.tipRadius())
                throw std::logic_error("a gear overlaps the area kept free for text");
        }
    }
}

void paintGear(QPainter& p, const Gear& gear, double scale) {
    const QPainterPath outline = gearOutline(gear);
    const double r = gear.tipRadius();
    // Barely-off-white shading keeps the gear white yet gives it body.
    QLinearGradient fill(gear.centre - QPointF(r, r), gear.centre + QPointF(r, r));
    fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(0.55, QColor(0xF7, 0xF5, 0xF2));
    fill.setColorAt(1.0, QColor(0xE4, 0xE0, 0xDB));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);

    p.save();
    p.setClipPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x70, 0x62, 90), 1.3 / scale));
    p.drawPath(gearDetailLines(gear));
    p.restore();
}

} // namespace

QImage drawGearPicture(QSize size) {
    const double scale = std::max(size.width() / kLayoutWidth, size.height() / kLayoutHeight);
    QImage image =
        drawRustGround(size, scale, quietAreas()).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const std::vector<Gear> gears = gearTrain();
    requireClearOfQuietAreas(gears);
    QTransform toPixels;
    toPixels.scale(scale, scale);

    QPainterPath silhouettes;
    for (const Gear& gear : gears)
        silhouettes = silhouettes.united(gearOutline(gear));
    paintSoftShadow(image, toPixels.map(silhouettes), QPointF(5.0, 7.0) * scale,
                    std::max(2, static_cast<int>(std::lround(4.0 * scale))), QColor(0x12, 0x06, 0x02, 170));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(toPixels);
    for (const Gear& gear : gears)
        paintGear(p, gear, scale);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace assetgen
