#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// A PostgreSQL 15 server of the test's own: a fresh cluster in a temporary folder, listening on
// a Unix socket there (and on 127.0.0.1 when asked), stopped and removed at the end. PostgreSQL
// will not run as root, so as root the server runs as nobody. The superuser "postgres" enters
// without a password over the socket; every other role needs its password.
class PostgresServer {
public:
    // Over TCP, when asked, as the school's computers reach it; encrypted, when asked too, with a
    // certificate of its own, and then TCP without TLS is turned away.
    enum class Tcp { No, Plain, Encrypted };
    explicit PostgresServer(Tcp tcp = Tcp::No);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    void start();
    void stop();

    QString folder() const { return dir_.path(); }
    int port() const { return port_; }
    // A libpq connection string for `user` on `database`, over the socket.
    QString connection(const QString& user, const QString& database) const;

    // Runs psql as the superuser; throws with psql's own words when it fails. Returns its output.
    QString psql(const QString& database, const QString& sql) const;
    QString psqlFile(const QString& database, const QString& file) const;
    // The whole database as pg_dump writes it: its schema and every row; or its schema alone.
    QString dump(const QString& database, bool schemaOnly = false) const;
    // Runs the administrator's tool as the superuser over the socket, on `database`; throws with
    // its words when it fails. Returns what it printed.
    QString admin(const QString& database, const QStringList& arguments) const;
    // A database set up by the administrator's tool, with a school "Школа №1", its class login
    // student_login and its teacher login teacher_login, their passwords as the tool printed them
    // in a pgpass file that PGPASSFILE then names.
    void makeJournal(const QString& database);
    // Puts a login's password into that pgpass file, in place of any it had.
    void rememberPassword(const QString& login, const QString& password);
    // Where else the server is reached (a pooler in front of it), for the pgpass file's lines.
    void alsoReachableAt(const QString& host, int port);
    // The password in what the tool printed for a login.
    static QString printedPassword(const QString& printed);
    // The password last remembered for a login, as its user would type it.
    QString password(const QString& login) const { return passwords_.value(login); }

private:
    QString run(const QString& program, const QStringList& arguments, bool asServer) const;

    QTemporaryDir dir_;
    int port_ = 0;
    Tcp tcp_;
    std::unique_ptr<QProcess> watchdog_; // while the server runs
    QHash<QString, QString> passwords_;
    QStringList places_; // host:port, as the pgpass file names them
    void writePasswords() const;
};

// A TCP port nobody listens on now.
int freePort();

// A shell with these arguments, as nobody when the tests run as root (servers will not run as
// root), its output and errors read together.
std::unique_ptr<QProcess> startShellAsServerUser(const QStringList& arguments);

// The administrator's tool, as the package installs it.
QString adminTool();

} // namespace testing_support
