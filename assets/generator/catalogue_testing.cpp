#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> testingPictures() {
    return {};
}

} // namespace assetgen
