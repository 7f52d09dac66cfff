#pragma once

#include <QImage>

namespace assetgen {

// Iron rusting under a drop of water: oxygen from the air, the anode under the middle of the drop,
// the cathode at its edge, electrons through the metal, the rust ring and both half-reactions.
QImage drawRustingDrop(); // 345 × 225

// A tin-iron couple in sulphuric acid: iron dissolving, hydrogen given off at the tin, electrons
// passing from iron to tin, the electrodes' signs and their half-reactions.
QImage drawTinIronCouple(); // 354 × 233

// A steel structure in sea water guarded by a zinc protector joined to it.
QImage drawProtectorProtection(); // 417 × 249

} // namespace assetgen
