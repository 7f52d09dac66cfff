#pragma once

#include "chemistry/Exercise.h"

#include <QWidget>

#include <functional>

class QSpinBox;

namespace ui {
class SpeedButton;
}

namespace trainer {

class FormulaView;

// Step 4: a multiplier for each half-reaction, so that the electrons given equal those taken.
class CoefficientsPage : public QWidget {
    Q_OBJECT

public:
    explicit CoefficientsPage(QWidget* parent);

    void setUp(const chem::Exercise& exercise);
    // 0 for a box not chosen yet.
    int anodeCoefficient() const;
    int cathodeCoefficient() const;

    std::function<void()> OnCheck; // "Проверить"

private:
    QSpinBox* anode_ = nullptr;
    QSpinBox* cathode_ = nullptr;
    FormulaView* anodeHalf_ = nullptr;
    FormulaView* cathodeHalf_ = nullptr;
    ui::SpeedButton* check_ = nullptr;
};

} // namespace trainer
