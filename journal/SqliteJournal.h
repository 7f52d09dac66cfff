#pragma once

#include "Journal.h"

#include <QString>

#include <optional>

namespace journal {

// The journal in an SQLite file. Every record is written in one transaction with the file synced,
// so a killed program or a full disk loses no earlier record and never leaves half of one.
class SqliteJournal final : public Journal {
public:
    // Opens the file, creating it and its folder if there is none, both for this user alone; throws
    // JournalError. Every page of a journal that was there is checked first: a file that is not a
    // journal, or a damaged one, is left exactly as it is.
    explicit SqliteJournal(const QString& path, int busyTimeoutMs = 3000);
    ~SqliteJournal() override;
    SqliteJournal(const SqliteJournal&) = delete;
    SqliteJournal& operator=(const SqliteJournal&) = delete;

    void add(const Attempt& attempt) override;
    void add(const FinalTestResult& result) override;
    std::vector<Attempt> attempts(const Filter& filter) const override;
    std::vector<FinalTestResult> finalTestResults(const Filter& filter) const override;
    std::vector<ClassList> classLists() const override;
    void setClassList(const ClassList& list) override;
    std::vector<NameAlias> aliases() const override;
    void setAlias(const NameAlias& alias) override;
    void removeRecords(const QStringList& ids) override;
    QString teacherPasswordHash() const override;
    void setTeacherPasswordHash(const QString& hash) override;

    const QString& path() const { return path_; }
    // Why nothing could be written, found without writing: a read-only file, or a folder where
    // SQLite cannot make its journal of a change; nothing when both can be written.
    std::optional<JournalError> writeProblem() const;
    // How long a read or write waits for a file another program is busy with.
    void setBusyTimeout(int busyTimeoutMs);
    // Whether opening made a new, empty file.
    bool createdNew() const { return createdNew_; }

private:
    void addRecordColumns();

    QString path_;
    QString connection_;
    bool createdNew_ = false;
};

// Where this computer keeps the journal: the user's application data folder.
QString defaultJournalPath();

} // namespace journal
