#pragma once

#include <QString>

namespace admin {

// Where the programs reach the journal from the school's computers.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database = QStringLiteral("tavrolin");
};

// The connection string the programs use: encrypted (sslmode=require) unless asked otherwise.
QString connectionString(const ServerAddress& server, const QString& user, const QString& sslMode);

// What goes on a class's computers: the computer-wide journal.ini, and a script that puts the
// login's password into ~/.pgpass of the students' accounts (libpq reads a password file only
// when it is the account's own and no one else may read it) and into /etc/skel for accounts made
// later.
QString classComputersText(const ServerAddress& server, const QString& login, const QString& password,
                           const QString& sslMode);

// What goes on the teacher's computer: journal.ini naming the server; the teacher types the login
// and password at sign-in, and nothing of it is kept on the computer.
QString teacherComputerText(const ServerAddress& server, const QString& login, const QString& password,
                            const QString& sslMode);

// A line of ~/.pgpass, with ':' and '\' escaped as libpq reads them.
QString pgpassLine(const ServerAddress& server, const QString& login, const QString& password);

} // namespace admin
