#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> trainerPictures() {
    return {};
}

} // namespace assetgen
