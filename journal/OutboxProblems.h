#pragma once

#include "Journal.h"

#include <QString>

#include <vector>

namespace journal {

// What a classroom computer's courier can tell the server is wrong with its outbox, as the code
// it sends and the words the teacher reads. The server keeps no other text: a report is the
// student's computer's word, and a fixed set of codes cannot carry anything else to the teacher.
struct OutboxProblem {
    const char* code;
    QString description;
};

// The codes in the order the courier tells them apart; the first, empty, is "no problem".
const std::vector<OutboxProblem>& outboxProblems();

// The code for what went wrong with the outbox.
QString outboxProblemCode(JournalError::Kind kind);
// The code for a problem as the courier put it: a known code as it stands, nothing as nothing,
// and any other words as the failure to open or write the outbox that they describe.
QString outboxProblemCode(const QString& said);
// The teacher's words for a code the server kept; empty for none.
QString outboxProblemText(const QString& code);

} // namespace journal
