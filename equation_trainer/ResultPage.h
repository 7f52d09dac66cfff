#pragma once

#include "journal/Journal.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace ui {
class Label;
class SpeedButton;
} // namespace ui

class QLabel;

namespace trainer {

class Session;

// The result: each step right at the first try or not, the mark and its rule, and whether the
// journal has the attempt.
class ResultPage : public QWidget {
    Q_OBJECT

public:
    explicit ResultPage(QWidget* parent);

    void setUp(const Session& session);
    // What became of the attempt in the journal; `canRetry` offers "Записать ещё раз".
    void showRecorded(const QString& text, bool canRetry);
    // Where the attempt written stands, with the reason below while it waits.
    void showState(const journal::RecordState& state);
    void focusAgain();
    QString markText() const; // "Оценка: 4."

    std::function<void()> OnAgain; // "Ещё раз"
    std::function<void()> OnRetry; // "Записать ещё раз"

private:
    std::vector<ui::Label*> lines_;
    ui::Label* mark_ = nullptr;
    ui::Label* recorded_ = nullptr;
    QLabel* detail_ = nullptr;
    ui::SpeedButton* again_ = nullptr;
    ui::SpeedButton* retry_ = nullptr;
};

} // namespace trainer
