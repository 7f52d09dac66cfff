/*
 * Builds a private PostgreSQL cluster for a test and drives it through outside programs. The
 * constructor prepares the folder, the data, the access rules and, for encrypted TCP, a
 * certificate, then calls start(), so a constructed object has a server that takes connections.
 * psql(), psqlFile(), dump() and admin() all go through run(), which turns a failed program into
 * an exception carrying its output. Passwords are kept in memory and written as a whole to a
 * pgpass file in the same folder, where libpq finds them through PGPASSFILE.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

// initdb, pg_ctl and pg_dump come from this folder, while psql and openssl are looked up in PATH.
// pg_dump refuses a server of a newer major version than its own, so it has to match the server.
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

} // namespace

// Returns right after start(), without waiting for the shell to run or end; that is left to the
// caller. The arguments go straight to /bin/sh, so they begin with its own options, such as "-c".
// As root, --clear-groups is needed because a change of user and group alone would keep root's
// supplementary groups.
std::unique_ptr<QProcess> startShellAsServerUser(const QStringList& arguments) {
    auto shell = std::make_unique<QProcess>();
    shell->setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0)
        shell->start(QStringLiteral("setpriv"),
                     QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups"), QStringLiteral("/bin/sh")} +
                         arguments);
    else
        shell->start(QStringLiteral("/bin/sh"), arguments);
    return shell;
}

// Binding to port 0 makes the kernel choose a port, and getsockname() reads back which one. The
// socket is closed again so that a server can bind to the same number.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no free port");
    ::close(s);
    return ntohs(address.sin_port);
}

// The macro must expand to a string literal, since QStringLiteral takes nothing else.
QString adminTool() {
    return QStringLiteral(JOURNAL_ADMIN_TOOL);
}

// dir_ is declared before the other members, so the folder exists when the body runs. If a step
// throws, the destructor does not run, but dir_ is still destroyed and takes the folder with it.
PostgresServer::PostgresServer(Tcp tcp) : port_(freePort()), tcp_(tcp) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the server");
    if (::geteuid() == 0) {
        // The server's user must reach the folder and own its data.
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ExeOther);
        // The uid and gid are those that setpriv switches to in run() and
        // startShellAsServerUser(), so initdb can create its data here. Root can still write to
        // the folder afterwards.
        if (::chown(QFile::encodeName(dir_.path()).constData(), 65534, 65534) != 0)
            throw std::runtime_error("cannot hand the folder to nobody");
    }
    // Runs as the server's user because initdb refuses root and the server must own its data
    // directory. "trust" holds only until pg_hba.conf is replaced below, and --no-sync skips
    // flushing to disk, which a throwaway cluster does not need.
    run(kBin + QStringLiteral("initdb"),
        {QStringLiteral("-D"), dir_.filePath(QStringLiteral("data")), QStringLiteral("-U"),
         QStringLiteral("postgres"), QStringLiteral("-E"), QStringLiteral("UTF8"),
         QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-A"), QStringLiteral("trust"),
         QStringLiteral("--no-sync")},
        true);
    // Replaces the rules initdb wrote, before the first start, so the server never runs with them.
    // Truncating keeps the existing file's owner, so the server's user can still read it when root
    // writes here.
    QFile hba(dir_.filePath(QStringLiteral("data/pg_hba.conf")));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write pg_hba.conf");
    // PostgreSQL uses the first line that matches. Were these two swapped, "postgres" would fall
    // under the password rule, and the psql, pg_dump and admin calls, which pass no password,
    // would fail.
    hba.write("local all postgres trust\n"
              "local all all scram-sha-256\n");
    // With Tcp::No the plain "host" line is written as well, but start() then gives the server no
    // TCP address to listen on.
    hba.write(tcp_ == Tcp::Encrypted ? "hostssl all all 127.0.0.1/32 scram-sha-256\n"
                                       "hostnossl all all 127.0.0.1/32 reject\n"
                                     : "host all all 127.0.0.1/32 scram-sha-256\n");
    hba.close();
    if (tcp_ == Tcp::Encrypted) {
        // -nodes leaves the key without a passphrase, which the server would otherwise have to ask
        // for at each start. Running as the server's user makes that user the owner of the key.
        run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
             QStringLiteral("-keyout"), dir_.filePath(QStringLiteral("server.key")), QStringLiteral("-out"),
             dir_.filePath(QStringLiteral("server.crt"))},
            true);
        // PostgreSQL refuses to start with a private key it owns that group or others can access,
        // so this comes before start().
        QFile::setPermissions(dir_.filePath(QStringLiteral("server.key")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    start();
}

PostgresServer::~PostgresServer() {
    // stop() throws when the server does not stop, and an exception leaving a destructor would end
    // the whole test program. The folder is removed only after this body, when dir_ is destroyed,
    // so the server is stopped first.
    try {
        stop();
    } catch (...) {
    }
}

// The server is started and stopped by a small shell that the test holds by its input: when the
// test ends in any way, a crash or a kill included, the input closes and the shell stops the
// server, so no test leaves one behind.
void PostgresServer::start() {
    // A non-null watchdog_ means the server is running, so a second start() does nothing. After
    // stop(), start() brings the same cluster back on the same port.
    if (watchdog_)
        return;
    // pg_ctl hands this string on through a shell, hence the single quotes. The two-argument arg()
    // fills %1 and %2 together, and the next one fills %3 with the port. fsync=off gives up crash
    // durability for speed.
    const QString options =
        QStringLiteral("-c listen_addresses='%1' -c unix_socket_directories='%2' -c port=%3 "
                       "-c fsync=off -c max_connections=100")
            .arg(tcp_ != Tcp::No ? QStringLiteral("127.0.0.1") : QString(), dir_.path())
            .arg(port_) +
        (tcp_ == Tcp::Encrypted ? QStringLiteral(" -c ssl=on -c ssl_cert_file='%1/server.crt' -c "
                                                 "ssl_key_file='%1/server.key'")
                                      .arg(dir_.path())
                                : QString());
    // After "sh -c script", the next arguments become $0 (pg_ctl), $1 (data), $2 (log) and $3
    // (options), so no path has to be quoted into the script. "read" blocks until the input
    // closes. "exec" then makes pg_ctl's exit code the shell's own, which stop() checks, and "-m
    // fast" disconnects clients instead of waiting for them.
    const QString script = QStringLiteral(
        "\"$0\" -D \"$1\" -l \"$2\" -w -o \"$3\" start >/dev/null || exit 1; echo ready; read ignored; "
        "exec \"$0\" -D \"$1\" -w -m fast stop >/dev/null");
    QStringList arguments{QStringLiteral("-c"),
                          script,
                          kBin + QStringLiteral("pg_ctl"),
                          dir_.filePath(QStringLiteral("data")),
                          dir_.filePath(QStringLiteral("server.log")),
                          options};
    std::unique_ptr<QProcess> watchdog = startShellAsServerUser(arguments);
    // pg_ctl -w returns once the server takes connections; the shell says so, or ends.
    QByteArray said;
    // Output may arrive in pieces, such as "rea" and then "dy\n", so it is gathered until the
    // whole word is there. A false return means the shell ended or never started, and what it said
    // goes into the exception.
    while (!said.contains("ready\n")) {
        if (!watchdog->waitForReadyRead(-1)) {
            watchdog->waitForFinished(-1);
            said += watchdog->readAll();
            throw std::runtime_error("the server did not start:\n" + said.toStdString());
        }
        said += watchdog->readAll();
    }
    // Stored only once the server is ready; after a failed start watchdog_ stays empty and stop()
    // has nothing to do.
    watchdog_ = std::move(watchdog);
}

void PostgresServer::stop() {
    if (!watchdog_)
        return;
    // Moved out first, so that watchdog_ is empty even if the stop below throws and the destructor
    // does not try again.
    const std::unique_ptr<QProcess> watchdog = std::move(watchdog_);
    // Ends the script's "read", which lets it go on to pg_ctl stop.
    watchdog->closeWriteChannel();
    if (!watchdog->waitForFinished(-1) || watchdog->exitStatus() != QProcess::NormalExit ||
        watchdog->exitCode() != 0)
        throw std::runtime_error("the server did not stop:\n" + watchdog->readAll().toStdString());
}

// libpq takes a host that begins with a slash as a socket folder, and the port is part of the
// socket's file name, so it is needed here too. No password is included: libpq looks it up in the
// pgpass file.
QString PostgresServer::connection(const QString& user, const QString& database) const {
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(dir_.path())
        .arg(port_)
        .arg(database, user);
}

// Waits without a time limit. The channels are merged, so the returned text also holds warnings
// the program wrote to its error output. asServer matters only as root; otherwise the program runs
// as the current user either way.
QString PostgresServer::run(const QString& program, const QStringList& arguments, bool asServer) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (asServer && ::geteuid() == 0)
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), program} +
                          arguments);
    else
        process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                                  QStringLiteral(" failed:\n") + QString::fromLocal8Bit(process.readAll()))
                                     .toStdString());
    return QString::fromLocal8Bit(process.readAll());
}

// -X ignores any psqlrc, and -A with -t leaves bare values without headers or padding. With the
// final newline trimmed, "select 1" returns "1".
QString PostgresServer::psql(const QString& database, const QString& sql) const {
    return run(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), dir_.path(),
                QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                QStringLiteral("postgres"), QStringLiteral("-d"), database, QStringLiteral("-c"), sql},
               false)
        .trimmed();
}

// ON_ERROR_STOP matters most here: without it psql would carry on past a failing statement in the
// file and still exit with 0, and run() would not throw. Unlike psql(), this keeps headers,
// alignment and the final newline.
QString PostgresServer::psqlFile(const QString& database, const QString& file) const {
    return run(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), dir_.path(), QStringLiteral("-p"),
                QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"),
                QStringLiteral("-d"), database, QStringLiteral("-f"), file},
               false);
}

QString PostgresServer::dump(const QString& database, bool schemaOnly) const {
    QStringList arguments{QStringLiteral("-h"), dir_.path(),
                          QStringLiteral("-p"), QString::number(port_),
                          QStringLiteral("-U"), QStringLiteral("postgres"),
                          QStringLiteral("-d"), database};
    if (schemaOnly)
        arguments << QStringLiteral("--schema-only");
    const QString dumped = run(kBin + QStringLiteral("pg_dump"), arguments, false);
    // Less the random key each dump guards its psql commands with.
    QStringList lines = dumped.split(QLatin1Char('\n'));
    // With these lines left in, two dumps of an unchanged database would differ. Table rows are
    // not caught by mistake, because COPY's text format doubles a backslash in the data.
    lines.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("\\restrict ")) ||
               line.startsWith(QLatin1String("\\unrestrict "));
    });
    return lines.join(QLatin1Char('\n'));
}

// The superuser is let in over the socket without a password, so this works before any has been
// remembered.
QString PostgresServer::admin(const QString& database, const QStringList& arguments) const {
    return run(adminTool(),
               QStringList{QStringLiteral("--connection"),
                           QStringLiteral("host=%1 port=%2 user=postgres").arg(dir_.path()).arg(port_),
                           QStringLiteral("--database"), database} +
                   arguments,
               false);
}

// In "line='h:1:*:u:abc'" the greedy part runs to the last colon, which leaves "abc" as the
// capture. The pgpass form is tried first, and text that fits neither pattern throws.
QString PostgresServer::printedPassword(const QString& printed) {
    // A class's: the line for ~/.pgpass; a teacher's: the line that names it.
    static const QRegularExpression pgpass(QStringLiteral("line='[^']*:([^':]+)'"));
    static const QRegularExpression teacher(QStringLiteral("пароль: (\\S+)"));
    for (const QRegularExpression* pattern : {&pgpass, &teacher})
        if (const QRegularExpressionMatch match = pattern->match(printed); match.hasMatch())
            return match.captured(1);
    throw std::runtime_error("no password in what the tool printed:\n" + printed.toStdString());
}

void PostgresServer::rememberPassword(const QString& login, const QString& password) {
    passwords_.insert(login, password);
    // The file is written anew rather than added to: libpq takes the first line that matches, so
    // an old password further up would win.
    writePasswords();
}

// The place is kept, so logins remembered later get a line for it too.
void PostgresServer::alsoReachableAt(const QString& host, int port) {
    places_ << QStringLiteral("%1:%2").arg(host).arg(port);
    writePasswords();
}

void PostgresServer::writePasswords() const {
    // host:port:database:user:password, for the socket, for TCP and for any pooler; a folder's
    // colons would need escaping, ours have none.
    QStringList lines;
    const QStringList places = QStringList{QStringLiteral("%1:%2").arg(dir_.path()).arg(port_),
                                           QStringLiteral("127.0.0.1:%1").arg(port_)} +
                               places_;
    // One line for each pair of login and place: two logins with one pooler give 2 x 3 = 6 lines.
    // The database is "*" because a login belongs to the whole server.
    for (auto login = passwords_.constBegin(); login != passwords_.constEnd(); ++login)
        for (const QString& place : places)
            lines << QStringLiteral("%1:*:%2:%3").arg(place, login.key(), login.value());
    QFile file(dir_.filePath(QStringLiteral("pgpass")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the pgpass file");
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();
    // libpq ignores a password file that group or others can access.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The variable belongs to the whole process and is inherited by programs started later, so it
    // names the file of whichever server object wrote last.
    qputenv("PGPASSFILE", QFile::encodeName(file.fileName()));
}

// "setup" comes first because both logins are added to the school it makes. Each call replaces the
// remembered passwords, so read password() after the last one.
void PostgresServer::makeJournal(const QString& database) {
    const QString school = QStringLiteral("Школа №1");
    admin(database, {QStringLiteral("setup"), QStringLiteral("--school"), school});
    // The tests' logins are on the whole server, and may be this journal's already: a new password
    // is asked for, so that the one remembered is theirs.
    const QStringList where{QStringLiteral("--school"), school, QStringLiteral("--server"), dir_.path(),
                            QStringLiteral("--new-password")};
    // As many connections as the tests' thirty computers of a class make at once.
    rememberPassword(QStringLiteral("student_login"),
                     printedPassword(admin(
                         database, QStringList{QStringLiteral("add-class"), QStringLiteral("student_login"),
                                               QStringLiteral("--connections"), QStringLiteral("40")} +
                                       where)));
    rememberPassword(
        QStringLiteral("teacher_login"),
        printedPassword(admin(
            database, QStringList{QStringLiteral("add-teacher"), QStringLiteral("teacher_login")} + where)));
}

} // namespace testing_support
