#pragma once

#include "ui/Fonts.h"

#include <QWidget>

namespace trainer {

// Text with formulas, set by the course's typesetter (its text form, "\\" breaking the line): the
// trainer's equations, answers and explanations. It takes the size the text needs, up to a width
// beyond which the whole is shrunk to fit.
class FormulaView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString formula READ formula)
    Q_PROPERTY(QString plainText READ plainText)

public:
    FormulaView(QWidget* parent, const QString& name, QPoint place, const ui::FontSpec& font, int widest);

    void setFormula(const QString& text);
    void setColour(const QColor& colour);
    QString formula() const { return text_; }
    QString plainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ui::FontSpec font_;
    int widest_;
};

} // namespace trainer
