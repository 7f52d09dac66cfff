#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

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
};

constexpr int screenCount = 37;

// Row n-1 describes Form<n>.
const ScreenRow& catalogueRow(int number);

} // namespace app
