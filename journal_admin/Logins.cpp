/*
 * Makes the journal's schools and PostgreSQL logins, and reports how the logins' connection limits
 * add up. A login lives in two places, a server role and a row in tavrolin.logins, and addLogin
 * changes both in one transaction. Passwords are generated here and handed back to the caller in
 * plain form, while the server is sent what encryptedPassword makes of them. newPassword replaces
 * a known login's password alone, and connectionArithmetic only reads.
 */
#include "Logins.h"

#include "Schema.h"

#include "journal/Pq.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace admin {

namespace {

// Each kind of login: its name in the journal's table and the group whose rights it has.
struct Kind {
    LoginKind kind;
    const char* name;
    const char* group;
};
// The names are stored in tavrolin.logins and compared with it later, and the queries spell out
// 'class' and the group names themselves, so a change here must be made there and in existing rows
// too.
const Kind kinds[]{
    {LoginKind::Class, "class", "tavrolin_student"},
    {LoginKind::Teacher, "teacher", "tavrolin_teacher"},
    {LoginKind::District, "district", "tavrolin_district"},
};

// Every LoginKind needs a row in `kinds`, because the search result is dereferenced at once.
const Kind& kindOf(LoginKind kind) {
    return *std::find_if(std::begin(kinds), std::end(kinds),
                         [kind](const Kind& k) { return k.kind == kind; });
}

QString kindName(LoginKind kind) {
    return QString::fromLatin1(kindOf(kind).name);
}

QString groupOf(LoginKind kind) {
    return QString::fromLatin1(kindOf(kind).group);
}

// 20 letters and digits from the system's random source: about 119 bits, and nothing that needs
// escaping in ~/.pgpass or a shell.
QString randomPassword() {
    static const QString alphabet =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString password;
    for (int i = 0; i < 20; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size())));
    return password;
}

// ALTER ROLE takes no bound parameters, so the values are written into the statement through
// pq::identifier and pq::quoted. Both go in with one arg() call, so a "%2" inside the first is not
// taken for a place to fill.
void setPassword(pq::Connection& connection, const QString& login, const QString& password) {
    connection.run(
        QStringLiteral("ALTER ROLE %1 PASSWORD %2")
            .arg(pq::identifier(login), pq::quoted(connection.encryptedPassword(login, password))));
}

} // namespace

QString loginNameProblem(const QString& login) {
    // One first character and up to 62 more make 63, the longest name a standard PostgreSQL build
    // keeps whole.
    static const QRegularExpression allowed(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!allowed.match(login).hasMatch())
        return QStringLiteral("имя пользователя — от 1 до 63 строчных латинских букв, цифр и знаков «_», "
                              "не с цифры: «%1» не подходит")
            .arg(login);
    // PostgreSQL reserves "pg_" for its own roles, and "tavrolin_" covers the group roles in
    // `kinds`, so no login can take a group's name.
    if (login.startsWith(QLatin1String("pg_")) || login.startsWith(QLatin1String("tavrolin_")))
        return QStringLiteral("имена на «pg_» и «tavrolin_» заняты: «%1» не подходит").arg(login);
    return {};
}

int addSchool(pq::Connection& connection, const QString& name) {
    if (name.trimmed().isEmpty() || name.size() > 200)
        throw std::runtime_error("название школы — от 1 до 200 знаков");
    // A school that is there takes no number from the sequence: a second run changes nothing.
    connection.run(
        QStringLiteral("INSERT INTO tavrolin.schools (name) SELECT $1 WHERE NOT EXISTS (SELECT FROM "
                       "tavrolin.schools WHERE name = $1) ON CONFLICT (name) DO NOTHING"),
        {name.trimmed()});
    // The INSERT may have added nothing, so the number is read back by name, which works for a new
    // school and an old one alike.
    return connection.run(QStringLiteral("SELECT id FROM tavrolin.schools WHERE name = $1"), {name.trimmed()})
        .integer(0, 0);
}

