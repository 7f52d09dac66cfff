// tavrolin-journal-admin: the school's administrator's tool for the classroom journal on a
// PostgreSQL server. It runs on the server, as a role that may create databases and roles (as a
// rule: runuser -u postgres -- tavrolin-journal-admin ...), and prints what goes on the school's
// computers.
#include "Logins.h"
#include "Maintenance.h"
#include "Printout.h"
#include "Schema.h"

#include "journal/PostgresJournal.h"
#include "journal/Pq.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// main prints this to stdout for help and to stderr after a wrong command line. It repeats
// defaults that are set in the code below, such as the database tavrolin and the mode require, so
// the two have to be changed together.
const char* const kUsage =
    R"(Использование: tavrolin-journal-admin [--connection СТРОКА] [--database БАЗА] КОМАНДА ...

  setup [--school ШКОЛА]         завести журнал или обновить его до этой версии (повтор ничего не меняет);
                                 записи журнала версии 1 переходят в ШКОЛУ (по умолчанию «Школа»)
  add-school ШКОЛА               добавить школу
  add-class ЛОГИН --school ШКОЛА [--records-per-hour N] [--connections N] [--new-password]
                                 логин класса и что поставить на компьютеры класса; заведённый
                                 логин остаётся как есть, если не просить --new-password
  add-teacher ЛОГИН --school ШКОЛА [--new-password]
                                 логин учителя и что поставить на его компьютер
  add-district ЛОГИН             логин района: читает записи всех школ
  new-password ЛОГИН             новый пароль логина и что поставить на компьютеры заново
  status                         версия, школы, логины, их пределы и подключения сервера
  clean-up --before ДАТА [--school ШКОЛА] [--yes]
                                 удалить записи, законченные до ДАТЫ (ГГГГ-ММ-ДД); без --yes только
                                 сказать, сколько их

Для команд, что печатают настройки компьютеров:
  --server ИМЯ    имя сервера, как его видят компьютеры школы (по умолчанию имя этого компьютера)
  --port N        его порт (по умолчанию порт сервера)
  --sslmode РЕЖИМ require (по умолчанию), verify-ca или verify-full (см. руководство)

--connection  строка подключения libpq для самого администратора (по умолчанию через сокет
              этого компьютера, как пользователь, от имени которого запущена программа)
--database    база журнала (по умолчанию tavrolin)
)";

// The command line sorted by parse: the first bare word is the command and later ones are
// positional. Options are keyed by their full spelling, dashes included, as are the flags.
struct Arguments {
    QString command;
    QStringList positional;
    std::map<QString, QString> options;
    QStringList flags;

    // The fallback serves only an option that was not given; one given with an empty value comes
    // back empty.
    QString option(const QString& name, const QString& otherwise = {}) const {
        const auto found = options.find(name);
        return found == options.end() ? otherwise : found->second;
    }
    // The fallback goes through the same check as a typed value, so it must be above zero as well.
    // "0", "-5", "abc" and "3000000000", which does not fit an int, all throw, and main answers
    // with the usage text.
    int number(const QString& name, int otherwise) const {
        bool ok = false;
        const int value = option(name, QString::number(otherwise)).toInt(&ok);
        if (!ok || value <= 0)
            throw std::invalid_argument(
                QStringLiteral("%1: нужно целое число больше нуля").arg(name).toStdString());
        return value;
    }
};

