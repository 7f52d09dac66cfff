#pragma once

#include "colour_math.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <functional>

namespace assetgen {

struct Normal {
    double x = 0.0; // right
    double y = 0.0; // down
    double z = 1.0; // toward the viewer
};

// Surface normals of the simple solids a pipe run is made of, as seen from the side.
Normal cylinderNormal(QPointF p, QPointF axisPoint, QPointF axisDirection, double radius);
Normal bendNormal(QPointF p, QPointF bendCentre, double bendRadius, double tubeRadius);
Normal ellipsoidNormal(QPointF p, QPointF centre, double rx, double ry);

struct Material {
    Rgb base;
    double specular = 0.55;
    double shininess = 24.0;
    double rustiness = 0.5; // how much of the surface the rust claims
};

// How rusty a point is and what the rust looks like there; shared by all
// parts of one picture so rust runs continuously across joints.
struct RustLook {
    std::function<double(QPointF p, const Normal& n)> amount;
    std::function<Rgb(QPointF p)> colour;
    std::function<double(QPointF p)> roughness; // -0.5..0.5 bump of the rusty surface
};

// Paints one solid part over `canvas`: each covered pixel is lit from its
// normal (top-left key light plus a highlight), rusted, then a thin dark
// contour is drawn round it as in a textbook drawing.
void paintPart(QImage& canvas, const QPainterPath& shape, const std::function<Normal(QPointF)>& normal,
               const Material& material, const RustLook& rust, double outlineAlpha = 0.55);

} // namespace assetgen
