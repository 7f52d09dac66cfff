#pragma once

#include "ClassFigures.h"

#include <QByteArray>
#include <QString>

namespace journal {

// The class's figures for a spreadsheet, as the record exports are written (UTF-8 with its mark,
// semicolons, CRLF): the students with their marks and answers, the final test's figures, each
// question's, and the trainer's steps. Every number is written as a number a Russian spreadsheet
// reads as one (a share as 0,42 with the decimal comma, never "42 %").
QByteArray figuresCsv(const ClassFigures& figures);
QString exportFigures(const ClassFigures& figures, const QString& path);

// A file name with the class and the day the figures were read: "показатели-9А-2026-12-21.csv".
QString datedFileName(const QString& what, const ClassFigures& figures, const QString& extension);

} // namespace journal
