#pragma once

#include <QImage>

namespace assetgen {

// Cross-sections of a metal under a solution, one for each kind of corrosion damage, drawn as a
// textbook draws them: pale blue solution above, steel below, rust where the metal is eaten away.
QImage drawUniformCorrosionSection();   // an even layer over the whole surface
QImage drawPointCorrosionSection();     // many small points
QImage drawSpotCorrosionSection();      // a few wide, shallow spots
QImage drawPittingSection();            // deep, narrow pits
QImage drawStressCrackingSection();     // cracks branching down from the surface
QImage drawIntercrystallineSection();   // a network of attacked grain boundaries
QImage drawSelectiveCorrosionSection(); // surface pits over a network of grain boundaries

} // namespace assetgen
