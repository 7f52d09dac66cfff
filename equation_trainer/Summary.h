#pragma once

#include <QString>

namespace trainer {

class Session;

// What the student has answered so far, beside the current step, in the typesetter's text form:
// never what the current step still asks for.
QString summaryOf(const Session& session);
// The same read aloud: the board's "A:" and "K:" said as "анод:" and "катод:".
QString spokenSummaryOf(const Session& session);

} // namespace trainer
