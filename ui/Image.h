#pragma once

#include "Control.h"
#include "Picture.h"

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

    // The picture is decoded or drawn when the control is first painted (its window's showing makes
    // every picture of the window ready before that).
    void setPicture(const Picture& picture);
    void setPicture(const QImage& picture) { setPicture(Picture::fromImage(picture)); }
    const Picture& source() const { return source_; }
    const QImage& picture() const; // the pixels, made now if need be
    bool hasPicture() const { return !source_.isNull(); }
    // Makes the picture and its see-through cut ready to paint.
    void preparePicture();

    // Reads the picture from a file (format by extension); on failure throws and keeps the old one.
    void loadFromFile(const QString& path);

    bool isTransparent() const { return transparent_; }
    void setTransparent(bool on);
    bool isCentred() const { return centred_; }
    void setCentred(bool on);

    // Where the keyboard focus is drawn when the picture has it: the part of the picture the
    // keyboard is on (a cell of a table it shows); empty for the whole picture.
    void setFocusBox(QRect box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsFromFile() const;

    Picture source_;
    QImage shown_; // the picture as drawn, with the see-through colour cut out
    bool stale_ = true;
    bool transparent_ = false;
    bool centred_ = false;
    QRect focusBox_;
};

// The picture with every pixel of its bottom-left pixel's colour made see-through.
QImage cutOutBottomLeftColour(const QImage& picture);

} // namespace ui
