#include "CoatingExample.h"

#include "ui/Shape.h"

namespace protection {

ui::Shape* addBracketBar(QWidget* parent, const char* name, QRect place) {
    auto* bar = new ui::Shape(parent, QString::fromLatin1(name), place);
    bar->setBrushColor(QColor(0xC0, 0xDC, 0xC0));
    bar->setPenColor(Qt::black);
    bar->setPenWidth(1);
    return bar;
}

} // namespace protection