// Sorts words without asking whether they suit the command; run looks only at the options its
// command needs. For example, "add-class room1 --school Lyceum" gives the command add-class, the
// positional word room1 and the option --school with the value Lyceum. A new option has to be
// entered in one of the two lists here, or it is refused as unknown.
Arguments parse(const QStringList& all) {
    static const QStringList valued{QStringLiteral("--connection"),  QStringLiteral("--database"),
                                    QStringLiteral("--school"),      QStringLiteral("--records-per-hour"),
                                    QStringLiteral("--connections"), QStringLiteral("--server"),
                                    QStringLiteral("--port"),        QStringLiteral("--sslmode"),
                                    QStringLiteral("--before")};
    static const QStringList switches{QStringLiteral("--yes"), QStringLiteral("--new-password")};
    Arguments arguments;
    // Word 0 is the program's own name.
    for (int i = 1; i < all.size(); ++i) {
        const QString& word = all[i];
        if (valued.contains(word)) {
            if (i + 1 >= all.size())
                throw std::invalid_argument(QStringLiteral("%1: нет значения").arg(word).toStdString());
            // The next word is the value whatever it looks like: after --school even "--yes" is
            // taken as the school's name. An option given twice keeps its last value.
            arguments.options[word] = all[++i];
        } else if (switches.contains(word)) {
            arguments.flags << word;
        } else if (word.startsWith(QLatin1String("--"))) {
            // The form --port=5432 ends here too, since only a separate word is accepted as a
            // value.
            throw std::invalid_argument(QStringLiteral("нет такого параметра: %1").arg(word).toStdString());
        } else if (arguments.command.isEmpty()) {
            arguments.command = word;
        } else {
            arguments.positional << word;
        }
    }
    return arguments;
}

// Writes UTF-8 whatever the locale, and ends the text with a line break unless it has one already.
void say(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stdout);
}

std::unique_ptr<pq::Connection> connect(const Arguments& arguments, const QString& database) {
    // libpq uses the fallback name only when neither the connection string nor the environment
    // sets an application name.
    std::vector<std::pair<const char*, QString>> options{
        {"fallback_application_name", QStringLiteral("tavrolin-journal-admin")}};
    if (const QString connection = arguments.option(QStringLiteral("--connection")); !connection.isEmpty())
        options.push_back({"dbname", connection});
    // The order counts. libpq can expand the first dbname as a whole connection string and takes a
    // later one as a plain name that overrides it, so "host=db dbname=postgres" in --connection
    // still leads to the journal's database.
    options.push_back({"dbname", database});
    auto connection = std::make_unique<pq::Connection>(options);
    // The server's own notes (a role already a member of its group...) are not the tool's words:
    // it says what it did itself.
    connection->run(QStringLiteral("SET client_min_messages = warning"));
    return connection;
}

// The journal's database, made first when it is not there yet.
std::unique_ptr<pq::Connection> connectToJournal(const Arguments& arguments, bool create) {
    // Only setup passes create as true. The other commands let the failure through, so a mistyped
    // --database does not leave a new, empty database behind.
    const QString database = arguments.option(QStringLiteral("--database"), QStringLiteral("tavrolin"));
    try {
        return connect(arguments, database);
    } catch (const pq::Failure& failure) {
        // A missing database is told by the words of the message; other failures, such as a
        // refused password, go on to main.
        if (!create || !failure.said.contains(QLatin1String("does not exist")))
            throw;
    }
    // CREATE DATABASE needs a connection to a database that exists, hence postgres; that
    // connection closes at the end of this statement. template0 lets the new database be UTF8 even
    // where the server's usual template has another encoding.
    connect(arguments, QStringLiteral("postgres"))
        ->run(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                  .arg(pq::identifier(database)));
    say(QStringLiteral("База данных %1 создана.").arg(database));
    return connect(arguments, database);
}

// Builds the address that the school's computers will use, which need not be the way this tool
// connected: the administrator may come through a local socket. The port defaults to what the
// server itself reports.
admin::ServerAddress addressOf(const Arguments& arguments, pq::Connection& connection) {
    admin::ServerAddress server;
    server.host = arguments.option(QStringLiteral("--server"), QSysInfo::machineHostName());
    server.port = arguments.number(QStringLiteral("--port"),
                                   connection.run(QStringLiteral("SHOW port")).text(0, 0).toInt());
    server.database = arguments.option(QStringLiteral("--database"), QStringLiteral("tavrolin"));
    return server;
}

