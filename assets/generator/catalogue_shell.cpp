/*
 * Returns a fixed list of pictures, pairing a file name, size and kind with a drawing function
 * and, for all but the pipes, a second function for double size. Drawings that take a size are
 * called again with both sides doubled, so 1013 by 679 becomes 2026 by 1358. The tick takes no
 * size and is rerun under atDoubleScale instead.
 */
#include "about_picture.h"
#include "catalogue.h"
#include "pictures.h"
#include "portrait.h"
#include "potentials.h"

namespace assetgen {

std::vector<Picture> shellPictures() {
    return {
        {"title.bmp",
         {1013, 679},
         Kind::LargeBmp,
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
             return drawAboutPicture({768, 512});
         },
         [] {
             return drawAboutPicture({1536, 1024});
         }},
        {"tick.bmp", {32, 29}, Kind::KeyedBmp, drawTick, [] { return atDoubleScale(drawTick); }},
        {"pipes.bmp", {175, 175}, Kind::KeyedBmp, drawPipes},
        {"potentials.bmp",
         {445, 594},
         Kind::Bmp,
         [] {
             return drawPotentialsTable({445, 594});
         },
         [] {
             // The size stays at 445 by 594 here and the doubling is passed as a separate factor,
             // unlike the calls with doubled sides.
             return drawPotentialsTable({445, 594}, 2.0);
         }},
        // The portraits stand in for the photographs of the cards, each at its card's photograph size.
        // The programmers' two frames are of one height.
        {"portrait_programmer1.bmp",
         {321, 376},
         Kind::Bmp,
         [] {
             return drawPortrait({321, 376});
         },
         [] {
             // Twice 321 by 376. The frame size stands in three places in an entry, so a change to
             // one must be carried to the others.
             return drawPortrait({642, 752});
         }},
        {"portrait_programmer2.bmp",
         {337, 376},
         Kind::Bmp,
         [] {
             return drawPortrait({337, 376});
         },
         [] {
             return drawPortrait({674, 752});
         }},
        {"portrait_supervisor1.bmp",
         {484, 355},
         Kind::Bmp,
         [] {
             return drawPortrait({484, 355});
         },
         [] {
             return drawPortrait({968, 710});
         }},
        {"portrait_supervisor2.bmp",
         {257, 222},
         Kind::Bmp,
         [] {
             return drawPortrait({257, 222});
         },
         [] {
             return drawPortrait({514, 444});
         }},
    };
}

} // namespace assetgen
