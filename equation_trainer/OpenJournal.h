#pragma once

#include "journal/Journal.h"

#include <QString>

#include <memory>

namespace journal {
class SqliteJournal;
}

namespace trainer {

// The journal of this computer as the trainer uses it: opened when it is first needed, and again
// at each later need while it could not be, so a file another program is busy with for a moment
// costs the student nothing.
class JournalAccess {
public:
    explicit JournalAccess(const QString& path, int busyTimeoutMs = 3000);
    // A journal opened elsewhere.
    explicit JournalAccess(journal::Journal& opened);
    // No journal for this run, for the reason given.
    static JournalAccess none(const QString& why);
    ~JournalAccess();
    JournalAccess(const JournalAccess&) = delete;
    JournalAccess& operator=(const JournalAccess&) = delete;

    // What the student and teacher must know before the first attempt, found at once without
    // waiting for a busy file: a journal that is damaged, cannot be written (the file or its
    // folder) or has gone. Empty when there is nothing to say; a busy file is opened later.
    QString checkAtStart();
    // The journal, opened now if it is not open yet; throws JournalError.
    journal::Journal& journal();
    bool isOpen() const { return journal_ != nullptr; }

private:
    JournalAccess(journal::Journal* opened, const QString& problem);
    void open(int busyTimeoutMs);

    QString path_;
    int busyTimeoutMs_ = 0;
    std::unique_ptr<journal::SqliteJournal> owned_;
    journal::Journal* journal_ = nullptr;
    QString problem_; // why there is no journal at all, when none was given
    bool newFileReported_ = false;
};

} // namespace trainer
