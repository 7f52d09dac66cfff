#pragma once

#include "QuestionText.h"

#include "journal/ClassFigures.h"

#include <QString>

// What the teacher reads when a question or a trainer step is chosen: the question as the course
// shows it, each option's share with the right one marked and the names of those who chose each
// wrong one; for a step, who missed it at the first try and how it went at each couple.
namespace overview {

QString questionDetail(const journal::ClassFigures& figures, int question, FormulaImages& images,
                       qreal devicePixelRatio);
QString stepDetail(const journal::ClassFigures& figures, int step);

// Who chose each option of a question (0: none) in the test that counts, in the order of names.
std::vector<QStringList> choosersOf(const journal::ClassFigures& figures, int question);

// The marks a question carries, with their rules, as the teacher reads them.
QString flagsText(const journal::QuestionFigures& question);

} // namespace overview
