#pragma once

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace assetgen {

enum class Kind {
    Jpeg,
    // Opaque. At its own size it is stored as the program keeps a picture in memory (32-bit rows
    // from the top), so that it is shown from the program's own bytes with no decoding and no copy;
    // its finer drawing is a 24-bit BMP.
    Bmp,
    KeyedBmp, // see-through where it has its bottom-left pixel's colour
    Png,      // with real transparency: the icon the desktop shows
    // Opaque and large: stored like Bmp at its own size; its finer drawing, four times the bytes,
    // is a JPEG.
    LargeBmp,
};

// One picture the program embeds, under its file name.
struct Picture {
    const char* fileName;
    QSize size;
    Kind kind;
    std::function<QImage()> draw;
    // The same picture at twice the pixels for screens at a scale of 2, written as "<name>@2x";
    // only pictures drawn as shapes can be, so it is optional.
    std::function<QImage()> drawDouble = {};
};

// Runs a drawing whose canvases come from transparentCanvas() at twice the pixels: shapes drawn in
// the picture's own coordinates come out twice as fine.
QImage atDoubleScale(const std::function<QImage()>& draw);

// The pictures by the part of the course that shows them; each list lives in its own file.
std::vector<Picture> sharedPictures();     // the background and the navigation glyphs
std::vector<Picture> shellPictures();      // the main screen and the information screens
std::vector<Picture> theoryPictures();     // the theory lessons
std::vector<Picture> protectionPictures(); // the protection lessons
std::vector<Picture> trainerPictures();    // the trainer screen
std::vector<Picture> testingPictures();    // the tests and the quiz

// The pictures the equation trainer, a program of its own, shows and embeds.
std::vector<Picture> equationTrainerPictures();

} // namespace assetgen
