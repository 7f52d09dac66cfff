#pragma once

#include "ui/Fonts.h"

#include "chemistry/Exercise.h"

#include <QAbstractButton>

#include <vector>

namespace trainer {

// One answer of a list: its number and its formula, set by the typesetter. Chosen by a click, or
// from the keyboard by Space or Enter; once judged it keeps the colour of its verdict.
class ChoiceButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString formula READ formula)

public:
    enum class Verdict { None, Right, Wrong };

    ChoiceButton(QWidget* parent, const QString& name, QRect place, const ui::FontSpec& font);

    void setAnswer(int number, const QString& formula);
    QString formula() const { return formula_; }
    void setVerdict(Verdict verdict);
    Verdict verdict() const { return verdict_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString formula_;
    int number_ = 0;
    ui::FontSpec font_;
    Verdict verdict_ = Verdict::None;
};

// A list of answers on a page: shows the answers offered (hiding the buttons left over), and
// marks the one chosen with its verdict; a wrong choice clears the mark of a right one before it.
void fillChoices(const std::vector<ChoiceButton*>& buttons, const std::vector<chem::Choice>& choices);
void markChoice(const std::vector<ChoiceButton*>& buttons, int index, bool right);

} // namespace trainer
