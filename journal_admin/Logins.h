#pragma once

#include <QString>

namespace pq {
class Connection;
}

namespace admin {

enum class LoginKind { Class, Teacher, District };

struct NewLogin {
    QString login;
    LoginKind kind = LoginKind::Class;
    QString school;            // none for a district's reader
    int recordsPerHour = 2000; // a class's: enough for 30 students' final tests and many attempts
    int connections = 10;      // at once; a teacher's and a district's 5
};

// Why a login name cannot be used (the tool keeps to names that need no quoting anywhere: in
// journal.ini, ~/.pgpass and psql); empty when it can.
QString loginNameProblem(const QString& login);

// Adds a school; adding one that is there changes nothing. Returns its number.
int addSchool(pq::Connection& connection, const QString& name);

// Makes the login with a new random password, or gives one that is there a new password and the
// limits asked for; returns the password, which the server keeps only as its SCRAM verifier.
// Throws std::runtime_error for a name it will not use or a school that is not there.
QString addLogin(pq::Connection& connection, const NewLogin& login);

// A new password for a login the tool made.
QString newPassword(pq::Connection& connection, const QString& login);

// What the limits of the logins add up to against the server's connections, for `status` and
// after each login added.
QString connectionArithmetic(pq::Connection& connection);

} // namespace admin
