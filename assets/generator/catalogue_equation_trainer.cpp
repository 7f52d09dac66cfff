#include "catalogue.h"

namespace assetgen {

// The trainer program draws its pages over the course's background and nothing else of it.
std::vector<const char*> equationTrainerPictures() {
    return {"background.bmp"};
}

} // namespace assetgen