// Modes such as disable, allow and prefer are refused because they may end in an unencrypted
// connection. run calls this before it makes a login or changes a password, only for the check;
// printFor calls it again for the value.
QString sslModeOf(const Arguments& arguments) {
    const QString mode = arguments.option(QStringLiteral("--sslmode"), QStringLiteral("require"));
    static const QStringList encrypted{QStringLiteral("require"), QStringLiteral("verify-ca"),
                                       QStringLiteral("verify-full")};
    if (!encrypted.contains(mode))
        throw std::invalid_argument("--sslmode: require, verify-ca или verify-full: пароли и оценки идут по "
                                    "сети школы только шифрованными");
    return mode;
}

// Exactly one word is accepted. A school name with a space has to be quoted in the shell:
// "add-school School 5" without quotes gives two words and is refused, not cut down to the first.
QString single(const Arguments& arguments, const char* what) {
    if (arguments.positional.size() != 1)
        throw std::invalid_argument(
            QStringLiteral("%1: нужно одно значение").arg(QString::fromUtf8(what)).toStdString());
    return arguments.positional.front();
}

// What setting up found of the server itself, which the tool does not change.
QString serverChecks(pq::Connection& connection) {
    // Only reads settings and gathers notes. The first two appear when something needs changing;
    // the pg_hba.conf line and the connection arithmetic are there each time. Both setup and
    // status print the result.
    QStringList notes;
    if (connection.run(QStringLiteral("SHOW ssl")).text(0, 0) != QLatin1String("on"))
        notes << QStringLiteral(
            "Внимание: шифрование выключено (ssl = off). Включите его в postgresql.conf "
            "(ssl = on; в Debian сертификат ssl-cert-snakeoil уже указан) и перезапустите сервер: "
            "программы подключаются только шифрованно (sslmode=require).");
    const QString listening = connection.run(QStringLiteral("SHOW listen_addresses")).text(0, 0);
    // An empty listen_addresses means the server takes no TCP connections, only local sockets.
    if (listening == QLatin1String("localhost") || listening.isEmpty())
        notes << QStringLiteral(
                     "Сервер слушает только этот компьютер (listen_addresses = '%1'): для компьютеров "
                     "школы — listen_addresses = '*' в conf.d и строка hostssl в pg_hba.conf "
                     "(см. руководство).")
                     .arg(listening);
    // Only the journal's database and its roles, only encrypted: a class login reaches nothing else
    // on the server.
    QString database = connection.run(QStringLiteral("SELECT current_database()")).text(0, 0);
    // Spaces and commas separate fields and names in pg_hba.conf, so a name with anything but
    // lower-case letters, digits and underscores is put in quotes: tavrolin stays bare, while
    // school-5 becomes "school-5".
    if (!QRegularExpression(QStringLiteral("^[a-z0-9_]+$")).match(database).hasMatch())
        database = QLatin1Char('"') + database + QLatin1Char('"');
    // The plus sign matches the members of a role. Without it the line would match only a login of
    // that very name, and the group roles cannot log in.
    notes << QStringLiteral(
                 "Строка для pg_hba.conf (вместо 192.168.0.0/16 — сеть школы):\n"
                 "hostssl %1 +tavrolin_student,+tavrolin_teacher,+tavrolin_district 192.168.0.0/16 "
                 "scram-sha-256")
                 .arg(database);
    notes << admin::connectionArithmetic(connection);
    return notes.join(QLatin1Char('\n'));
}

// Gives the kind as the journal records it, or an empty string for a login it does not know.
QString kindOf(pq::Connection& connection, const QString& login) {
    const pq::Result found =
        connection.run(QStringLiteral("SELECT kind FROM tavrolin.logins WHERE login = $1"), {login});
    return found.rows() == 1 ? found.text(0, 0) : QString();
}

// Only the kind "class" gets the text for classroom computers; a district's login gets the
// teacher's text. The password must be passed in by the caller that has just received it, as it
// cannot be read back from the server.
void printFor(const Arguments& arguments, pq::Connection& connection, const QString& login,
              const QString& kind, const QString& password) {
    const admin::ServerAddress server = addressOf(arguments, connection);
    const QString ssl = sslModeOf(arguments);
    if (kind == QLatin1String("class"))
        say(admin::classComputersText(server, login, password, ssl));
    else
        say(admin::teacherComputerText(server, login, password, ssl));
}

