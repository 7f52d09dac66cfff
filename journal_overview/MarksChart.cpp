/*
 * Draws marks against time with QPainter. setMarks() sorts the marks, notes whether some are not
 * counted, writes a spoken description and asks for a repaint. paintEvent() then draws from that
 * stored state in layers: grid and legend, dates, joining lines, markers, focus frame. It takes
 * the first and last stored marks as the ends of the time axis, so it depends on the sorted order.
 */
#include "MarksChart.h"

#include "MarkColours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace overview {

namespace {

// Margins in pixels around the plot: the mark numbers stand in the left one, the legend in the top
// one and the dates in the bottom one.
constexpr int kLeft = 36;
constexpr int kRight = 16;
constexpr int kTop = 26;
constexpr int kBottom = 26;

} // namespace

MarksChart::MarksChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MarksChart"));
    // Lets the keyboard reach the chart, whose content a screen reader gets from the accessible
    // description; paintEvent() draws a frame while it has focus.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Оценки по времени"));
    setMaximumHeight(150);
}

void MarksChart::setMarks(std::vector<Mark> marks) {
    // Stable, so marks with the same time keep the order they were given in, and the line joins
    // them in that order.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.when < b.when; });
    marks_ = std::move(marks);
    anyNotCounted_ = std::any_of(marks_.begin(), marks_.end(), [](const Mark& m) { return !m.counted; });
    QStringList spoken;
    for (const Mark& mark : marks_)
        spoken << QStringLiteral("%1 %2: %3%4")
                      .arg(mark.finalTest ? QStringLiteral("тест") : QStringLiteral("тренажёр"),
                           mark.when.toString(QStringLiteral("dd.MM.yyyy")))
                      .arg(mark.mark)
                      .arg(mark.counted ? QString() : QStringLiteral(", не засчитан"));
    setAccessibleDescription(marks_.empty() ? QStringLiteral("оценок нет")
                                            : spoken.join(QStringLiteral("; ")));
    update();
}

void MarksChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QFont font = this->font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QRectF plot(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
    // Marks 2 to 5 make three equal gaps. In a chart 130 high the plot is 78 high with its bottom
    // at 104, so 2 is at 104, 3 at 78 and 5 at 26.
    const auto yOf = [&plot](int mark) { return plot.bottom() - (mark - 2) * plot.height() / 3; };
    for (int mark = 2; mark <= 5; ++mark) {
        painter.setPen(QColor(0xDD, 0xDD, 0xDD));
        painter.drawLine(QPointF(plot.left(), yOf(mark)), QPointF(plot.right(), yOf(mark)));
        painter.setPen(markColours(mark).text);
        painter.drawText(QRectF(0, yOf(mark) - 9, kLeft - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(mark));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kLeft, 0, plot.width(), kTop), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Оценки по времени:  ● итоговый тест   □ тренажёр") +
                         (anyNotCounted_ ? QStringLiteral("   ○ тест не засчитан") : QString()));
    // Must return before front() and back() below, which are undefined on an empty vector. The
    // grid and legend are already drawn.
    if (marks_.empty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("оценок нет"));
        return;
    }
    const qint64 first = marks_.front().when.toSecsSinceEpoch();
    const qint64 last = marks_.back().when.toSecsSinceEpoch();
    // Spreads the times evenly, 8 pixels in from both ends so the markers stay inside the plot. In
    // a chart 600 wide the first mark is at 44 and the last at 576. When all times fall in the
    // same second the marks go in the centre, which also avoids dividing by zero.
    const auto xOf = [&](const QDateTime& when) {
        return last == first
                   ? plot.center().x()
                   : plot.left() + 8 +
                         (plot.width() - 16) * double(when.toSecsSinceEpoch() - first) / double(last - first);
    };
    painter.drawText(QRectF(kLeft, plot.bottom() + 4, plot.width(), kBottom - 4),
                     Qt::AlignLeft | Qt::AlignTop,
                     marks_.front().when.toString(QStringLiteral("dd.MM.yyyy")));
    // With a single moment on the axis its date is written once, on the left.
    if (last != first)
        painter.drawText(QRectF(kLeft, plot.bottom() + 4, plot.width(), kBottom - 4),
                         Qt::AlignRight | Qt::AlignTop,
                         marks_.back().when.toString(QStringLiteral("dd.MM.yyyy")));
    // The trainer's grey line goes first, so the tests' blue one lies over it where they cross.
    for (const bool tests : {false, true}) {
        QPainterPath line;
        for (const Mark& mark : marks_) {
            // A test not counted is left out of the line, which runs straight between its counted
            // neighbours; its marker is still drawn below.
            if (mark.finalTest != tests || !mark.counted)
                continue;
            const QPointF at(xOf(mark.when), yOf(mark.mark));
            // The first point starts the path; without moveTo() the line would begin at the
            // origin.
            line.elementCount() == 0 ? line.moveTo(at) : line.lineTo(at);
        }
        painter.setPen(QPen(tests ? QColor(0x1F, 0x4E, 0x9A) : QColor(0x90, 0x90, 0x90), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    // Drawn after both lines, so the white fill of the open markers hides the line beneath them.
    for (const Mark& mark : marks_) {
        const QPointF at(xOf(mark.when), yOf(mark.mark));
        const MarkColours colours = markColours(mark.mark);
        painter.setPen(QPen(colours.text, 1.5));
        if (mark.finalTest) {
            painter.setBrush(mark.counted ? QBrush(colours.text) : QBrush(Qt::white));
            painter.drawEllipse(at, 5, 5);
        } else {
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel, so that the two pixel pen, centred on the edge, is not cut off by
        // the widget's border.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace overview
