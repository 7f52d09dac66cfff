#pragma once

#include "Journal.h"

#include <QString>

namespace journal {

// The teacher password's salted, deliberately slow hash (libsodium's Argon2id string form, salt
// and cost inside); the password itself is never kept.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& hash, const QString& password);

// The lock on the teacher's view: a password set on first use, checked afterwards.
class TeacherAccess {
public:
    explicit TeacherAccess(Journal& journal) : journal_(journal) {}

    bool passwordSet() const { return !journal_.teacherPasswordHash().isEmpty(); }
    // Sets the first password; returns why it cannot be set, or an empty text.
    QString setFirstPassword(const QString& password, const QString& repeated);
    bool unlock(const QString& password) const;

    static constexpr int kMinimumLength = 6;

private:
    Journal& journal_;
};

} // namespace journal
