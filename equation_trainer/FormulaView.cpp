/*
 * Displays one typeset text and sizes itself to it, keeping the accessible name in step.
 * setFormula drives everything: it stores the text, resizes, repaints and, once announceEachText
 * has been called, speaks non-empty texts.
 */
#include "FormulaView.h"

#include "formula/Formula.h"
#include "formula/Spoken.h"
#include "ui/Announcements.h"

#include <QPainter>

namespace trainer {

FormulaView::FormulaView(QWidget* parent, const QString& name, QPoint place, const ui::FontSpec& font,
                         int widest)
    : QWidget(parent), font_(font), widest_(widest) {
    setObjectName(name);
    move(place);
    resize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormulaView::setFormula(const QString& text, const QString& spoken) {
    text_ = text;
    spoken_ = spoken;
    setAccessibleName(spokenText());
    const QSize natural = text.isEmpty() ? QSize() : formula::naturalSize(text, ui::makeFont(font_));
    // A text that is too wide keeps its proportions: 600 by 50 with a limit of 390 becomes 390 by
    // 34, that is 32 after integer division plus 2 spare pixels.
    resize(std::min(natural.width(), widest_),
           natural.width() > widest_ ? natural.height() * widest_ / std::max(1, natural.width()) + 2
                                     : natural.height());
    update();
    if (announced_ && !text.isEmpty())
        ui::announce(*window(), spokenText());
}

void FormulaView::announceEachText() {
    announced_ = true;
}

void FormulaView::setColour(const QColor& colour) {
    font_.color = colour;
    update();
}

QString FormulaView::plainText() const {
    return text_.isEmpty() ? QString() : formula::plainText(text_);
}

QString FormulaView::spokenText() const {
    // A spoken text given by the caller wins, even when the displayed text is empty.
    if (!spoken_.isEmpty() || text_.isEmpty())
        return spoken_;
    return formula::spokenForm(text_);
}

void FormulaView::paintEvent(QPaintEvent*) {
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    const formula::Style style{ui::makeFont(font_), font_.color, Qt::AlignLeft | Qt::AlignVCenter};
    formula::paint(painter, text_, QRectF(rect()), style);
}

} // namespace trainer
