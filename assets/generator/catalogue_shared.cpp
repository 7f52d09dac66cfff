#include "catalogue.h"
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
        {"glyph_back.bmp", {28, 28}, Kind::KeyedBmp, drawBackGlyph},
        {"glyph_home.bmp", {28, 28}, Kind::KeyedBmp, drawHomeGlyph},
        {"glyph_next.bmp", {28, 28}, Kind::KeyedBmp, drawNextGlyph},
    };
}

} // namespace assetgen
