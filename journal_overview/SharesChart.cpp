#include "SharesChart.h"

#include "journal/CsvExport.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace overview {

SharesChart::SharesChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SharesChart"));
    setMinimumHeight(200);
}

void SharesChart::setShares(const journal::RightShares& shares) {
    shares_ = shares;
    update();
}

namespace {

// Red below one half, amber to three quarters, green above: the colours a teacher reads first.
QColor colourOf(double share) {
    if (share < 0.5)
        return QColor(0xC0, 0x30, 0x30);
    if (share < 0.75)
        return QColor(0xE0, 0xA0, 0x20);
    return QColor(0x30, 0x90, 0x40);
}

// The face the titles are set in: the size of the questions' numbers, or smaller until every word
// of every title fits its slot, so a step's name is never cut and all stand alike.
QFont fittedTo(QFont font, const QStringList& titles, int width) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (int size = 13; size > 7; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& title : titles)
            for (const QString& word : title.split(blanks, Qt::SkipEmptyParts))
                fits = fits && metrics.horizontalAdvance(word) <= width;
        if (fits)
            break;
    }
    return font;
}

} // namespace

void SharesChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    std::vector<std::pair<QString, std::optional<double>>> bars;
    for (int q = 0; q < journal::kFinalQuestions; ++q)
        bars.emplace_back(QString::number(q + 1), shares_.questions[static_cast<size_t>(q)]);
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        bars.emplace_back(journal::stepTitle(step), shares_.steps[static_cast<size_t>(step)]);
    const int top = 24;
    const int bottom = height() - 40;
    // The steps' names are words, the questions' numbers; a step's bar stands in a wider slot.
    const double stepWeight = 1.5;
    const double unit = width() / (journal::kFinalQuestions + stepWeight * int(journal::kJudgedSteps));
    const int stepSlot = int(unit * stepWeight);
    QStringList stepTitles;
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        stepTitles << journal::stepTitle(step);
    QFont numbers = font();
    numbers.setPixelSize(13);
    const QFont names = fittedTo(font(), stepTitles, stepSlot - 4);
    painter.setFont(numbers);
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignCenter,
                     QStringLiteral("Доля верных ответов: вопросы итогового теста 1–11 и шаги тренажёра"));
    double left = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const bool isStep = int(i) >= journal::kFinalQuestions;
        const int slot = isStep ? stepSlot : int(unit);
        const auto& [title, share] = bars[i];
        const int x = int(left);
        left += isStep ? unit * stepWeight : unit;
        painter.setFont(isStep ? names : numbers);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, bottom + 2, slot, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         title);
        if (!share)
            continue;
        const int barHeight = int((bottom - top - 16) * *share);
        const int barWidth = int(unit * 3 / 5);
        const QRect bar(x + (slot - barWidth) / 2, bottom - barHeight, barWidth, barHeight);
        painter.fillRect(bar, colourOf(*share));
        painter.setFont(numbers);
        painter.drawText(QRect(x, bar.top() - 16, slot, 16), Qt::AlignCenter,
                         QStringLiteral("%1%").arg(qRound(*share * 100)));
    }
    painter.drawLine(0, bottom, width(), bottom);
}

} // namespace overview
