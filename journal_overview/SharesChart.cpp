/*
 * Draws a row of bars, questions first and trainer steps after them, where each bar is a button
 * that paints itself. SharesChart owns the bars, hands out shares by index, lays the bars out anew
 * on every resize and passes a click on as the bar's index through OnChosen. That single index
 * ties the parts together: it tells a question from a step, picks the title and gives the object
 * name by which the arrow keys find the neighbour.
 */
#include "SharesChart.h"

#include "Tables.h"

#include "journal/CsvExport.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

#include <optional>

namespace overview {

namespace {

// The strip at the top of the chart kept for its heading; placeBars() starts the bars below it and
// paintEvent() writes in it.
constexpr int kTitleHeight = 24;
// Room under the base line of a bar for its title, which may wrap to more than one line.
constexpr int kLabelHeight = 38;
// Room above a bar for its percentage, kept free even when the bar stands at full height.
constexpr int kShareHeight = 18;
// The steps' names are words, the questions' numbers: a step's bar stands in a wider slot.
constexpr double kStepWeight = 1.8;

// Red below one half, amber to three quarters, green above: the colours a teacher reads first.
QColor colourOf(double share) {
    // The bounds belong to the better colour: exactly 0.5 is amber and exactly 0.75 is green.
    if (share < 0.5)
        return QColor(0xC0, 0x30, 0x30);
    if (share < 0.75)
        return QColor(0xE0, 0xA0, 0x20);
    return QColor(0x30, 0x90, 0x40);
}

// The face the steps' names are set in: 13 pixels, or smaller down to 11 until every word of
// every name fits its slot, so a name is never cut and all stand alike.
QFont fittedTo(QFont font, const QStringList& titles, int width) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Tries 13, 12 and 11 and stops at the first size that fits. Single words are measured, not
    // whole titles, because the title is drawn with wrapping between words.
    for (int size = 13; size >= 11; --size) {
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

// The titles in step order, gathered so that one font size can be chosen for them together.
QStringList stepTitles() {
    QStringList titles;
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        titles << journal::stepTitle(step);
    return titles;
}

} // namespace

// One bar with its title below and its share above.
class ShareBar final : public QAbstractButton {
public:
    ShareBar(QWidget* parent, int index) : QAbstractButton(parent), index_(index) {
        // Names count from 1: index 0 is "Bar1". keyPressEvent() builds the same names to find a
        // neighbour, so the two must change together.
        setObjectName(QStringLiteral("Bar%1").arg(index + 1));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Gives the bar its "no data" words from the start, before any shares arrive.
        setShare(std::nullopt);
    }

    // Indexes below kFinalQuestions are questions; the first step comes right after them.
    bool isStep() const { return index_ >= journal::kFinalQuestions; }
    QString title() const {
        return isStep() ? journal::stepTitle(index_ - journal::kFinalQuestions) : QString::number(index_ + 1);
    }
    // No value means no data, which differs from a share of 0: paintEvent() then draws neither bar
    // nor percentage. The button's text is not painted; it feeds the accessible name and the
    // tooltip, so both follow the share.
    void setShare(std::optional<double> share) {
        share_ = share;
        const QString what = isStep()
                                 ? QStringLiteral("Шаг тренажёра «%1»: верно с первой попытки").arg(title())
                                 : QStringLiteral("Вопрос %1: верно").arg(title());
        setText(share ? QStringLiteral("%1 %2").arg(what, percentOf(*share))
                      : what + QStringLiteral(" — нет данных"));
        setAccessibleName(text());
        setToolTip(text() + QStringLiteral(". Нажмите, чтобы открыть подробности."));
        update();
    }
    void setTitleFont(const QFont& font) {
        titleFont_ = font;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect plot(0, 0, width(), height() - kLabelHeight);
        QFont numbers = font();
        numbers.setPixelSize(13);
        if (share_) {
            // The height left for bars excludes the percentage's strip. In a widget 206 high the
            // plot is 168, so a share of 1 gives 150 pixels and 0.5 gives 75.
            const int barHeight = int((plot.height() - kShareHeight) * *share_);
            // Three fifths of the slot, with the slot counted as 70 at most and the bar at least 8
            // wide: a slot of 50 gives 30, one of 100 gives 42.
            const int barWidth = std::max(8, int(std::min(width(), 70) * 3 / 5));
            // QRect::bottom() is the last row inside the rectangle, hence the 1 added so that the
            // bar ends exactly on it.
            const QRect bar((width() - barWidth) / 2, plot.bottom() - barHeight + 1, barWidth, barHeight);
            painter.fillRect(bar, colourOf(*share_));
            painter.setFont(numbers);
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, bar.top() - kShareHeight, width(), kShareHeight), Qt::AlignCenter,
                             percentOf(*share_));
        }
        painter.setPen(QColor(0x50, 0x50, 0x50));
        painter.drawLine(0, plot.bottom() + 1, width(), plot.bottom() + 1);
        painter.setPen(Qt::black);
        painter.setFont(isStep() ? titleFont_ : numbers);
        painter.drawText(QRect(0, plot.bottom() + 3, width(), kLabelHeight - 3),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title());
        // A solid frame marks keyboard focus and a dotted one the mouse; with both, the solid one
        // wins.
        if (hasFocus() || underMouse()) {
            painter.setPen(QPen(palette().highlight().color(), 2, hasFocus() ? Qt::SolidLine : Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
    }
    // Left and Right move the focus, Return and Enter click, and other keys go to the base class,
    // which handles the space bar.
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (step == 0) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                click();
                return;
            }
            QAbstractButton::keyPressEvent(event);
            return;
        }
        // Wraps at both ends. Adding kBars keeps the remainder from going negative: Left from
        // index 0 gives kBars - 1, the last bar, and Right from the last gives 0.
        const QString next =
            QStringLiteral("Bar%1").arg((index_ + step + SharesChart::kBars) % SharesChart::kBars + 1);
        if (auto* neighbour = parentWidget()->findChild<ShareBar*>(next, Qt::FindDirectChildrenOnly))
            neighbour->setFocus(Qt::TabFocusReason);
    }
    // The frame in paintEvent() depends on underMouse(), so the bar is repainted when the mouse
    // comes and goes.
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    int index_;
    std::optional<double> share_;
    QFont titleFont_;
};

