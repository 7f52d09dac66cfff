#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace assetgen {

// One row of the table of electrode potentials: the metal, its half-reaction in the typesetter's
// text form, and the standard potential as printed (decimal comma, signed).
struct PotentialRow {
    QString metal;
    QString halfReaction;
    QString potential;
    bool hydrogen = false; // the reference row, printed in red
};

// The rows from the most active metal to the noblest.
const std::vector<PotentialRow>& potentialRows();

// The table as a picture of `size` (times `scale` in pixels, for finer screens): three ruled
// columns under a two-line head.
QImage drawPotentialsTable(QSize size, qreal scale = 1.0);

} // namespace assetgen
