/*
 * Declares a page that its owner fills through setUp() and listens to through OnChoose.
 */
#pragma once

#include "ChoiceButton.h"

#include "chemistry/Exercise.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace ui {
class Label;
}

namespace trainer {

// Step 3: a list of reactions for each electrode.
class ReactionsPage : public QWidget {
    Q_OBJECT

public:
    explicit ReactionsPage(QWidget* parent);

    void setUp(const chem::Exercise& exercise, const std::vector<chem::Choice>& atAnode,
               const std::vector<chem::Choice>& atCathode);
    const std::vector<ChoiceButton*>& anodeList() const { return anode_; }
    const std::vector<ChoiceButton*>& cathodeList() const { return cathode_; }

    // May be left empty, as it is tested before each call; `index` counts from 0 within the list
    // of that electrode.
    std::function<void(bool atAnode, int index)> OnChoose;

private:
    // The pointers below do not own: the widgets are made once in the constructor and deleted by
    // their Qt parents.
    QWidget* anodeGroup_ = nullptr;
    QWidget* cathodeGroup_ = nullptr;
    ui::Label* anodeTitle_ = nullptr;
    ui::Label* cathodeTitle_ = nullptr;
    std::vector<ChoiceButton*> anode_;
    std::vector<ChoiceButton*> cathode_;
};

} // namespace trainer
