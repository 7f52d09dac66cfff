#include "SharesChart.h"

#include "journal/CsvExport.h"

#include <QPainter>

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
    const int slot = width() / int(bars.size());
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignCenter,
                     QStringLiteral("Доля верных ответов: вопросы итогового теста 1–11 и шаги тренажёра"));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int left = int(i) * slot;
        const auto& [title, share] = bars[i];
        QRect label(left, bottom + 2, slot, 36);
        QFont small = painter.font();
        small.setPixelSize(i < journal::kFinalQuestions ? 13 : 10);
        painter.setFont(small);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
        if (!share)
            continue;
        const int barHeight = int((bottom - top - 16) * *share);
        const QRect bar(left + slot / 5, bottom - barHeight, slot * 3 / 5, barHeight);
        painter.fillRect(bar, colourOf(*share));
        painter.drawText(QRect(left, bar.top() - 16, slot, 16), Qt::AlignCenter,
                         QStringLiteral("%1%").arg(qRound(*share * 100)));
    }
    painter.drawLine(0, bottom, width(), bottom);
}

} // namespace overview
