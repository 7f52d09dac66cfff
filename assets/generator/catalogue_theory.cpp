#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> theoryPictures() {
    return {
        {"arrow_red.bmp", {41, 49}, Kind::KeyedBmp, drawRedArrow},
        {"ball_red.bmp", {17, 25}, Kind::KeyedBmp, drawRedBall},
    };
}

} // namespace assetgen
