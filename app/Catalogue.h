#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace app {

// How a screen's window is drawn before any control: one row per screen, in creation order.
struct ScreenRow {
    int number;
    QString caption;
    QSize size;
    bool outer; // size includes frame and title bar
    QPoint position;
    bool centred; // centred on the desktop instead of placed at `position`
    enum class Ground { ButtonFace, Colour, SharedBackground, OwnPicture } ground;
    QColor colour = {};
    QPoint backgroundAt = {}; // where the shared background picture's top-left corner lies
    // The colours of the texts on a coloured ground: the ground is deepened or lightened from the
    // design's until each of them reads on it, as the screen is made.
    std::vector<QColor> textsOnIt = {};
};

constexpr int screenCount = 37;

// Row n-1 describes Form<n>.
const ScreenRow& catalogueRow(int number);

} // namespace app
