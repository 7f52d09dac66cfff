#include "FormulaPicture.h"

#include "formula/Formula.h"

namespace app {

ui::FontSpec formulaFont(int pixels, const QColor& colour) {
    return {QStringLiteral("Times New Roman"), pixels, false, false, colour};
}

ui::Picture formulaPicture(const QString& text, QSize size, const ui::FontSpec& font,
                           Qt::Alignment alignment) {
    const QString key = QStringLiteral("formula:%1|%2x%3|%4|%5|%6%7|%8|%9")
                            .arg(text)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(font.family)
                            .arg(font.pixels)
                            .arg(font.bold ? "b" : "")
                            .arg(font.italic ? "i" : "")
                            .arg(font.color.name(QColor::HexArgb))
                            .arg(static_cast<int>(alignment));
    ui::Picture picture = ui::Picture::drawn(key, size, [text, size, font, alignment](qreal ratio) {
        const formula::Style style{ui::makeFont(font), font.color, alignment};
        return formula::render(text, size, style, ratio);
    });
    picture.describedAs(formula::plainText(text));
    return picture;
}

} // namespace app
