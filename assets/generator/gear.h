#pragma once

#include <QPainterPath>
#include <QPointF>

namespace assetgen {

enum class GearBody {
    Spoked, // rim and hub joined by spokes, windows between them
    Holed,  // solid web pierced by a ring of round lightening holes
};

struct Gear {
    QPointF centre;
    int teeth = 20;
    double module = 10.0;  // pitch diameter / teeth, in pixels
    double rotation = 0.0; // radians; a tooth is centred on this angle
    GearBody body = GearBody::Spoked;
    int openings = 5;       // spokes or holes
    double boreRatio = 0.3; // bore radius relative to the root radius

    double pitchRadius() const { return module * teeth / 2.0; }
    double tipRadius() const { return pitchRadius() + module; }
    double rootRadius() const { return pitchRadius() - 1.25 * module; }
};

// The full silhouette: involute teeth, web openings, keyed bore.
QPainterPath gearOutline(const Gear& gear);

// A thin groove marking where the rim and hub meet the web, to give the flat
// white shape some relief.
QPainterPath gearDetailLines(const Gear& gear);

// The rotation that makes `driven` mesh with `driver` when their centres are
// one pitch-radius sum apart.
double meshingRotation(const Gear& driver, const Gear& driven);

} // namespace assetgen
