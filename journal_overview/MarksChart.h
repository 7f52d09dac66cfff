#pragma once

#include <QDateTime>
#include <QWidget>

#include <vector>

namespace overview {

// A student's marks over time: the final tests as filled circles, the trainer's attempts as open
// squares, from 2 at the bottom to 5 at the top, oldest on the left. A test the server keeps but
// does not count (sent too late, or too long) is an open circle off the tests' line.
class MarksChart final : public QWidget {
public:
    struct Mark {
        QDateTime when;
        int mark;
        bool finalTest;
        bool counted = true;
    };

    explicit MarksChart(QWidget* parent);
    void setMarks(std::vector<Mark> marks);
    const std::vector<Mark>& marks() const { return marks_; }
    QSize sizeHint() const override { return {600, 130}; }
    QSize minimumSizeHint() const override { return {320, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Mark> marks_;
    bool anyNotCounted_ = false;
};

} // namespace overview
