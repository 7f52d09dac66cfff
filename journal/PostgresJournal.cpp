#include "PostgresJournal.h"

#include "ClassOverview.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <map>
#include <tuple>

namespace journal {

namespace {

// A text never bound as NULL: an empty class is an empty text, as the columns expect.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("server-journal-%1").arg(counter.fetchAndAddRelaxed(1));
}

// What libpq and the server said, turned into what a student or teacher can act on.
JournalError failure(const QSqlError& error) {
    const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString code = error.nativeErrorCode();
    if (said.contains(QLatin1String("password authentication failed")) ||
        said.contains(QLatin1String("no password supplied")) || code == QLatin1String("28P01"))
        return {JournalError::Refused,
                QStringLiteral("Сервер журнала не принял пароль. Проверьте строку для этого сервера в файле "
                               "~/.pgpass (или PGPASSFILE).\nСервер ответил: %1")
                    .arg(said.trimmed())};
    if (code == QLatin1String("42501") || said.contains(QLatin1String("permission denied")))
        return {JournalError::Refused,
                QStringLiteral(
                    "Сервер журнала не разрешает этому пользователю такое действие.\nСервер ответил: %1")
                    .arg(said.trimmed())};
    if (code.startsWith(QLatin1String("28")) || said.contains(QLatin1String("does not exist")))
        return {JournalError::Refused,
                QStringLiteral("Сервер журнала отказал во входе: %1").arg(said.trimmed())};
    if (said.contains(QLatin1String("could not connect")) ||
        said.contains(QLatin1String("Connection refused")) || said.contains(QLatin1String("No such file")) ||
        said.contains(QLatin1String("timeout")) ||
        said.contains(QLatin1String("server closed the connection")) ||
        said.contains(QLatin1String("translate host")) || code.startsWith(QLatin1String("08")) ||
        code.startsWith(QLatin1String("57P")))
        return {JournalError::Unreachable,
                QStringLiteral("Сервер журнала недоступен: %1").arg(said.trimmed())};
    return {JournalError::Other, QStringLiteral("Ошибка сервера журнала: %1").arg(said.trimmed())};
}

QSqlDatabase database(const QString& connection) {
    return QSqlDatabase::database(connection, false);
}

QSqlQuery prepared(const QString& connection, const QString& sql) {
    QSqlQuery query(database(connection));
    if (!query.prepare(sql))
        throw failure(query.lastError());
    return query;
}

void run(QSqlQuery& query) {
    if (!query.exec())
        throw failure(query.lastError());
}

// Runs a statement with its placeholders' values in order.
void runWith(QSqlQuery& query, const QVariantList& values) {
    for (const QVariant& value : values)
        query.addBindValue(value);
    run(query);
}

// Times travel as seconds since the epoch, so neither side's time zone can shift them.
qint64 seconds(const QDateTime& time) {
    return time.toSecsSinceEpoch();
}

QString arrayOf(const std::array<FinalAnswer, kFinalQuestions>& answers, bool rights) {
    QStringList items;
    for (const FinalAnswer& answer : answers)
        items << (rights ? QString::fromLatin1(answer.right ? "t" : "f") : QString::number(answer.chosen));
    return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The conditions the overview filters on, in SQL, with their values in order.
struct Where {
    QString sql;
    QVariantList values;
};

enum class Kind { FinalTests, Attempts };

Where whereOf(const Filter& filter, Kind kind) {
    Where where{QStringLiteral("TRUE"), {}};
    if (!filter.className.trimmed().isEmpty()) {
        if (kind == Kind::FinalTests) {
            where.sql += QStringLiteral(" AND lower(class) = lower(?)");
            where.values << filter.className.trimmed();
        } else {
            where.sql += QStringLiteral(" AND (lower(class) = lower(?) OR (class = '' AND lower(student) IN "
                                        "(SELECT lower(student) FROM tavrolin.final_test_results WHERE "
                                        "lower(class) = lower(?))))");
            where.values << filter.className.trimmed() << filter.className.trimmed();
        }
    }
    if (filter.from) {
        where.sql += QStringLiteral(" AND finished >= to_timestamp(?)");
        where.values << seconds(filter.from->startOfDay());
    }
    if (filter.to) {
        where.sql += QStringLiteral(" AND finished < to_timestamp(?)");
        where.values << seconds(filter.to->addDays(1).startOfDay());
    }
    return where;
}

// A SELECT whose one %1 is the filter's conditions, run with their values and read once forward.
QSqlQuery selected(const QString& connection, const QString& sql, const Where& where) {
    QSqlQuery query = prepared(connection, sql.arg(where.sql));
    query.setForwardOnly(true);
    runWith(query, where.values);
    return query;
}

} // namespace

QString serverTeacherMessage() {
    return QStringLiteral(
        "Журнал класса ведётся на сервере: учитель открывает его программой «Журнал класса» "
        "(tavrolin-journal) под своим именем на сервере; пароль учителя здесь не нужен.");
}

QString connectionStringProblem(const QString& connection) {
    static const QRegularExpression password(QStringLiteral("(^|\\s)password\\s*="));
    if (password.match(connection).hasMatch())
        return QStringLiteral("в строке подключения стоит пароль; пароль хранится только в файле ~/.pgpass "
                              "(или PGPASSFILE, или в файле служб PostgreSQL)");
    if (connection.trimmed().isEmpty())
        return QStringLiteral("строка подключения пуста");
    if (connection.contains(QLatin1Char(';')))
        return QStringLiteral("в строке подключения не может быть точки с запятой");
    return {};
}

PostgresJournal::PostgresJournal(const QString& connection) : connection_(nextConnectionName()) {
    open(connection, {}, {});
}

PostgresJournal::PostgresJournal(const QString& connection, const QString& user, const QString& password)
    : connection_(nextConnectionName()) {
    open(connection, user, password);
}

void PostgresJournal::open(const QString& connection, const QString& user, const QString& password) {
    if (const QString problem = connectionStringProblem(connection); !problem.isEmpty())
        throw JournalError(JournalError::Other, QStringLiteral("Журнал на сервере: %1.").arg(problem));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        if (!db.isValid()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            throw JournalError(
                JournalError::CannotOpen,
                QStringLiteral("Нет драйвера PostgreSQL для журнала (пакет libqt6sql6-psql)."));
        }
        // A server that does not answer costs the student a few seconds, not a frozen window.
        QString options = connection;
        if (!user.isEmpty()) {
            static const QRegularExpression userKey(QStringLiteral("(^|\\s)user\\s*=\\s*\\S*"));
            options.replace(userKey, QString());
            db.setUserName(user);
        }
        if (!password.isEmpty())
            db.setPassword(password);
        if (!connection.contains(QLatin1String("connect_timeout")))
            options += QStringLiteral(" connect_timeout=5");
        db.setConnectOptions(options);
        if (!db.open()) {
            const JournalError error = failure(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            throw error;
        }
    }
    try {
        QSqlQuery version(database(connection_));
        if (!version.exec(QStringLiteral("SELECT version FROM tavrolin.schema_version"))) {
            const QSqlError error = version.lastError();
            if (error.nativeErrorCode() == QLatin1String("42P01") ||
                error.nativeErrorCode() == QLatin1String("3F000"))
                throw JournalError(
                    JournalError::Other,
                    QStringLiteral("На сервере нет журнала курса: базу готовят файлом server.sql."));
            throw failure(error);
        }
        const int found = version.next() ? version.value(0).toInt() : 0;
        if (found != kServerSchemaVersion)
            throw JournalError(JournalError::Other,
                               QStringLiteral("Журнал на сервере другой версии (%1, а программе нужна %2): "
                                              "его нужно обновить файлом server.sql этой версии программы.")
                                   .arg(found)
                                   .arg(kServerSchemaVersion));
    } catch (...) {
        database(connection_).close();
        QSqlDatabase::removeDatabase(connection_);
        throw;
    }
}

PostgresJournal::~PostgresJournal() {
    database(connection_).close();
    QSqlDatabase::removeDatabase(connection_);
}

// "ON CONFLICT DO NOTHING" with no column named: naming (id) would need SELECT on it, which the
// student role must not have; the id is the tables' one unique key, so it means the same.
void PostgresJournal::add(const Attempt& a) {
    QSqlQuery insert = prepared(
        connection_,
        QStringLiteral(
            "INSERT INTO tavrolin.attempts (id, student, class, computer, finished, medium, anode, "
            "cathode, couple_right, reactions_right, coefficients_right, overall_right, product_right, "
            "mark) VALUES (CAST(? AS uuid), ?, ?, ?, to_timestamp(?), ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT DO NOTHING"));
    QVariantList values{
        a.id,           text(a.student), text(a.className), text(a.computer), seconds(a.finished),
        text(a.medium), text(a.anode),   text(a.cathode)};
    for (const bool right : a.rightFirstTime)
        values << right;
    values << a.mark;
    runWith(insert, values);
}

void PostgresJournal::add(const FinalTestResult& r) {
    QSqlQuery insert = prepared(
        connection_,
        QStringLiteral("INSERT INTO tavrolin.final_tests (id, student, class, computer, started, "
                       "finished, answers, right_answers, right_count, mark) VALUES (CAST(? AS uuid), "
                       "?, ?, ?, to_timestamp(?), to_timestamp(?), CAST(? AS smallint[]), "
                       "CAST(? AS boolean[]), ?, ?) ON CONFLICT DO NOTHING"));
    runWith(insert,
            {r.id, text(r.student), text(r.className), text(r.computer), seconds(r.started),
             seconds(r.finished), arrayOf(r.answers, false), arrayOf(r.answers, true), r.rightCount, r.mark});
}

std::vector<Attempt> PostgresJournal::attempts(const Filter& filter) const {
    const Where where = whereOf(filter, Kind::Attempts);
    QSqlQuery query = selected(
        connection_,
        QStringLiteral(
            "SELECT CAST(id AS text), student, class, computer, CAST(extract(epoch FROM finished) AS "
            "bigint), medium, anode, cathode, couple_right, reactions_right, coefficients_right, "
            "overall_right, product_right, mark FROM tavrolin.trainer_attempts WHERE %1 "
            "ORDER BY finished, id"),
        where);
    std::vector<Attempt> found;
    while (query.next()) {
        Attempt a;
        a.id = query.value(0).toString();
        a.student = query.value(1).toString();
        a.className = query.value(2).toString();
        a.computer = query.value(3).toString();
        a.finished = QDateTime::fromSecsSinceEpoch(query.value(4).toLongLong());
        a.medium = query.value(5).toString();
        a.anode = query.value(6).toString();
        a.cathode = query.value(7).toString();
        for (int step = 0; step < kJudgedSteps; ++step)
            a.rightFirstTime[static_cast<size_t>(step)] = query.value(8 + step).toBool();
        a.mark = query.value(8 + kJudgedSteps).toInt();
        if (matches(a, filter))
            found.push_back(a);
    }
    return found;
}

namespace {

// The columns of a final test, of the view or of the table named `as`.
QString finalTestColumns(const QString& as = QString()) {
    const QString p = as.isEmpty() ? QString() : as + QLatin1Char('.');
    return QStringLiteral("CAST(%1id AS text), %1student, %1class, %1computer, "
                          "CAST(extract(epoch FROM %1started) AS bigint), "
                          "CAST(extract(epoch FROM %1finished) AS bigint), array_to_string(%1answers, ','), "
                          "array_to_string(%1\"right\", ','), %1right_count, %1mark")
        .arg(p);
}
constexpr int kFinalTestColumnCount = 10;

// A row of finalTestColumns(), from column `first` on.
FinalTestResult finalTestFrom(const QSqlQuery& query, int first = 0) {
    const auto value = [&query, first](int column) { return query.value(first + column); };
    FinalTestResult r;
    r.id = value(0).toString();
    r.student = value(1).toString();
    r.className = value(2).toString();
    r.computer = value(3).toString();
    r.started = QDateTime::fromSecsSinceEpoch(value(4).toLongLong());
    r.finished = QDateTime::fromSecsSinceEpoch(value(5).toLongLong());
    const QStringList chosen = value(6).toString().split(QLatin1Char(','));
    const QStringList rights = value(7).toString().split(QLatin1Char(','));
    for (int q = 0; q < kFinalQuestions && q < chosen.size() && q < rights.size(); ++q)
        r.answers[static_cast<size_t>(q)] = {chosen[q].toInt(), rights[q] == QLatin1String("t")};
    r.rightCount = value(8).toInt();
    r.mark = value(9).toInt();
    return r;
}

} // namespace

std::vector<FinalTestResult> PostgresJournal::finalTestResults(const Filter& filter) const {
    const Where where = whereOf(filter, Kind::FinalTests);
    QSqlQuery query = selected(connection_,
                               QStringLiteral("SELECT %1 FROM tavrolin.final_test_results WHERE %2 "
                                              "ORDER BY finished, id")
                                   .arg(finalTestColumns(), QStringLiteral("%1")),
                               where);
    std::vector<FinalTestResult> found;
    while (query.next())
        if (FinalTestResult r = finalTestFrom(query); matches(r, filter))
            found.push_back(std::move(r));
    return found;
}

// The server does the summing: each student's first and latest test and the sums of their
// attempts, so the overview reads a row per student, not every record.
ClassOverview PostgresJournal::overview(const Filter& filter) const {
    const QString name = filter.nameContains.trimmed();
    const auto named = [&name](const QString& student) {
        return name.isEmpty() || student.contains(name, Qt::CaseInsensitive);
    };
    const Where tests = whereOf(filter, Kind::FinalTests);
    QSqlQuery taken = selected(
        connection_,
        QStringLiteral("SELECT %1, %2, g.taken FROM (SELECT (array_agg(id ORDER BY finished DESC, id))[1] "
                       "AS latest, (array_agg(id ORDER BY finished, id))[1] AS first, count(*) AS taken "
                       "FROM tavrolin.final_test_results WHERE %3 GROUP BY lower(class), lower(student)) g "
                       "JOIN tavrolin.final_test_results l ON l.id = g.latest "
                       "JOIN tavrolin.final_test_results f ON f.id = g.first")
            .arg(finalTestColumns(QStringLiteral("l")), finalTestColumns(QStringLiteral("f")),
                 QStringLiteral("%1")),
        tests);
    std::vector<TestsSummary> summaries;
    while (taken.next()) {
        TestsSummary summary{finalTestFrom(taken, kFinalTestColumnCount), finalTestFrom(taken),
                             taken.value(2 * kFinalTestColumnCount).toInt()};
        if (named(summary.latest.student))
            summaries.push_back(std::move(summary));
    }

    const Where attempts = whereOf(filter, Kind::Attempts);
    QString stepCounts;
    for (const char* column :
         {"couple_right", "reactions_right", "coefficients_right", "overall_right", "product_right"})
        stepCounts += QStringLiteral(", count(*) FILTER (WHERE %1)").arg(QLatin1String(column));
    QSqlQuery summed = selected(connection_,
                                QStringLiteral("SELECT min(student), min(class), count(*), max(mark)%1 FROM "
                                               "tavrolin.trainer_attempts WHERE %2 GROUP BY lower(class), "
                                               "lower(student)")
                                    .arg(stepCounts, QStringLiteral("%1")),
                                attempts);
    std::vector<AttemptSummary> attemptSummaries;
    while (summed.next()) {
        AttemptSummary summary;
        summary.student = summed.value(0).toString();
        summary.className = summed.value(1).toString();
        summary.attempts = summed.value(2).toInt();
        summary.bestMark = summed.value(3).toInt();
        for (int step = 0; step < kJudgedSteps; ++step)
            summary.stepsRight[static_cast<size_t>(step)] = summed.value(4 + step).toInt();
        if (named(summary.student))
            attemptSummaries.push_back(std::move(summary));
    }

    // The couples practised, by student so the name filter can apply, summed here.
    QSqlQuery practised =
        selected(connection_,
                 QStringLiteral("SELECT min(student), medium, anode, cathode, count(*)%1 FROM "
                                "tavrolin.trainer_attempts WHERE %2 GROUP BY "
                                "lower(student), medium, anode, cathode")
                     .arg(stepCounts, QStringLiteral("%1")),
                 attempts);
    std::map<std::tuple<QString, QString, QString>, CouplePractice> couples;
    while (practised.next()) {
        if (!named(practised.value(0).toString()))
            continue;
        CouplePractice& couple = couples[{practised.value(1).toString(), practised.value(2).toString(),
                                          practised.value(3).toString()}];
        couple.medium = practised.value(1).toString();
        couple.anode = practised.value(2).toString();
        couple.cathode = practised.value(3).toString();
        couple.attempts += practised.value(4).toInt();
        for (int step = 0; step < kJudgedSteps; ++step)
            couple.stepsRight[static_cast<size_t>(step)] += practised.value(5 + step).toInt();
    }
    std::vector<CouplePractice> coupleList;
    for (auto& [key, couple] : couples)
        coupleList.push_back(std::move(couple));
    return overviewOf(summaries, attemptSummaries, std::move(coupleList));
}

void PostgresJournal::setTeacherPasswordHash(const QString&) {
    throw JournalError(JournalError::Refused, serverTeacherMessage());
}

} // namespace journal
