#pragma once

#include "journal/ClassFigures.h"

#include <QString>

namespace overview {

// The class's report as the teacher prints it for the school's journal: an A4 PDF with the class,
// the days, when it was made, every student's mark and answers, the final test's item analysis
// with the rules that mark its questions, and the trainer's steps.
QString reportHtml(const journal::ClassFigures& figures);
// Writes the report with Qt's own PDF writer; returns why it could not, or an empty text.
QString writeReport(const journal::ClassFigures& figures, const QString& path);

} // namespace overview
