#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace assetgen {

// The trainer's galvanic cell, 241 × 161, on the window background it is shown over: a glass
// vessel of dilute sulphuric acid with two metal plates joined through a lamp. The still picture
// is the cell at rest; the film frames show it working: the anode dissolving into ions, electrons
// running through the wire to the cathode and hydrogen bubbling up from the cathode.
QImage drawCellStill();
// The same at twice the pixels, for screens at a scale of 2.
QImage drawCellStillDouble();
// Frame 0 to 15 of the working cell, each 100 ms after the one before.
QImage drawCellFrame(int frame);

struct FilmFrame {
    QString fileName;
    std::function<QImage()> draw;
    std::function<QImage()> drawDouble; // at twice the pixels, written as "<name>@2x.bmp"
};

// The film as the trainer plays it: the cell at rest ("00.bmp"), then frames "0.bmp" to "15.bmp".
std::vector<FilmFrame> cellFilm();

} // namespace assetgen
