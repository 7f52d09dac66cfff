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
    // A login of this journal already is left as it is, unless it is asked for a new password
    // (and then takes the limits asked for too; never another school).
    bool newPassword = false;
};

struct AddedLogin {
    QString password; // empty: the login was there and is left as it was
    QString school;   // the school it belongs to, where it has one
};

// Why a login name cannot be used (the tool keeps to names that need no quoting anywhere: in
// journal.ini, ~/.pgpass and psql); empty when it can.
QString loginNameProblem(const QString& login);

// Adds a school; adding one that is there changes nothing. Returns its number.
int addSchool(pq::Connection& connection, const QString& name);

// Makes the login with a new random password (a role of the server that is no login of this
// journal yet becomes one), and returns the password, which the server keeps only as its SCRAM
// verifier; a login of this journal is left as it is unless `newPassword` is asked. Throws
// std::runtime_error for a name it will not use, a school that is not there, or another school
// for a login that has one.
AddedLogin addLogin(pq::Connection& connection, const NewLogin& login);

// A new password for a login the tool made.
QString newPassword(pq::Connection& connection, const QString& login);

// What the limits of the logins add up to against the server's connections, for `status` and
// after each login added.
QString connectionArithmetic(pq::Connection& connection);

} // namespace admin
