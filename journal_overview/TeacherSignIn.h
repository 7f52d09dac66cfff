#pragma once

#include "journal/Journal.h"
#include "journal/Settings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace overview {

class JournalThread;

// The way in to the overview. With the journal on a server the teacher signs in with the
// teacher login the administrator made, and the server checks it; with the file on this
// computer, with the teacher password the trainer keeps in it. The journal is opened on the
// journal's thread, so a server that is slow to answer leaves the window free.
class TeacherSignIn final : public QWidget {
public:
    TeacherSignIn(QWidget* parent, const journal::Settings& settings, JournalThread& thread);

    // Once the journal is open on the thread.
    std::function<void()> OnOpened;

    QLabel* refusal() const { return refusal_; }

private:
    void submit();

    void refused(const journal::JournalError& error);

    journal::Settings settings_;
    JournalThread& thread_;
    QLineEdit* login_ = nullptr;
    QPushButton* enter_;
    QLineEdit* password_;
    QLabel* waiting_;
    QLabel* refusal_;
};

} // namespace overview
