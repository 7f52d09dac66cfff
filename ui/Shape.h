#pragma once

#include "Control.h"

namespace ui {

// A rectangle: an outline of the pen's colour and width lying inside the control's bounds, filled
// with the brush colour. An invalid brush colour is a clear brush (what lies below shows through);
// a pen width of 0 draws no outline.
class Shape : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    Shape(QWidget* parent, const QString& name, QRect place);

    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& color);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor penColor_{Qt::black};
    QColor brushColor_{Qt::white};
    int penWidth_ = 1;
};

} // namespace ui
