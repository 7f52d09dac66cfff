#pragma once

#include "Journal.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace journal {

// One field, always quoted, its quotes doubled. A field a spreadsheet would take for a formula
// (starting with = + - @, a tab or a carriage return) gets a leading apostrophe, so it stays text.
QString csvField(const QString& text);

// The attempts as a table for a spreadsheet: UTF-8 with a byte-order mark, fields separated by
// semicolons (what a Russian-language spreadsheet expects), a heading row, CRLF line ends.
QByteArray toCsv(const std::vector<Attempt>& attempts);

// Writes the table to `path` whole or not at all, readable by this user alone; returns why it
// could not, or an empty text.
QString exportCsv(const std::vector<Attempt>& attempts, const QString& path);

// The final tests the same way: a column per question with the option chosen and whether it
// was right, then the count and the mark.
QByteArray toCsv(const std::vector<FinalTestResult>& results);
QString exportCsv(const std::vector<FinalTestResult>& results, const QString& path);
QString finalAnswerTitle(const FinalAnswer& answer);

// Writes `bytes` to `path` whole or not at all, readable by this user alone (names and marks are
// for the teacher alone); returns why it could not, or an empty text.
QString writePrivateFile(const QByteArray& bytes, const QString& path);

// How the journal names a medium and a step's result to a person.
QString mediumTitle(const QString& mediumKey);
QString stepTitle(int step);

} // namespace journal
