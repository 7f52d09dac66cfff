#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// The teacher's journal of finished attempts. The screens see only this interface, so a shared
// server can take the place of the file on one computer without touching them.
namespace journal {

// The steps that are judged, in their order on the screen (the first step, the name and the
// medium, has nothing to judge).
enum Step { Couple, Reactions, Coefficients, Overall, Product, kJudgedSteps };

// Every record carries an id made where it was written (a UUID), so that a record sent twice is
// stored once.
QString newRecordId();

// Which computer a record comes from, as the teacher knows it.
QString thisComputer();

struct Attempt {
    QString id = newRecordId();
    QString student;
    QString className; // empty where the program did not ask
    QString computer = thisComputer();
    QDateTime finished; // local time, to the second
    QString medium;     // "oxygen" or "hydrogen"
    QString anode;
    QString cathode;
    std::array<bool, kJudgedSteps> rightFirstTime{};
    int mark = 2;
    // Read back from a server: the school it came from, and the mark the trainer's screen showed
    // where that is not the mark the server worked out from the steps.
    QString school = {};
    std::optional<int> screenMarkDiffers = std::nullopt;

    // The same attempt, whatever its id: two students' equal work is equal.
    bool operator==(const Attempt& other) const;
};

// One answer of the final test: the option chosen, counted from 1 top to bottom on the screen (0:
// not answered), and whether it is the right one.
struct FinalAnswer {
    int chosen = 0;
    bool right = false;

    bool operator==(const FinalAnswer&) const = default;
};

constexpr int kFinalQuestions = 11;

// The final test as the grade screen gave it when it first opened in a run.
struct FinalTestResult {
    QString id = newRecordId();
    QString student;
    QString className;
    QString computer = thisComputer();
    QDateTime started; // local time, to the second
    QDateTime finished;
    std::array<FinalAnswer, kFinalQuestions> answers{};
    int rightCount = 0;
    int mark = 2;
    // Read back from a server, which scores the answers itself: the school, and what the grade
    // screen showed where that is not the server's count and mark.
    QString school = {};
    struct Shown {
        int rightCount = 0;
        int mark = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> screenDiffers = std::nullopt;
    // Why the server keeps the test but counts it as no one's first or latest: "received_late"
    // (it arrived more than 30 days after it finished) or "too_long" (it lasted more than 3 hours);
    // empty when it counts.
    QString doubt = {};
    QDateTime received = {}; // when the server took it; not known elsewhere

    bool operator==(const FinalTestResult& other) const; // whatever its id
};

// Names and classes are compared folded (Fold.h): any case, "ё" as "е", "9A" as "9А".
struct Filter {
    QString nameContains;      // empty: every student
    std::optional<QDate> from; // finished on or after this day
    std::optional<QDate> to;   // finished on or before this day
    // The whole class name; empty: every class. The trainer does not ask for the class, so an
    // attempt without one belongs to each class in which its student (the same name) took the
    // final test.
    QString className = {};
    // Exactly these students, each name in any case and spacing; empty: every student.
    QStringList students = {};
};

// Why the journal could not do what was asked, with a message for the student or teacher.
class JournalError : public std::runtime_error {
public:
    enum Kind { Locked, ReadOnly, Corrupt, DiskFull, CannotOpen, Other, Unreachable, Refused };
    JournalError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind kind_;
};

struct ClassOverview;

// Where a record the student's program has written stands, as the result page tells it.
struct RecordState {
    enum Where {
        InJournal,      // the teacher's journal has it
        OnThisComputer, // in the outbox, to be sent; `reason` says why it waits (empty: being sent)
        SetAside,       // the server refused it for what it holds (`reason`, the server's words)
        NotKept,        // this computer could not keep it (`reason`): it is sent while the program runs
    };
    Where where = InJournal;
    QString reason;
    QString settingsFile; // where the server is set, named while the record waits for it

    bool operator==(const RecordState&) const = default;
};

// A class's list of students as the teacher keeps it, in the teacher's order.
struct ClassList {
    QString className;
    QStringList students;
};

// A name a student typed, which the teacher says is a listed student of the class. The records
// keep the name as typed; the overview puts them under the listed student.
struct NameAlias {
    QString className;
    QString typed;
    QString student; // as the list has it
};

// A class a name belongs to at a school: a student of that name took the final test in it, or its
// list holds the name or a name attached to it.
struct NameInClass {
    QString school; // empty where the journal does not know it
    QString nameKey;
    QString className;
    bool listed = false; // by the class's list, not by a test
};

class Journal {
public:
    virtual ~Journal() = default;
    // Stores the whole attempt or, on failure, nothing of it; throws JournalError.
    virtual void add(const Attempt& attempt) = 0;
    virtual void add(const FinalTestResult& result) = 0;
    // Calls `onChange` with where the record added with this id stands, at once and, in a journal
    // that sends its records on, again at each change, on this thread. A journal that stores what
    // it is given has it at once.
    virtual void follow(const QString& id, std::function<void(const RecordState&)> onChange);
    // Oldest first.
    virtual std::vector<Attempt> attempts(const Filter& filter) const = 0;
    virtual std::vector<FinalTestResult> finalTestResults(const Filter& filter) const = 0;
    // The teacher's view of the students the filter lets through (ClassOverview.h); by default
    // worked out from every record, a store that can sum on its side does it there.
    virtual ClassOverview overview(const Filter& filter) const;
    // The class lists and the names attached to them; a store that keeps none has none. Setting a
    // class's list replaces the one it had (an empty one removes it); an alias with no student
    // removes the one the typed name had. Throws JournalError.
    virtual std::vector<ClassList> classLists() const { return {}; }
    virtual void setClassList(const ClassList& list);
    virtual std::vector<NameAlias> aliases() const { return {}; }
    virtual void setAlias(const NameAlias& alias);
    // Removes the final tests and trainer attempts of these ids for good (a junk record a student
    // sent), in one go or not at all; ids it does not hold are passed over. Throws JournalError.
    virtual void removeRecords(const QStringList& ids);
    // The classes the names belong to (each name in any case and spacing, found by its key).
    virtual std::vector<NameInClass> classesOf(const QStringList& names) const;
    // The teacher password's slow hash, never the password; empty until it is first set.
    virtual QString teacherPasswordHash() const = 0;
    virtual void setTeacherPasswordHash(const QString& hash) = 0;
};

// Whether the record passes the filter; stores that cannot filter by name themselves use it. An
// attempt without a class passes any class here: the store checks its student's class itself.
bool matches(const Attempt& attempt, const Filter& filter);
bool matches(const FinalTestResult& result, const Filter& filter);

} // namespace journal
