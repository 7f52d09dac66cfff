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

    // `spoken`: what a screen reader is given instead of the text's own spoken form.
    void setFormula(const QString& text, const QString& spoken = {});
    void setColour(const QColor& colour);
    // Each new text is said by a screen reader as it appears (the verdict under the page).
    void announceEachText();
    QString formula() const { return text_; }
    QString plainText() const;
    // The text as a screen reader is given it: Russian words, formulas read as a chemist reads them.
    QString spokenText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString spoken_;
    ui::FontSpec font_;
    int widest_;
    bool announced_ = false;
};

} // namespace trainer
