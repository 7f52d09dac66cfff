#pragma once

#include "Control.h"

#include <QImage>

namespace ui {

// A picture in a box. Drawn at its own size from the box's top-left corner (or centred), never
// stretched, clipped at the box's edges. A transparent picture lets the colour of its bottom-left
// pixel show through.
class Image : public Control {
    Q_OBJECT
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(bool centred READ isCentred WRITE setCentred)
    Q_PROPERTY(bool hasPicture READ hasPicture)

public:
    Image(QWidget* parent, const QString& name, QRect place);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // Reads the picture from a file (format by extension); on failure throws and keeps the old one.
    void loadFromFile(const QString& path);

    bool isTransparent() const { return transparent_; }
    void setTransparent(bool on);
    bool isCentred() const { return centred_; }
    void setCentred(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepare();

    QImage picture_;
    QImage shown_; // the picture as drawn, with the see-through colour cut out
    bool transparent_ = false;
    bool centred_ = false;
};

// The picture with every pixel of its bottom-left pixel's colour made see-through.
QImage cutOutBottomLeftColour(const QImage& picture);

} // namespace ui
