#pragma once

#include "journal/ClassOverview.h"

#include <QWidget>

namespace overview {

// Bars of the share of right answers, one per final-test question and one per trainer step,
// so the teacher sees at a glance which questions the class gets wrong.
class SharesChart final : public QWidget {
public:
    explicit SharesChart(QWidget* parent);

    void setShares(const journal::RightShares& shares);
    const journal::RightShares& shares() const { return shares_; }
    QSize sizeHint() const override { return {900, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    journal::RightShares shares_;
};

} // namespace overview
