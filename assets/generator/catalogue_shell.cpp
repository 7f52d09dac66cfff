#include "catalogue.h"
#include "pictures.h"
#include "portrait.h"
#include "potentials.h"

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
        {"potentials.bmp",
         {445, 594},
         Kind::Bmp,
         [] {
             return drawPotentialsTable({445, 594});
         }},
        // The portraits stand in for the photographs of the cards, each at its card's photograph size.
        {"portrait_programmer1.bmp",
         {321, 313},
         Kind::Bmp,
         [] {
             return drawPortrait({321, 313});
         }},
        {"portrait_programmer2.bmp",
         {337, 417},
         Kind::Bmp,
         [] {
             return drawPortrait({337, 417});
         }},
        {"portrait_supervisor1.bmp",
         {484, 355},
         Kind::Bmp,
         [] {
             return drawPortrait({484, 355});
         }},
        {"portrait_supervisor2.bmp",
         {257, 222},
         Kind::Bmp,
         [] {
             return drawPortrait({257, 222});
         }},
    };
}

} // namespace assetgen
