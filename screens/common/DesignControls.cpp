/*
 * Makes the screens' labels, pictures, formulas and buttons from a parent, a name and a design
 * place. Each kind of picture, formulas included, ends in the addPicture() that takes a ready
 * ui::Picture; the other functions only work out the picture, its box or both before they call it.
 */
#include "DesignControls.h"

#include "app/FormulaPicture.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

namespace controls {

ui::FontSpec arial(int pixels, const QColor& colour, Look look) {
    ui::FontSpec font{QStringLiteral("Arial"), pixels, look.bold, look.italic, colour};
    font.underline = look.underline;
    return font;
}

ui::Label* addLabel(QWidget* parent, const char* name, QPoint place, const ui::FontSpec& font,
                    const QString& caption) {
    // The name is read as Latin-1, so it has to be plain ASCII to come out as written; a caption
    // in Russian comes as a QString.
    return new ui::Label(parent, QString::fromLatin1(name), place, font, caption);
}

ui::Image* addPicture(QWidget* parent, const char* name, QRect box, const ui::Picture& picture,
                      bool transparent) {
    auto* image = new ui::Image(parent, QString::fromLatin1(name), box);
    image->setPicture(picture);
    image->setTransparent(transparent);
    return image;
}

ui::Image* addPicture(QWidget* parent, const char* name, QRect box, const QString& embedded,
                      bool transparent) {
    return addPicture(parent, name, box, ui::Picture::embedded(embedded), transparent);
}

ui::Image* addKeyedPicture(QWidget* parent, const char* name, QPoint place, const QString& embedded) {
    // Loaded before the control is made, because the box takes its size from the picture.
    const ui::Picture picture = ui::Picture::embedded(embedded);
    return addPicture(parent, name, QRect(place, picture.size()), picture, true);
}

ui::Image* addFormula(QWidget* parent, const char* name, QRect box, QSize size, const QString& text,
                      int pixels, const QColor& colour, Qt::Alignment alignment) {
    // `size` is what the formula is set into and `box` what the screen shows of it: a picture
    // larger than its box loses what lies beyond the right and bottom edges.
    return addPicture(parent, name, box,
                      app::formulaPicture(text, size, app::formulaFont(pixels, colour), alignment), true);
}

ui::Image* addInlineFormula(QWidget* parent, const char* name, QPoint lineStart, int width,
                            const QString& text, const ui::FontSpec& lineFont) {
    // The box's top need not be the line's top, so their difference is passed on to find the line
    // inside the picture: a line at 104 in a box that starts at 100 lies 4 pixels down.
    const QRect box = app::inlineFormulaBox(lineStart, width, lineFont.pixels);
    return addPicture(parent, name, box,
                      app::inlineFormulaPicture(text, box.size(), lineFont, lineStart.y() - box.top()), true);
}

ui::SpeedButton* addButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                           const ui::FontSpec& font, bool flat) {
    auto* button = new ui::SpeedButton(parent, QString::fromLatin1(name), place, caption);
    button->setFlat(flat);
    button->setFontSpec(font);
    return button;
}

} // namespace controls
