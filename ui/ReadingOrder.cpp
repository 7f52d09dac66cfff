/*
 * Sorts controls into lines by where they stand in their window, and links the Tab order to match.
 * inReadingOrder sorts by vertical middle, cuts the result into lines and sorts each line by left
 * edge; putTabInReadingOrder feeds it the window's Tab-reachable widgets and chains what comes
 * back.
 */
#include "ReadingOrder.h"

#include <QWidget>

#include <algorithm>

namespace ui {

std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls) {
    struct Placed {
        QWidget* control;
        QRect place;
    };
    std::vector<Placed> placed;
    for (QWidget* control : controls)
        placed.push_back({control, QRect(control->mapTo(control->window(), QPoint()), control->size())});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.place.center().y() < b.place.center().y();
    });
    std::vector<std::vector<Placed>> lines;
    for (const Placed& each : placed) {
        if (!lines.empty()) {
            // Measured from the line's first control, not the previous one, so a line cannot creep
            // downwards. With heights of 20 and middles at 100, 108 and 116, the second joins (8
            // <= 10) and the third starts a new line (16 > 10).
            const Placed& first = lines.back().front();
            const int halfLine = std::min(first.place.height(), each.place.height()) / 2;
            if (each.place.center().y() - first.place.center().y() <= halfLine) {
                lines.back().push_back(each);
                continue;
            }
        }
        lines.push_back({each});
    }
    std::vector<QWidget*> ordered;
    for (auto& line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const Placed& a, const Placed& b) { return a.place.left() < b.place.left(); });
        for (const Placed& each : line)
            ordered.push_back(each.control);
    }
    return ordered;
}

void putTabInReadingOrder(QWidget& window) {
    std::vector<QWidget*> reached;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->isWindow())
            reached.push_back(widget);
    const std::vector<QWidget*> ordered = inReadingOrder(reached);
    // Linked from the front, so each pair extends the chain already built.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

} // namespace ui
