#include "catalogue.h"
#include "pictures.h"

namespace assetgen {

// The trainer draws its pages over the course's background. A smooth gradient loses nothing seen in
// a JPEG, which keeps the trainer program small; the course keeps its own copy shown in place.
std::vector<Picture> equationTrainerPictures() {
    return {
        {"trainer_background.jpg",
         {1000, 800},
         Kind::Jpeg,
         [] {
             return drawBackground({1000, 800});
         }},
    };
}

} // namespace assetgen
