#include "PgBouncer.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>
#include <unistd.h>

namespace testing_support {

namespace {

void write(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(text.toUtf8());
    file.close();
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
        throw std::runtime_error("cannot hand " + path.toStdString() + " to nobody");
}

} // namespace

PgBouncer::PgBouncer(const PostgresServer& server, const QStringList& logins, int serverConnections)
    : port_(freePort()) {
    start(server, logins,
          QStringLiteral("[databases]\n"
                         "* = host=%1 port=%2\n"
                         "[pgbouncer]\n"
                         "auth_type = scram-sha-256\n"
                         "pool_mode = transaction\n"
                         "default_pool_size = %3\n"
                         // All the logins' pools together within the server's 100 connections, less
                         // its reserve and the superuser's looks; an idle one is closed for another.
                         "max_db_connections = 80\n"
                         "max_client_conn = 4000\n"
                         "server_lifetime = 3600\n")
              .arg(server.folder())
              .arg(server.port())
              .arg(serverConnections));
}

PgBouncer::PgBouncer(const PostgresServer& server, const QStringList& logins, const QString& ini)
    : port_(freePort()) {
    static const QStringList machines{QStringLiteral("listen_addr"),
                                      QStringLiteral("listen_port"),
                                      QStringLiteral("unix_socket_dir"),
                                      QStringLiteral("auth_file"),
                                      QStringLiteral("client_tls_sslmode"),
                                      QStringLiteral("client_tls_key_file"),
                                      QStringLiteral("client_tls_cert_file"),
                                      QStringLiteral("logfile"),
                                      QStringLiteral("pidfile")};
    QStringList kept;
    for (QString line : ini.split(QLatin1Char('\n'))) {
        if (machines.contains(line.section(QLatin1Char('='), 0, 0).trimmed()))
            continue;
        kept << line.replace(QRegularExpression(QStringLiteral("\\bport=\\d+")),
                             QStringLiteral("port=%1").arg(server.port()));
    }
    start(server, logins, kept.join(QLatin1Char('\n')));
}

void PgBouncer::start(const PostgresServer& server, const QStringList& logins, const QString& ini) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the pooler");
    if (::geteuid() == 0 && ::chown(QFile::encodeName(dir_.path()).constData(), 65534, 65534) != 0)
        throw std::runtime_error("cannot hand the pooler's folder to nobody");
    // The pooler checks each login's password against the server's own verifier, and logs in to
    // the server with it.
    QString users;
    for (const QString& login : logins)
        users +=
            QStringLiteral("\"%1\" \"%2\"\n")
                .arg(
                    login,
                    server.psql(
                        QStringLiteral("postgres"),
                        QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname = '%1'").arg(login)));
    write(dir_.filePath(QStringLiteral("userlist.txt")), users);
    // The machine's part: a socket in the test's folder, its password file; its log goes to the
    // test through a pipe, only what goes wrong.
    write(dir_.filePath(QStringLiteral("pgbouncer.ini")),
          ini + QStringLiteral("\n"
                               "listen_addr =\n"
                               "unix_socket_dir = %1\n"
                               "listen_port = %2\n"
                               "auth_file = %1/userlist.txt\n"
                               "ignore_startup_parameters = extra_float_digits\n"
                               "log_connections = 0\n"
                               "log_disconnections = 0\n"
                               "log_stats = 0\n")
                    .arg(dir_.path())
                    .arg(port_));
    // A small shell holds the pooler by its input, as the server's does: when the test ends in
    // any way, the input closes and the pooler is stopped.
    const QStringList arguments{
        QStringLiteral("-c"),
        QStringLiteral("\"$0\" \"$1\" & pid=$!; read ignored; kill -TERM $pid; wait $pid"),
        QStringLiteral("/usr/sbin/pgbouncer"), dir_.filePath(QStringLiteral("pgbouncer.ini"))};
    process_ = startShellAsServerUser(arguments);
    // It says "process up" once it takes connections.
    while (!said_.contains("process up")) {
        if (!process_->waitForReadyRead(30'000))
            throw std::runtime_error("the pooler did not start:\n" + said_.toStdString());
        said_ += process_->readAll();
    }
}

PgBouncer::~PgBouncer() {
    process_->closeWriteChannel();
    process_->waitForFinished(-1);
}

QString PgBouncer::connection(const QString& user, const QString& database) const {
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(dir_.path())
        .arg(port_)
        .arg(database, user);
}

QString PgBouncer::log() const {
    while (process_->waitForReadyRead(100))
        said_ += process_->readAll();
    said_ += process_->readAll();
    return QString::fromUtf8(said_);
}

} // namespace testing_support
