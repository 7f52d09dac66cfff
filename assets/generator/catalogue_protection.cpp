/*
 * Lists the pictures of the protection lessons as data: file name, size, kind of storage and the
 * functions that draw them. Nothing is drawn while the list is built; the drawing runs when a
 * caller invokes an entry's function. The small marks are keyed so that the page shows around
 * them, while the coatings and schemes are opaque.
 */
#include "catalogue.h"
#include "protection_diagrams.h"
#include "protection_marks.h"
#include "scratched_coatings.h"

namespace assetgen {

// The lambdas put off atDoubleScale(), which returns a finished image and not a function. Sizes
// are those of the normal drawing: the 250 x 225 scheme comes out at 500 x 450 from its second
// function.
std::vector<Picture> protectionPictures() {
    return {
        {"spiral_yellow.bmp",
         {29, 30},
         Kind::KeyedBmp,
         drawSpiralBullet,
         [] { return atDoubleScale(drawSpiralBullet); }},
        {"arrow_down_left.bmp",
         {39, 40},
         Kind::KeyedBmp,
         drawArrowDownLeft,
         [] { return atDoubleScale(drawArrowDownLeft); }},
        {"arrow_down_right.bmp",
         {50, 40},
         Kind::KeyedBmp,
         drawArrowDownRight,
         [] { return atDoubleScale(drawArrowDownRight); }},
        {"numeral_one.bmp",
         {28, 35},
         Kind::KeyedBmp,
         drawNumeralOne,
         [] { return atDoubleScale(drawNumeralOne); }},
        {"numeral_two.bmp",
         {28, 29},
         Kind::KeyedBmp,
         drawNumeralTwo,
         [] { return atDoubleScale(drawNumeralTwo); }},
        {"ring_red.bmp", {60, 60}, Kind::KeyedBmp, drawSignRing, [] { return atDoubleScale(drawSignRing); }},
        {"brace_up.bmp", {154, 72}, Kind::KeyedBmp, drawBraceUp, [] { return atDoubleScale(drawBraceUp); }},
        {"scratched_zinc_on_iron.bmp",
         {300, 231},
         Kind::Bmp,
         drawScratchedZincOnIron,
         [] { return atDoubleScale(drawScratchedZincOnIron); }},
        {"scratched_tin_on_iron.bmp",
         {300, 234},
         Kind::Bmp,
         drawScratchedTinOnIron,
         [] { return atDoubleScale(drawScratchedTinOnIron); }},
        {"cathodic_protection_scheme.bmp",
         {250, 225},
         Kind::Bmp,
         drawCathodicProtectionScheme,
         [] { return atDoubleScale(drawCathodicProtectionScheme); }},
        {"protector_pipe_in_soil.bmp",
         {434, 365},
         Kind::Bmp,
         drawProtectorPipeInSoil,
         [] { return atDoubleScale(drawProtectorPipeInSoil); }},
    };
}

} // namespace assetgen
