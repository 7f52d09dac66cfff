#include "blue_arrow.h"
#include "catalogue.h"
#include "cross_sections.h"
#include "curly_brace.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> theoryPictures() {
    return {
        {"arrow_red.bmp", {41, 49}, Kind::KeyedBmp, drawRedArrow},
        {"ball_red.bmp", {17, 25}, Kind::KeyedBmp, drawRedBall},
        {"arrow_blue.bmp", {41, 41}, Kind::KeyedBmp, drawSmallBlueArrow},
        {"brace_yellow.bmp", {464, 98}, Kind::KeyedBmp, drawWideYellowBrace},
        {"section_uniform.bmp", {109, 97}, Kind::Bmp, drawUniformCorrosionSection},
        {"section_points.bmp", {109, 98}, Kind::Bmp, drawPointCorrosionSection},
        {"section_spots.bmp", {109, 96}, Kind::Bmp, drawSpotCorrosionSection},
        {"section_pits.bmp", {109, 97}, Kind::Bmp, drawPittingSection},
        {"section_cracks.bmp", {127, 109}, Kind::Bmp, drawStressCrackingSection},
        {"section_intergranular.bmp", {131, 112}, Kind::Bmp, drawIntercrystallineSection},
        {"section_selective.bmp", {132, 113}, Kind::Bmp, drawSelectiveCorrosionSection},
    };
}

} // namespace assetgen
