#pragma once

#include "ChoiceButton.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace trainer {

// Steps 5 and 6: one list of answers under its title.
class AnswerPage : public QWidget {
    Q_OBJECT

public:
    // `name` names the page and its buttons ("Overall": "OverallPage", "Overall1" …).
    AnswerPage(QWidget* parent, const QString& name, const QString& title, int count);

    void setUp(const std::vector<chem::Choice>& choices);
    const std::vector<ChoiceButton*>& list() const { return buttons_; }

    std::function<void(int index)> OnChoose;

private:
    std::vector<ChoiceButton*> buttons_;
};

} // namespace trainer
