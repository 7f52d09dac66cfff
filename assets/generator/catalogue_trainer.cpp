/*
 * Lists the cell picture, which has a drawing function of its own for double size, and two film
 * glyphs that are rerun under atDoubleScale for theirs.
 */
#include "catalogue.h"
#include "film_glyphs.h"
#include "galvanic_cell.h"

namespace assetgen {

std::vector<Picture> trainerPictures() {
    return {
        {"cell.bmp", {241, 161}, Kind::Bmp, drawCellStill, drawCellStillDouble},
        {"film_play.bmp",
         {18, 18},
         Kind::KeyedBmp,
         drawFilmPlayGlyph,
         [] { return atDoubleScale(drawFilmPlayGlyph); }},
        {"film_rewind.bmp",
         {18, 18},
         Kind::KeyedBmp,
         drawFilmRewindGlyph,
         [] { return atDoubleScale(drawFilmRewindGlyph); }},
    };
}

} // namespace assetgen
