#pragma once

#include <QString>

namespace trainer {

class Session;

// What the student has written so far, beside the current step, in the typesetter's text form.
QString summaryOf(const Session& session);

} // namespace trainer