// Carries out one command and returns 0, or throws, leaving main to choose the exit code. setup is
// handled first and apart, because it alone may create the database and has to work with a journal
// of an older version or none at all.
int run(const Arguments& arguments) {
    const QString& command = arguments.command;
    if (command == QLatin1String("setup")) {
        const auto connection = connectToJournal(arguments, true);
        const QString school = arguments.option(QStringLiteral("--school"));
        // This has committed by the time it returns. If addSchool fails below, the journal stays
        // set up and the command can be run again.
        const admin::SetUp done = admin::setUpJournal(*connection, school);
        // Equal versions are tested first, then 0 for a new journal; what remains is an upgrade,
        // for example from 2 to a later version.
        say(done.before == done.after ? QStringLiteral("Журнал уже версии %1: менять нечего.").arg(done.after)
            : done.before == 0
                ? QStringLiteral("Журнал заведён (версия %1).").arg(done.after)
                : QStringLiteral("Журнал обновлён с версии %1 до %2.").arg(done.before).arg(done.after));
        if (!school.isEmpty()) {
            admin::addSchool(*connection, school);
            say(QStringLiteral("Школа «%1» в журнале.").arg(school.trimmed()));
        }
        say(serverChecks(*connection));
        return 0;
    }
    const auto connection = connectToJournal(arguments, false);
    // In a database without the journal to_regproc gives null, and the || then skips the second
    // query, which would fail on the missing function. The version must match exactly, since the
    // commands below rely on this version's tables and functions.
    if (connection->run(QStringLiteral("SELECT to_regproc('tavrolin.journal_version') IS NULL"))
            .boolean(0, 0) ||
        connection->run(QStringLiteral("SELECT tavrolin.journal_version()")).integer(0, 0) !=
            journal::kServerSchemaVersion)
        throw std::runtime_error("журнал не этой версии: сначала tavrolin-journal-admin setup");
    if (command == QLatin1String("add-school")) {
        admin::addSchool(*connection, single(arguments, "школа"));
        say(QStringLiteral("Школа «%1» в журнале.").arg(single(arguments, "школа").trimmed()));
        return 0;
    }
    // The three commands share the path below and differ only in the kind of login.
    const std::map<QString, admin::LoginKind> adding{
        {QStringLiteral("add-class"), admin::LoginKind::Class},
        {QStringLiteral("add-teacher"), admin::LoginKind::Teacher},
        {QStringLiteral("add-district"), admin::LoginKind::District}};
    if (const auto kind = adding.find(command); kind != adding.end()) {
        admin::NewLogin login;
        login.login = single(arguments, "логин");
        login.kind = kind->second;
        login.school = arguments.option(QStringLiteral("--school"));
        // A district reads the records of all schools, so it alone needs no school.
        if (login.kind != admin::LoginKind::District && login.school.isEmpty())
            throw std::invalid_argument("--school: чей это логин");
        login.recordsPerHour = arguments.number(QStringLiteral("--records-per-hour"), 2000);
        // The same 10 and 5 stand in applyLoginSettings for logins that have no connection limit;
        // keep the two places in step.
        login.connections = arguments.number(QStringLiteral("--connections"),
                                             kind->second == admin::LoginKind::Class ? 10 : 5);
        sslModeOf(
            arguments); // a mode that would send passwords in the clear is refused before anything is made
        login.newPassword = arguments.flags.contains(QStringLiteral("--new-password"));
        const admin::AddedLogin added = admin::addLogin(*connection, login);
        // An empty password means that the login was there before and was left alone. There is
        // then no password to print, so the command stops short of the text for the computers.
        if (added.password.isEmpty()) {
            say(QStringLiteral("Логин %1 уже заведён%2: он оставлен как есть, с прежними паролем, школой и "
                               "пределами. Новый пароль даёт та же команда с --new-password (или "
                               "new-password %1); прежний тогда сразу перестаёт действовать на всех "
                               "компьютерах, где он записан.")
                    .arg(login.login, added.school.isEmpty()
                                          ? QString()
                                          : QStringLiteral(" (школа «%1»)").arg(added.school)));
            return 0;
        }
        say(QStringLiteral("Логин %1 заведён; его пароль напечатан ниже один раз: сервер хранит только его "
                           "проверочный код.\n")
                .arg(login.login));
        // The kind is asked of the journal, because printFor compares the stored word and not the
        // LoginKind value.
        printFor(arguments, *connection, login.login, kindOf(*connection, login.login), added.password);
        say(admin::connectionArithmetic(*connection));
        return 0;
    }
    if (command == QLatin1String("new-password")) {
        const QString login = single(arguments, "логин");
        // Checked before the change. The old password stops working once the new one is set, so a
        // mode refused only afterwards would leave the computers cut off and the new password
        // unprinted.
        sslModeOf(arguments);
        const QString password = admin::newPassword(*connection, login);
        say(QStringLiteral("У логина %1 новый пароль; прежний больше не действует.\n").arg(login));
        printFor(arguments, *connection, login, kindOf(*connection, login), password);
        return 0;
    }
    if (command == QLatin1String("status")) {
        say(admin::statusText(*connection));
        say(serverChecks(*connection));
        return 0;
    }
    if (command == QLatin1String("clean-up")) {
        // A missing --before gives an empty string, which is no valid date, so the command never
        // runs without a limit. A date that does not exist, such as 2023-02-30, is refused as
        // well.
        const QDate before = QDate::fromString(arguments.option(QStringLiteral("--before")), Qt::ISODate);
        if (!before.isValid())
            throw std::invalid_argument("--before: дата ГГГГ-ММ-ДД");
        // Without --yes the last argument is false, which by the usage text only counts the
        // records.
        say(admin::cleanUp(*connection, before, arguments.option(QStringLiteral("--school")),
                           arguments.flags.contains(QStringLiteral("--yes"))));
        return 0;
    }
    // Reached only after the connection and the version check, so with no journal in place an
    // unknown command reports that first. main answers an empty command itself.
    throw std::invalid_argument(command.isEmpty()
                                    ? "нет команды"
                                    : QStringLiteral("нет такой команды: %1").arg(command).toStdString());
}

} // namespace

