#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

std::vector<Picture> protectionPictures() {
    return {};
}

} // namespace assetgen
