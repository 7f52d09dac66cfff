#pragma once

#include "ui/Fonts.h"

#include <QAbstractButton>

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

} // namespace trainer