// Exit codes let scripts tell the cases apart: 0 for success or help, 2 for a wrong command line,
// 1 for a failure of the server or of the work itself.
int main(int argc, char* argv[]) {
    // QCoreApplication::arguments() below needs this object to exist.
    QCoreApplication application(argc, argv);
    Arguments arguments;
    try {
        arguments = parse(QCoreApplication::arguments());
        // Help that was asked for is a success on stdout; a bare call prints the same text to
        // stderr and counts as an error.
        if (arguments.command == QLatin1String("help") || arguments.command.isEmpty()) {
            std::fputs(kUsage, arguments.command.isEmpty() ? stderr : stdout);
            return arguments.command.isEmpty() ? 2 : 0;
        }
        return run(arguments);
    } catch (const std::invalid_argument& error) {
        // std::invalid_argument is also a std::exception, so this handler has to stand before the
        // general one, or the usage text would not be printed.
        std::fprintf(stderr, "tavrolin-journal-admin: %s\n\n%s", error.what(), kUsage);
        return 2;
    } catch (const pq::Failure& failure) {
        // The server's words are passed as arguments, not as the format, so a percent sign in them
        // is harmless. The SQLSTATE is shown only when there is one; a failed connection attempt
        // usually has none.
        std::fprintf(stderr, "tavrolin-journal-admin: сервер: %s%s%s\n", qPrintable(failure.said),
                     failure.sqlState.isEmpty() ? "" : " SQLSTATE ", qPrintable(failure.sqlState));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavrolin-journal-admin: %s\n", error.what());
        return 1;
    }
}
