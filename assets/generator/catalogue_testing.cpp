/*
 * Lists the answer marks, the two faces, the activity series and a return arrow with their sizes
 * and kinds. None of the drawing functions takes a size, so the second function in each entry
 * reruns the first one under atDoubleScale rather than passing doubled numbers. The activity
 * series is the one plain bitmap; the others are keyed.
 */
#include "activity_series.h"
#include "answer_marks.h"
#include "catalogue.h"
#include "quiz_faces.h"

namespace assetgen {

std::vector<Picture> testingPictures() {
    return {
        {"mark_tick.bmp",
         {21, 19},
         Kind::KeyedBmp,
         drawAnswerTick,
         [] { return atDoubleScale(drawAnswerTick); }},
        {"mark_cross.bmp",
         {17, 18},
         Kind::KeyedBmp,
         drawAnswerCross,
         [] { return atDoubleScale(drawAnswerCross); }},
        {"glyph_ok.bmp", {16, 14}, Kind::KeyedBmp, drawOkGlyph, [] { return atDoubleScale(drawOkGlyph); }},
        {"face_smiling.bmp",
         {107, 97},
         Kind::KeyedBmp,
         drawSmilingFace,
         [] { return atDoubleScale(drawSmilingFace); }},
        {"face_sad.bmp", {107, 97}, Kind::KeyedBmp, drawSadFace, [] { return atDoubleScale(drawSadFace); }},
        {"activity_series.bmp",
         {673, 41},
         Kind::Bmp,
         drawActivitySeries,
         [] { return atDoubleScale(drawActivitySeries); }},
        {"arrow_back_green.bmp",
         {33, 33},
         Kind::KeyedBmp,
         drawReturnArrow,
         [] { return atDoubleScale(drawReturnArrow); }},
    };
}

} // namespace assetgen
