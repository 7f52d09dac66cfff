#pragma once

#include "journal/ClassOverview.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace overview {

class ShareBar;

// Bars of the share of right answers, one per final-test question and one per trainer step, so
// the teacher sees at a glance which questions the class gets wrong. Each bar is a button of its
// own: reached by Tab or the arrow keys, named for a screen reader with what it shows, and chosen
// by a click, Enter or the space bar.
class SharesChart final : public QWidget {
public:
    explicit SharesChart(QWidget* parent);

    void setShares(const journal::RightShares& shares);
    const journal::RightShares& shares() const { return shares_; }
    QSize sizeHint() const override { return {900, 230}; }
    QSize minimumSizeHint() const override { return {640, 200}; }

    // A bar chosen: a question (0 to 10) or, after them, a step (11 on).
    std::function<void(int bar)> OnChosen;
    QAbstractButton* bar(int index) const;
    static constexpr int kBars = journal::kFinalQuestions + journal::kJudgedSteps;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBars();

    journal::RightShares shares_;
    std::vector<ShareBar*> bars_;
};

} // namespace overview
