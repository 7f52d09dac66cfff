/*
 * Lists the background, three glyphs and the icon at three sizes, pairing a file name, size and
 * kind with the function that draws it. The glyphs carry a second function, which reruns the same
 * drawing under atDoubleScale. An icon's side is written in its size and again in its call, so
 * change both together.
 */
#include "catalogue.h"
#include "course_icon.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> sharedPictures() {
    return {
        {"background.bmp",
         {1000, 800},
         Kind::Bmp,
         [] {
             return drawBackground({1000, 800});
         }},
        {"glyph_back.bmp",
         {28, 28},
         Kind::KeyedBmp,
         drawBackGlyph,
         [] { return atDoubleScale(drawBackGlyph); }},
        {"glyph_home.bmp",
         {28, 28},
         Kind::KeyedBmp,
         drawHomeGlyph,
         [] { return atDoubleScale(drawHomeGlyph); }},
        {"glyph_next.bmp",
         {28, 28},
         Kind::KeyedBmp,
         drawNextGlyph,
         [] { return atDoubleScale(drawNextGlyph); }},
        {"icon_48.png", {48, 48}, Kind::Png, [] { return drawCourseIcon(48); }},
        {"icon_128.png", {128, 128}, Kind::Png, [] { return drawCourseIcon(128); }},
        {"icon_256.png", {256, 256}, Kind::Png, [] { return drawCourseIcon(256); }},
    };
}

} // namespace assetgen
