/*
 * Makes the bars of the balance bracket and sets a coating example's two sentences as paragraphs.
 */
#include "CoatingExample.h"

#include "screens/common/Paragraph.h"

#include "app/Screen.h"
#include "ui/Shape.h"

namespace protection {

ui::Shape* addBracketBar(QWidget* parent, const char* name, QRect place) {
    auto* bar = new ui::Shape(parent, QString::fromLatin1(name), place);
    bar->setBrushColor(QColor(0xC0, 0xDC, 0xC0));
    bar->setPenColor(Qt::black);
    bar->setPenWidth(1);
    return bar;
}

void setSentences(app::Screen& example, const std::vector<ui::Label*>& first, int left,
                  const std::vector<ui::Label*>& closing) {
    const int right = example.designClientSize().width() - 8;
    // Both sentences keep a pitch of 32, but only the first has a `left`; further lines of the
    // closing one start where its first does. Neither list may be empty, as its first label
    // becomes the paragraph's lead.
    for (const auto& [labels, measure] : {std::pair{&first, controls::Measure{right, 32, left}},
                                          std::pair{&closing, controls::Measure{right, 32}}}) {
        std::vector<controls::Part> parts;
        for (ui::Label* label : *labels)
            parts.push_back(controls::words(label));
        controls::setAsParagraph(example.client(), parts, measure);
    }
}

} // namespace protection
