#pragma once

class QWidget;

namespace trainer {

// Asks whether to leave although the finished attempt, of this mark, is not in the journal; "Нет"
// unless the student says otherwise.
bool leaveWithoutRecording(QWidget* parent, int mark);

} // namespace trainer
