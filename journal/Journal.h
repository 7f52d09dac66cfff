#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

// The teacher's journal of finished attempts. The screens see only this interface, so a shared
// server can take the place of the file on one computer without touching them.
namespace journal {

// The steps that are judged, in their order on the screen (the first step, the name and the
// medium, has nothing to judge).
enum Step { Couple, Reactions, Coefficients, Overall, Product, kJudgedSteps };

struct Attempt {
    QString student;
    QDateTime finished; // local time, to the second
    QString medium;     // "oxygen" or "hydrogen"
    QString anode;
    QString cathode;
    std::array<bool, kJudgedSteps> rightFirstTime{};
    int mark = 2;

    bool operator==(const Attempt&) const = default;
};

struct Filter {
    QString nameContains;      // any case; empty: every student
    std::optional<QDate> from; // finished on or after this day
    std::optional<QDate> to;   // finished on or before this day
};

// Why the journal could not do what was asked, with a message for the student or teacher.
class JournalError : public std::runtime_error {
public:
    enum Kind { Locked, ReadOnly, Corrupt, DiskFull, CannotOpen, Other };
    JournalError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind kind_;
};

class Journal {
public:
    virtual ~Journal() = default;
    // Stores the whole attempt or, on failure, nothing of it; throws JournalError.
    virtual void add(const Attempt& attempt) = 0;
    // Oldest first.
    virtual std::vector<Attempt> attempts(const Filter& filter) const = 0;
    // The teacher password's slow hash, never the password; empty until it is first set.
    virtual QString teacherPasswordHash() const = 0;
    virtual void setTeacherPasswordHash(const QString& hash) = 0;
};

// Whether the attempt passes the filter; stores that cannot filter by name themselves use it.
bool matches(const Attempt& attempt, const Filter& filter);

} // namespace journal