SharesChart::SharesChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SharesChart"));
    setAccessibleName(QStringLiteral("Доля верных ответов по вопросам теста и шагам тренажёра"));
    setAutoFillBackground(true);
    // The white must be the Window colour, for that is what the automatic background fill uses.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    for (int i = 0; i < kBars; ++i) {
        auto* bar = new ShareBar(this, i);
        connect(bar, &QAbstractButton::clicked, this, [this, i] {
            // Looked up at the moment of the click, so the handler may be set after the chart is
            // made; without one a click does nothing.
            if (OnChosen)
                OnChosen(i);
        });
        // The chart is the bars' Qt parent and deletes them; the vector only keeps them in index
        // order.
        bars_.push_back(bar);
    }
    placeBars();
}

// The index is not checked: it must lie from 0 to kBars - 1.
QAbstractButton* SharesChart::bar(int index) const {
    return bars_[static_cast<size_t>(index)];
}

// Steps follow the questions in bars_, so step 0 goes to the bar at kFinalQuestions. Each
// setShare() also renews that bar's words and repaints it.
void SharesChart::setShares(const journal::RightShares& shares) {
    shares_ = shares;
    for (int q = 0; q < journal::kFinalQuestions; ++q)
        bars_[static_cast<size_t>(q)]->setShare(shares.questions[static_cast<size_t>(q)]);
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        bars_[static_cast<size_t>(journal::kFinalQuestions + step)]->setShare(
            shares.steps[static_cast<size_t>(step)]);
}

void SharesChart::resizeEvent(QResizeEvent*) {
    placeBars();
}

void SharesChart::placeBars() {
    // The width is shared by weight: a question takes one unit and a step kStepWeight units, which
    // together fill the chart.
    const double unit = width() / (journal::kFinalQuestions + kStepWeight * int(journal::kJudgedSteps));
    // The 4 pixels taken off leave a small gap between the names of neighbouring steps.
    const QFont names = fittedTo(font(), stepTitles(), int(unit * kStepWeight) - 4);
    double left = 0;
    for (ShareBar* bar : bars_) {
        const double slot = bar->isStep() ? unit * kStepWeight : unit;
        // Widths come from rounded edges, not a rounded slot, so bars meet without gaps and the
        // error does not add up: slots of 40.6 give widths 40, 41 and 40.
        bar->setGeometry(int(left), kTitleHeight, int(left + slot) - int(left), height() - kTitleHeight);
        bar->setTitleFont(names);
        left += slot;
    }
}

// Only the heading is drawn here; the bars are child widgets and paint themselves.
void SharesChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont title = font();
    title.setPixelSize(13);
    painter.setFont(title);
    painter.drawText(QRect(0, 0, width(), kTitleHeight), Qt::AlignCenter,
                     QStringLiteral("Доля верных ответов: вопросы итогового теста 1–11 и шаги тренажёра"));
}

} // namespace overview
