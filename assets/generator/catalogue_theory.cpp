/*
 * Lists arrows, signs, rules, corrosion sections and larger figures, with one drawing function to
 * an entry and no second one for double size. Small marks are keyed bitmaps, while the sections
 * and the last three figures are plain ones. The drawing functions are passed by name and take no
 * arguments, so the size given here does not reach them.
 */
#include "catalogue.h"
#include "cross_sections.h"
#include "curly_brace.h"
#include "depolarization_figures.h"
#include "electrochemical_marks.h"
#include "pictures.h"

namespace assetgen {

// For the seven sections the sizes repeat those in their drawing functions: section_uniform.bmp is
// 109 by 97 here and in the Section that drawUniformCorrosionSection builds. Change the two
// together.
std::vector<Picture> theoryPictures() {
    return {
        {"arrow_red.bmp", {41, 49}, Kind::KeyedBmp, drawRedArrow},
        {"ball_red.bmp", {17, 25}, Kind::KeyedBmp, drawRedBall},
        {"brace_yellow.bmp", {464, 98}, Kind::KeyedBmp, drawWideYellowBrace},
        {"section_uniform.bmp", {109, 97}, Kind::Bmp, drawUniformCorrosionSection},
        {"section_points.bmp", {109, 98}, Kind::Bmp, drawPointCorrosionSection},
        {"section_spots.bmp", {109, 96}, Kind::Bmp, drawSpotCorrosionSection},
        {"section_pits.bmp", {109, 97}, Kind::Bmp, drawPittingSection},
        {"section_cracks.bmp", {127, 109}, Kind::Bmp, drawStressCrackingSection},
        {"section_intergranular.bmp", {131, 112}, Kind::Bmp, drawIntercrystallineSection},
        {"section_selective.bmp", {132, 113}, Kind::Bmp, drawSelectiveCorrosionSection},
        {"arrow_blue.bmp", {41, 41}, Kind::KeyedBmp, drawBlueArrowBullet},
        {"square_spiral.bmp", {49, 49}, Kind::KeyedBmp, drawSquareSpiral},
        {"sign_minus_red.bmp", {49, 41}, Kind::KeyedBmp, drawRedMinusSign},
        {"sign_plus_red.bmp", {49, 41}, Kind::KeyedBmp, drawRedPlusSign},
        {"circle_red.bmp", {64, 64}, Kind::KeyedBmp, drawRedCircle},
        {"rule_oxygen.bmp", {249, 7}, Kind::KeyedBmp, drawOxygenRule},
        {"rule_hydrogen.bmp", {305, 9}, Kind::KeyedBmp, drawHydrogenRule},
        {"rule_coefficients.bmp", {9, 113}, Kind::KeyedBmp, drawCoefficientRule},
        {"arrow_to_water.bmp", {33, 33}, Kind::KeyedBmp, drawArrowToWater},
        {"arrow_to_rust.bmp", {33, 33}, Kind::KeyedBmp, drawArrowToRust},
        {"rusting_drop.bmp", {345, 225}, Kind::Bmp, drawRustingDrop},
        {"tin_iron_couple.bmp", {354, 233}, Kind::Bmp, drawTinIronCouple},
        {"protector_protection.bmp", {417, 249}, Kind::Bmp, drawProtectorProtection},
    };
}

} // namespace assetgen
