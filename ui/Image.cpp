/*
 * Shows a picture in a control, making its pixels no later than the paint that needs them. The
 * setters store the new state and ask for a repaint, and those that affect the pixels also mark
 * them stale. preparePicture() then fills shown_ from source_, and paintEvent() draws shown_ or,
 * for an opaque picture that can come from its file, lets the source draw itself.
 */
#include "Image.h"

#include "Pictures.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

QImage cutOutBottomLeftColour(const QImage& picture) {
    if (picture.isNull())
        return picture;
    // The same few pictures are cut out for many controls (every navigation bar has the glyphs).
    static QHash<qint64, QImage> done;
    // Copies of an image share a cacheKey and altering the pixels changes it, so a hit is the cut
    // of these same pixels.
    if (auto found = done.constFind(picture.cacheKey()); found != done.constEnd())
        return *found;
    if (picture.hasAlphaChannel() && qAlpha(picture.pixel(0, picture.height() - 1)) == 0)
        return picture; // drawn see-through already
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to full on both sides, so only the colour counts: key 0xFFFF00FF also clears
    // a pixel 0x80FF00FF.
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((row[x] | 0xFF000000u) == key)
                row[x] = 0;
    }
    done.insert(picture.cacheKey(), result);
    return result;
}

Image::Image(QWidget* parent, const QString& name, QRect place) : Control(parent, name, place) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::setPicture(const Picture& picture) {
    source_ = picture;
    stale_ = true;
    update();
}

const QImage& Image::picture() const {
    return source_.image(devicePixelRatioF());
}

void Image::loadFromFile(const QString& path) {
    setPicture(loadPicture(path));
}

void Image::setTransparent(bool on) {
    transparent_ = on;
    stale_ = true;
    update();
}

void Image::setCentred(bool on) {
    centred_ = on;
    update();
}

// Cutting out a colour needs the pixels in memory, so a transparent picture is not drawn this way.
bool Image::drawsFromFile() const {
    return !transparent_ && source_.drawsFromFile(devicePixelRatioF());
}

void Image::preparePicture() {
    // Pixels that are not stale are still made again when the source is not ready at the present
    // ratio.
    if (!stale_ && (source_.isNull() || source_.isReady(devicePixelRatioF())))
        return;
    // A picture drawn from the program's file is read as it is painted, a band of rows at a time.
    shown_ = drawsFromFile() ? QImage() : transparent_ ? cutOutBottomLeftColour(picture()) : picture();
    stale_ = false;
}

void Image::paintEvent(QPaintEvent* event) {
    try {
        preparePicture();
    } catch (const std::exception&) {
        // Reported when the window was shown; a paint must not throw.
        shown_ = {};
        stale_ = false;
    }
    const bool fromFile = drawsFromFile();
    if (shown_.isNull() && !fromFile)
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    const QSize drawn = fromFile ? source_.size() : shown_.deviceIndependentSize().toSize();
    // A centred picture 140 wide in a box of 100 starts at -20 and loses 20 at each side.
    const QPoint at =
        centred_ ? QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2) : QPoint();
    if (fromFile)
        source_.draw(painter, at, event->rect().intersected(rect()), devicePixelRatioF());
    else
        painter.drawImage(at, shown_);
    drawFocusFrame(painter, focusBox_.isEmpty() ? rect() : focusBox_.adjusted(-1, -1, 1, 1));
}

void Image::setFocusBox(QRect box) {
    focusBox_ = box;
    update();
}

} // namespace ui
