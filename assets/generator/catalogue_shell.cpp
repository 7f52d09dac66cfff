#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> shellPictures() {
    return {
        {"title.jpg",
         {1013, 679},
         Kind::Jpeg,
         [] {
             return drawGearPicture({1013, 679});
         },
         [] {
             return drawGearPicture({2026, 1358});
         }},
        {"about.jpg",
         {768, 512},
         Kind::Jpeg,
         [] {
             return drawGearPicture({768, 512});
         },
         [] {
             return drawGearPicture({1536, 1024});
         }},
        {"tick.bmp", {32, 29}, Kind::KeyedBmp, drawTick, [] { return atDoubleScale(drawTick); }},
        {"pipes.bmp", {175, 175}, Kind::KeyedBmp, drawPipes},
    };
}

} // namespace assetgen