AddedLogin addLogin(pq::Connection& connection, const NewLogin& login) {
    if (const QString problem = loginNameProblem(login.login); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    // Stays empty for a district login and is then stored as NULL.
    std::optional<int> school;
    if (login.kind != LoginKind::District) {
        const pq::Result found = connection.run(
            QStringLiteral("SELECT id FROM tavrolin.schools WHERE name = $1"), {login.school.trimmed()});
        if (found.rows() == 0)
            throw std::runtime_error(
                QStringLiteral("школы «%1» в журнале нет: её добавляют командой add-school")
                    .arg(login.school)
                    .toStdString());
        school = found.integer(0, 0);
    }
    const QString password = randomPassword();
    // The name and the school were checked before this point, so those refusals leave no
    // transaction open. PostgreSQL undoes CREATE ROLE, GRANT and ALTER ROLE on a rollback like any
    // other change, so a failure halfway leaves neither a role without its row nor a row without
    // its role.
    connection.run(QStringLiteral("BEGIN"));
    try {
        // A role of the server's that the journal did not make (the administrator's own, another
        // program's) is not taken in: a new password and the class's rights would be given to it.
        // A login made by hand into the journal's groups, as the first release had them, is.
        const pq::Result existing = connection.run(
            QStringLiteral("SELECT l.kind, NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR "
                           "r.rolreplication OR r.rolbypassrls) AND EXISTS (SELECT FROM pg_auth_members m "
                           "JOIN pg_roles g ON g.oid = m.roleid WHERE m.member = r.oid AND g.rolname IN "
                           "('tavrolin_student', 'tavrolin_teacher', 'tavrolin_district')) FROM pg_roles r "
                           "LEFT JOIN tavrolin.logins l ON l.login = r.rolname WHERE r.rolname = $1"),
            {login.login});
        // No row means the server has no such role. With a row, column 0 is null when the
        // journal's table does not list the role, and column 1 tells whether it may be taken in:
        // it is a member of one of the three groups and has none of the elevated attributes. A
        // superuser put into tavrolin_teacher by hand gives null and false, and is refused.
        if (existing.rows() == 1 && existing.isNull(0, 0) && !existing.boolean(0, 1))
            throw std::runtime_error(
                QStringLiteral("«%1» — роль сервера, которую журнал не заводил: она не станет его логином; "
                               "выберите другое имя")
                    .arg(login.login)
                    .toStdString());
        // A login's kind is fixed once made: the GRANT below would add the new group without
        // taking away the old, and the upsert does not touch the kind column.
        if (existing.rows() == 1 && !existing.isNull(0, 0) && existing.text(0, 0) != kindName(login.kind))
            throw std::runtime_error(QStringLiteral("«%1» уже заведён для другого (%2)")
                                         .arg(login.login, existing.text(0, 0))
                                         .toStdString());
        if (existing.rows() == 1 && !existing.isNull(0, 0)) {
            const pq::Result had = connection.run(
                QStringLiteral("SELECT l.school, coalesce(s.name, '') FROM tavrolin.logins l LEFT JOIN "
                               "tavrolin.schools s ON s.id = l.school WHERE l.login = $1"),
                {login.login});
            const QString hadSchool = had.text(0, 1);
            // Leaves before anything is changed. The empty password tells the caller that the
            // login was there, and the school returned is the stored one, which may differ from
            // the one asked for.
            if (!login.newPassword) {
                connection.run(QStringLiteral("ROLLBACK"));
                return {QString(), hadSchool};
            }
            // A login with no records yet may go to another school; one with records would take
            // them into it, or leave its school's with another.
            if (school && !had.isNull(0, 0) && had.integer(0, 0) != *school &&
                connection
                    .run(
                        QStringLiteral("SELECT EXISTS (SELECT FROM tavrolin.final_tests WHERE login = $1) OR "
                                       "EXISTS (SELECT FROM tavrolin.attempts WHERE login = $1)"),
                        {login.login})
                    .boolean(0, 0))
                throw std::runtime_error(
                    QStringLiteral("«%1» — логин школы «%2», и у него есть записи: в другую школу его не "
                                   "перевести; для школы «%3» заведите другой логин")
                        .arg(login.login, hadSchool, login.school.trimmed())
                        .toStdString());
        }
        // A role taken in from the server exists already, so it skips this and joins at the GRANT.
        // Granting a membership the role already has is a notice in PostgreSQL, not an error.
        if (existing.rows() == 0)
            connection.run(QStringLiteral("CREATE ROLE %1 LOGIN").arg(pq::identifier(login.login)));
        const QString role = pq::identifier(login.login);
        connection.run(QStringLiteral("GRANT %1 TO %2").arg(groupOf(login.kind), role));
        // A class gets the number asked for; the others are capped at 5, so the default of 10
        // becomes 5 for a teacher, and 3 stays 3.
        const int connections =
            login.kind == LoginKind::Class ? login.connections : std::min(login.connections, 5);
        // LOGIN is repeated for a role that was there before and may lack it.
        connection.run(QStringLiteral("ALTER ROLE %1 LOGIN CONNECTION LIMIT %2").arg(role).arg(connections));
        setPassword(connection, login.login, password);
        connection.run(
            QStringLiteral(
                "INSERT INTO tavrolin.logins (login, kind, school, records_per_hour) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (login) DO UPDATE SET school = excluded.school, "
                "records_per_hour = excluded.records_per_hour"),
            {login.login, kindName(login.kind), school ? pq::Value(QString::number(*school)) : pq::Value(),
             login.kind == LoginKind::Class ? pq::Value(QString::number(login.recordsPerHour))
                                            : pq::Value()});
        // Runs before COMMIT, so an exception here also undoes the role, the password and the row.
        applyLoginSettings(connection, login.login, kindName(login.kind));
        connection.run(QStringLiteral("COMMIT"));
    } catch (...) {
        connection.run(QStringLiteral("ROLLBACK"));
        throw;
    }
    // Reached only after COMMIT, so the caller gets no password that the server has not taken.
    return {password, login.school.trimmed()};
}

QString newPassword(pq::Connection& connection, const QString& login) {
    // Requiring a row in tavrolin.logins keeps this from changing the password of a role that the
    // journal does not list. count(*) gives one row even for an unknown login, so there is a value
    // to read.
    if (connection.run(QStringLiteral("SELECT count(*) FROM tavrolin.logins WHERE login = $1"), {login})
            .integer(0, 0) != 1)
        throw std::runtime_error(QStringLiteral("«%1» не заведён в этом журнале").arg(login).toStdString());
    const QString password = randomPassword();
    setPassword(connection, login, password);
    return password;
}

QString connectionArithmetic(pq::Connection& connection) {
    // A sum over no rows is NULL in SQL, hence the coalesce to 0. PostgreSQL marks a role without
    // a connection limit with -1, which is what the last count looks for. A login whose role is
    // gone drops out through the join.
    const pq::Result sums =
        connection.run(QStringLiteral("SELECT current_setting('max_connections')::integer, "
                                      "current_setting('superuser_reserved_connections')::integer, "
                                      "coalesce(sum(r.rolconnlimit) FILTER (WHERE l.kind = 'class'), 0), "
                                      "coalesce(sum(r.rolconnlimit) FILTER (WHERE l.kind <> 'class'), 0), "
                                      "count(*) FILTER (WHERE r.rolconnlimit < 0) "
                                      "FROM tavrolin.logins l JOIN pg_roles r ON r.rolname = l.login"));
    const int most = sums.integer(0, 0);
    const int reserved = sums.integer(0, 1);
    const int classes = sums.integer(0, 2);
    const int others = sums.integer(0, 3);
    const int unlimited = sums.integer(0, 4);
    QString text = QStringLiteral("Подключения: сервер принимает %1 (max_connections), из них %2 оставлены "
                                  "администратору; логины классов — до %3 сразу, учителей и района — до %4: "
                                  "всего %5 из %6.")
                       .arg(most)
                       .arg(reserved)
                       .arg(classes)
                       .arg(others)
                       .arg(classes + others)
                       .arg(most - reserved);
    if (unlimited > 0)
        text += QStringLiteral("\nВнимание: у %1 логинов нет предела подключений (setup его задаст).")
                    .arg(unlimited);
    // With max_connections 100 and 3 reserved, 97 are left. Ten classes at 10 and two teachers at
    // 5 may take 110, so the warning is added; a total of exactly 97 gives none.
    if (classes + others > most - reserved)
        text += QStringLiteral(
            "\nВнимание: пределы логинов вместе больше, чем сервер принимает: учитель может не "
            "войти, когда все классы подключены. Увеличьте max_connections в postgresql.conf "
            "или уменьшите пределы (add-class ... --connections N).");
    return text;
}

} // namespace admin
