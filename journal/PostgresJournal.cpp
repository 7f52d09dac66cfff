/*
 * Keeps the class journal in a PostgreSQL database reached through libpq. Opening checks the
 * connection string, connects and compares the schema version before the journal can be used;
 * after that, statements go through run(), which logs the server's own text and throws a
 * JournalError worded for the user. New records leave as one JSON batch and come back as a verdict
 * for each. Reading builds SQL conditions and their numbered values side by side, then parses rows
 * by column position, so a SELECT list and the function that reads it have to change together.
 */
#include "PostgresJournal.h"

#include "ClassList.h"
#include "ClassOverview.h"
#include "Fold.h"
#include "OutboxProblems.h"
#include "Pq.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <map>

namespace journal {

namespace {

// True if the message holds at least one of the phrases, whatever the case of its letters. A match
// anywhere in the text counts, so callers have to try a long phrase before a shorter one that it
// contains.
bool saidAny(const QString& said, std::initializer_list<const char*> phrases) {
    for (const char* phrase : phrases)
        if (said.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    return false;
}

// Shared by two roads to the same state: a connection turned away, known by the words of its
// message, and a statement that failed with SQLSTATE 53300.
const QString kBusy = QStringLiteral("Сервер журнала сейчас занят: к нему подключено столько, сколько он "
                                     "принимает. Попробуйте немного позже.");

// Why libpq could not connect, in words a student or teacher can act on. libpq's own text (in
// English, with its tabs and line breaks) goes to the program's error output for the
// administrator, never onto the screen.
JournalError connectionFailure(const QString& said, const QString& user, bool passwordTyped) {
    // The first match decides, so the order of these tests is part of the result. One text can
    // hold several of the phrases, because libpq may join the failures of more than one attempt,
    // with and without SSL or at several addresses. Definite answers from the server are tested
    // first, and plain network trouble is what remains.
    if (saidAny(said, {"password authentication failed"}))
        return {
            JournalError::Refused,
            passwordTyped
                ? QStringLiteral("Неверный пароль пользователя «%1» (или такого пользователя нет на сервере "
                                 "журнала).")
                      .arg(user)
                : QStringLiteral("Сервер журнала не принял пароль пользователя «%1», записанный для этого "
                                 "сервера в файле ~/.pgpass (или в файле, который называет PGPASSFILE).")
                      .arg(user)};
    if (saidAny(said, {"no password supplied"}))
        return {
            JournalError::Refused,
            passwordTyped
                ? QStringLiteral("Введите пароль.")
                : QStringLiteral("Для пользователя «%1» не найден пароль: его записывают для этого сервера в "
                                 "файл ~/.pgpass учётной записи (с правами 0600).")
                      .arg(user)};
    // Unlike the refusals around it this is Unreachable: nothing about the user or the connection
    // string has to change, and the same attempt can succeed once others disconnect.
    if (saidAny(said, {"too many connections", "too many clients", "connection slots are reserved",
                       "no more connections allowed"}))
        return {JournalError::Unreachable, kBusy};
    // Has to come before the pg_hba.conf test. The server's message about a missing entry can end
    // in "no encryption", so one text may match both, and the advice about sslmode would be lost
    // if the other were tried first.
    if (saidAny(said, {"no encryption"}))
        return {
            JournalError::Refused,
            QStringLiteral("Сервер журнала принимает только шифрованные подключения: в строке подключения "
                           "нужен sslmode=require (или verify-full).")};
    if (saidAny(said, {"no pg_hba.conf entry", "pg_hba.conf rejects"}))
        return {JournalError::Refused,
                QStringLiteral("Сервер журнала не пускает пользователя «%1» с этого компьютера: в файле "
                               "pg_hba.conf на сервере нет строки для этой базы, пользователя и адреса.")
                    .arg(user)};
    // PostgreSQL uses the same ending for a missing database and a missing role, so the word
    // "database" in the message tells the two apart.
    if (saidAny(said, {"does not exist"}))
        return {JournalError::Refused,
                said.contains(QLatin1String("database"))
                    ? QStringLiteral("На сервере журнала нет базы данных, названной в строке подключения "
                                     "(dbname).")
                    : QStringLiteral("На сервере журнала нет пользователя «%1».").arg(user)};
    // Tested before the next branch, whose bare "SSL" also matches this message and would put the
    // blame on the certificate.
    if (saidAny(said, {"does not support SSL"}))
        return {JournalError::Refused,
                QStringLiteral("Сервер журнала не принимает шифрованных подключений, а строка подключения их "
                               "требует (sslmode): на сервере нужно включить ssl.")};
    if (saidAny(said, {"certificate", "SSL"}))
        return {JournalError::Refused,
                QStringLiteral("Подлинность сервера журнала не подтвердилась: его сертификат не тот, что "
                               "ожидает строка подключения (sslmode, sslrootcert).")};
    // The reason that stays when none of the phrases below is found, so that an unfamiliar message
    // still ends in a readable sentence and is still reported as Unreachable.
    QString why = QStringLiteral("нет связи с ним");
    if (saidAny(said, {"timeout expired"}))
        why = QStringLiteral("он не ответил вовремя");
    else if (saidAny(said, {"Connection refused"}))
        why = QStringLiteral("он не принимает подключений (сервер остановлен или порт закрыт)");
    else if (saidAny(said, {"translate host name", "Name or service not known"}))
        why = QStringLiteral("имя сервера не найдено");
    else if (saidAny(said, {"No such file or directory"}))
        why = QStringLiteral("сервер не запущен");
    else if (saidAny(said, {"unreachable", "No route to host"}))
        why = QStringLiteral("нет сети до сервера");
    else if (saidAny(said, {"starting up", "shutting down", "in recovery"}))
        why = QStringLiteral("сервер запускается или останавливается");
    return {JournalError::Unreachable, QStringLiteral("Сервер журнала недоступен: %1.").arg(why)};
}

// Why a statement failed, by its SQLSTATE.
JournalError statementFailure(const pq::Failure& failure, const QString& user) {
    // Exact codes are compared first and whole classes, by their leading characters, where no
    // single code is enough. TV001 and TV002 are the journal's own codes; the others are
    // PostgreSQL's.
    const QString& code = failure.sqlState;
    if (code == QLatin1String("TV001"))
        return {JournalError::Refused,
                QStringLiteral("Журнал уже принял от пользователя «%1» столько записей, сколько принимает за "
                               "час; остальные будут отправлены позже.")
                    .arg(user)};
    if (code == QLatin1String("TV002"))
        return {
            JournalError::Refused,
            QStringLiteral("Пользователь «%1» не заведён в журнале как пользователь класса: его добавляет "
                           "администратор (tavrolin-journal-admin add-class).")
                .arg(user)};
    if (code == QLatin1String("42501"))
        return {JournalError::Refused,
                QStringLiteral("Сервер журнала не разрешает пользователю «%1» такое действие.").arg(user)};
    // Class 28 is invalid authorization. The code alone does not say what was wrong, so the
    // message text goes through the same phrases as a failed connection.
    if (code.startsWith(QLatin1String("28")))
        return connectionFailure(failure.said, user, false);
    if (code == QLatin1String("53300"))
        return {JournalError::Unreachable, kBusy};
    // The journal's own tables, columns or functions missing: the journal was set up by an earlier
    // tool than its number says, and setting it up again brings what is missing.
    if (code == QLatin1String("42P01") || code == QLatin1String("42703") || code == QLatin1String("42883"))
        return {JournalError::Other,
                QStringLiteral("Журнал на сервере старше этой программы: администратор обновляет его "
                               "командой tavrolin-journal-admin setup.")};
    // 57014 is a cancelled query, which is also how a statement ends when it runs into
    // statement_timeout. The 57P prefix below does not cover it, hence a test of its own.
    if (code == QLatin1String("57014"))
        return {JournalError::Unreachable,
                QStringLiteral("Сервер журнала не успел ответить: он перегружен.")};
    // A failure that libpq reports by itself carries no SQLSTATE, so an empty code counts as a
    // lost connection. Class 08 is connection exceptions, and 57P covers a server that is shutting
    // down, has crashed or is not yet accepting connections. Testing for the empty code here also
    // keeps it out of the last message, which quotes the code.
    if (failure.connectionLost || code.startsWith(QLatin1String("08")) ||
        code.startsWith(QLatin1String("57P")) || code.isEmpty())
        return {JournalError::Unreachable, QStringLiteral("Связь с сервером журнала прервалась.")};
    return {JournalError::Other,
            QStringLiteral("Сервер журнала не смог выполнить запрос (код ошибки %1).").arg(code)};
}

void tellAdministrator(const pq::Failure& failure) {
    // The server's text is passed as an argument and not as the format, so a percent sign in it is
    // printed as it stands. The SQLSTATE label is left out when there is no code.
    qWarning("journal server: %s%s%s", qPrintable(failure.said),
             failure.sqlState.isEmpty() ? "" : " SQLSTATE ", qPrintable(failure.sqlState));
}

// Times travel as seconds since the epoch, so neither side's time zone can shift them.
QJsonValue seconds(const QDateTime& time) {
    // An invalid time becomes JSON null and not 0, which would read as the start of 1970.
    // Fractions of a second are dropped, and a double holds whole seconds exactly up to 2^53, so
    // nothing more is lost on the way.
    return time.isValid() ? QJsonValue(double(time.toSecsSinceEpoch())) : QJsonValue();
}

// The moment at this computer's offset from UTC. Asking the system for the offset of every moment
// read is most of the cost of reading a school's records, so the offset of each quarter of an
// hour (zones change theirs on a quarter hour) is asked once.
QDateTime fromSeconds(const pq::Result& result, int row, int column) {
    const qint64 seconds = result.bigInteger(row, column);
    // One map for each thread, so readers on different threads need no lock; the price is that
    // each thread asks for the offsets anew.
    thread_local std::map<qint64, int> offsets;
    // Rounds down for moments before 1970 as well, where C++ division alone would round towards
    // zero. For -1 this gives (-1 - 899) / 900 = -1, the quarter from -900 to -1; plain division
    // would give 0 and put the moment in the quarter after it.
    const qint64 quarter = seconds >= 0 ? seconds / 900 : (seconds - 899) / 900;
    auto found = offsets.find(quarter);
    if (found == offsets.end()) {
        // A limit on memory only: offsets thrown away are asked for again when needed. 100,000
        // quarters cover about 1,041 days of distinct quarter hours. Clearing has to come before
        // the emplace below, which sets the iterator afresh.
        if (offsets.size() > 100'000)
            offsets.clear();
        found = offsets.emplace(quarter, QDateTime::fromSecsSinceEpoch(quarter * 900).offsetFromUtc()).first;
    }
    // The result carries a fixed offset and not a time zone, so working out its date or hour later
    // does not ask the system for the offset again.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, found->second);
}

// Sends which options were chosen but not which of them were right. The count and mark are this
// computer's; when records are read back, right_count and mark are the server's, and
// shown_right_count and shown_mark are what the screen showed.
QJsonObject jsonOf(const FinalTestResult& r) {
    QJsonArray answers;
    for (const FinalAnswer& answer : r.answers)
        answers.append(answer.chosen);
    return {{"kind", "final_test"},
            {"id", r.id},
            {"student", r.student},
            {"class", r.className},
            {"computer", r.computer},
            {"started", seconds(r.started)},
            {"finished", seconds(r.finished)},
            {"answers", answers},
            {"right_count", r.rightCount},
            {"mark", r.mark}};
}

// The steps travel as a bare array, so their order is their meaning. attemptFrom() fills the same
// array from the columns for couple, reactions, coefficients, overall and product, in that order.
QJsonObject jsonOf(const Attempt& a) {
    QJsonArray steps;
    for (const bool right : a.rightFirstTime)
        steps.append(right);
    return {{"kind", "attempt"},      {"id", a.id},
            {"student", a.student},   {"class", a.className},
            {"computer", a.computer}, {"finished", seconds(a.finished)},
            {"medium", a.medium},     {"anode", a.anode},
            {"cathode", a.cathode},   {"steps", steps},
            {"mark", a.mark}};
}

// A text the server cannot hold at all (PostgreSQL keeps no U+0000).
bool holdsNul(const Record& record) {
    // Looks at the four texts that both kinds of record have. A U+0000 in the JSON makes the cast
    // to jsonb fail for the whole statement, so addBatch() sets such a record apart and the rest
    // of the batch can still go.
    return std::visit(
        [](const auto& r) {
            for (const QString* text : {&r.id, &r.student, &r.className, &r.computer})
                if (text->contains(QChar(0)))
                    return true;
            return false;
        },
        record);
}

// The conditions the reading queries filter on, in SQL over the alias `r`, with their values
// numbered from `first`. Names and classes are folded here, by the same table as the server's
// fold() that filled the folded columns.
struct Where {
    // Starts as TRUE so that each condition can be appended with its own leading AND, and a filter
    // that asks for nothing still gives a valid WHERE.
    QString sql = QStringLiteral("TRUE");
    std::vector<pq::Value> values = {};

    // Stores a value and returns the placeholder for it. The size is read after the push, so the
    // first value is $1, the second $2. Numbers follow the order of the calls and not the place in
    // the SQL, and one placeholder may be used several times. The text and the values have to go
    // to the server together.
    QString next(const pq::Value& value) {
        values.push_back(value);
        return QStringLiteral("$%1").arg(values.size());
    }
};

void addDaysAndName(Where& where, const Filter& filter, const QString& alias = QStringLiteral("r")) {
    // Days are those of this computer's time zone: the first one counts from its start, converted
    // to seconds, so the server's own zone plays no part.
    if (filter.from)
        where.sql +=
            QStringLiteral(" AND %1.finished >= to_timestamp(%2)")
                .arg(alias, where.next(QString::number(filter.from->startOfDay().toSecsSinceEpoch())));
    // The last day counts in full, since the bound is the start of the next day and is itself
    // excluded. With the 10th as the last day, a record finished at 23:59 on the 10th passes and
    // one at 00:00 on the 11th does not. Adding a day to the date, not 86,400 seconds to the
    // moment, keeps this true when the clocks change.
    if (filter.to)
        where.sql +=
            QStringLiteral(" AND %1.finished < to_timestamp(%2)")
                .arg(alias,
                     where.next(QString::number(filter.to->addDays(1).startOfDay().toSecsSinceEpoch())));
    // A name that folds to nothing adds no condition, so a blank search field lets all names
    // through.
    if (const QString name = folded(filter.nameContains); !name.isEmpty()) {
        QString pattern = name;
        // Makes typed wildcards match only themselves. The backslash has to be doubled first; done
        // last, it would also double those just put before % and _. So 5%_a becomes 5\%\_a, and
        // the % added at both ends below are the only wildcards left.
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        where.sql += QStringLiteral(" AND %1.student_folded LIKE %2")
                         .arg(alias, where.next(QLatin1Char('%') + pattern + QLatin1Char('%')));
    }
    // An empty list means no condition on students, which also avoids an empty IN (), an error in
    // SQL. Each name gets a placeholder of its own: after two day bounds, three names become $3,
    // $4 and $5.
    if (!filter.students.isEmpty()) {
        QStringList names;
        for (const QString& student : filter.students)
            names << where.next(folded(student));
        where.sql +=
            QStringLiteral(" AND %1.student_folded IN (%2)").arg(alias, names.join(QStringLiteral(", ")));
    }
}

Where testsWhere(const Filter& filter, const QString& alias = QStringLiteral("r")) {
    // The class is compared with the one written on the row itself. attemptsFrom() goes further
    // and adds attempts without a class, so the two must not be exchanged for each other.
    Where where;
    if (const QString className = folded(filter.className); !className.isEmpty())
        where.sql += QStringLiteral(" AND %1.class_folded = %2").arg(alias, where.next(className));
    addDaysAndName(where, filter, alias);
    return where;
}

// Whether the student's screen showed another count or mark than the server worked out, for the
// record named `alias` (as the server's rows of students count them).
QString testScreenDiffers(const QString& alias) {
    // The parentheses hold the OR together when this text is placed next to other conditions. The
    // alias replaces each %1, so one argument fills all four places.
    return QStringLiteral("(%1.shown_right_count <> %1.right_count OR %1.shown_mark <> %1.mark)").arg(alias);
}

QString attemptScreenDiffers(const QString& alias) {
    return QStringLiteral("%1.shown_mark <> %1.mark").arg(alias);
}

// ", count(*) FILTER (WHERE r.couple_right), ...": the attempts right at the first try at each step.
QString stepCountsOf(const QString& alias) {
    // Starts with a comma because it is appended straight after another column. The order of the
    // names is the order of the steps in AttemptSummary and CouplePractice, which overview() fills
    // by position, so reordering here would swap the steps without any error.
    QString counts;
    for (const char* column :
         {"couple_right", "reactions_right", "coefficients_right", "overall_right", "product_right"})
        counts += QStringLiteral(", count(*) FILTER (WHERE %1.%2)").arg(alias, QLatin1String(column));
    return counts;
}

// The names that belong to the class whose folded name is the parameter `wanted`, at each school
// (school, student_folded): of its tests, of its list (either way round) and attached to its list.
QString classMembers(const QString& wanted) {
    // UNION, not UNION ALL, so that a name found in several of the three sources comes out once
    // for a school. attemptsFrom() joins attempts to these rows, and a repeated name there would
    // return the same attempt twice. A row of students counts only if it has tests; attempts alone
    // do not make someone a member.
    return QStringLiteral(
               "SELECT t.school, t.student_folded FROM tavrolin.students t WHERE t.class_folded = %1 "
               "AND t.tests > 0 UNION SELECT l.school, k FROM tavrolin.class_lists l, unnest(l.keys) k "
               "WHERE l.class_folded = %1 UNION SELECT n.school, n.typed_folded FROM "
               "tavrolin.name_aliases n WHERE n.class_folded = %1")
        .arg(wanted);
}

// The attempts a filter lets through, as a FROM item named `r` (and the conditions on it in
// `where`): with a class, those of the class and those without one whose student took the final
// test in that class at the same school, each found through an index.
QString attemptsFrom(const Filter& filter, Where& where) {
    const QString className = folded(filter.className);
    // The values for days and names are numbered before the class although the class stands
    // earlier in the finished SQL. With both day bounds set and no names, they are $1 and $2 and
    // the class is $3. This works because placeholders are tied to the order of the calls to
    // next().
    addDaysAndName(where, filter);
    if (className.isEmpty())
        return QStringLiteral("tavrolin.attempts r");
    const QString wanted = where.next(className);
    // The first half takes attempts that carry the wanted class, which is not empty here, and the
    // second only attempts without a class. No attempt can be in both, so UNION ALL can skip
    // looking for duplicates.
    return QStringLiteral("(SELECT a.* FROM tavrolin.attempts a WHERE a.class_folded = %1 UNION ALL "
                          "SELECT a.* FROM (%2) n JOIN tavrolin.attempts a ON a.school = n.school AND "
                          "a.class_folded = '' AND a.student_folded = n.student_folded) r")
        .arg(wanted, classMembers(wanted));
}

const QString kFinalTestColumns = QStringLiteral(
    "CAST(r.id AS text), s.name, r.student, r.class, r.computer, floor(extract(epoch FROM "
    "r.started))::bigint, "
    "floor(extract(epoch FROM r.finished))::bigint, r.answers, r.right_answers, r.right_count, r.mark, "
    "r.shown_right_count, r.shown_mark, coalesce(r.doubt, ''), floor(extract(epoch FROM "
    "r.received))::bigint");

// The columns above are numbered 0 to 14, so in a row that holds two tests the second begins at
// 15.
constexpr int kFinalTestColumnCount = 15;

// The same columns of the final test named `as` instead of `r`.
QString finalTestColumns(const QString& as) {
    // A plain replacement of text: r.mark becomes f.mark, while s.name stays because both tests
    // share the one joined school. Nothing else in the list may contain "r.", or it would be
    // changed too.
    return QString(kFinalTestColumns).replace(QStringLiteral("r."), as + QLatin1Char('.'));
}

// A record to fill in, made without the id and computer a new record gets: a school's records are
// read by the thousand.
template <typename Record> Record blank() {
    // One prototype for each record type, made on first use; later calls copy it.
    static const Record none = [] {
        Record r;
        r.id.clear();
        r.computer.clear();
        return r;
    }();
    return none;
}

// A row of kFinalTestColumns, from column `first` on.
FinalTestResult finalTestAt(const pq::Result& rows, int row, int first) {
    FinalTestResult r = blank<FinalTestResult>();
    r.id = rows.text(row, first + 0);
    r.school = rows.text(row, first + 1);
    r.student = rows.text(row, first + 2);
    r.className = rows.text(row, first + 3);
    r.computer = rows.text(row, first + 4);
    r.started = fromSeconds(rows, row, first + 5);
    r.finished = fromSeconds(rows, row, first + 6);
    const std::vector<int> chosen = rows.integers(row, first + 7);
    const std::vector<bool> right = rows.booleans(row, first + 8);
    // Stops at the shortest of the three: the places in the record, the chosen options and the
    // flags. A row with fewer answers leaves the remaining places as they were in the blank
    // record, and surplus ones are ignored instead of being written past the end.
    for (std::size_t q = 0; q < r.answers.size() && q < chosen.size() && q < right.size(); ++q)
        r.answers[q] = {chosen[q], right[q]};
    r.rightCount = rows.integer(row, first + 9);
    r.mark = rows.integer(row, first + 10);
    // The screen's figures are kept only if they differ from the server's. For 8 right and mark 4
    // on both sides screenDiffers stays unset; if the screen showed 9 and 4, that pair is stored,
    // since one differing number is enough.
    const FinalTestResult::Shown shown{rows.integer(row, first + 11), rows.integer(row, first + 12)};
    if (shown != FinalTestResult::Shown{r.rightCount, r.mark})
        r.screenDiffers = shown;
    r.doubt = rows.text(row, first + 13);
    r.received = fromSeconds(rows, row, first + 14);
    return r;
}

FinalTestResult finalTestFrom(const pq::Result& rows, int row) {
    return finalTestAt(rows, row, 0);
}

// A row of the latest test's columns, the first's, how many were taken and how many of them the
// screen showed otherwise.
TestsSummary testsSummaryFrom(const pq::Result& rows, int row) {
    // The row holds the latest test in columns 0 to 14, the first in 15 to 29, the number taken in
    // 30 and the number that differed in 31. The first test goes into the summary before the
    // latest, the reverse of their order in the row.
    return TestsSummary{finalTestAt(rows, row, kFinalTestColumnCount), finalTestAt(rows, row, 0),
                        rows.integer(row, 2 * kFinalTestColumnCount),
                        rows.integer(row, 2 * kFinalTestColumnCount + 1)};
}

// A row of a student's tests that the server keeps but does not count: school, name, class, how many.
NotCountedTests notCountedFrom(const pq::Result& rows, int row) {
    return {rows.text(row, 0), rows.text(row, 1), rows.text(row, 2), rows.integer(row, 3)};
}

// Each row as `parse` reads it.
template <typename Parse> auto each(const pq::Result& rows, Parse parse) {
    // The call inside decltype is not evaluated; it only names the type. An empty result therefore
    // gives an empty vector without parse being called for a row that is not there.
    std::vector<decltype(parse(rows, 0))> found;
    for (int row = 0; row < rows.rows(); ++row)
        found.push_back(parse(rows, row));
    return found;
}

// A row of the attempts' columns in the order attempts() reads them.
Attempt attemptFrom(const pq::Result& rows, int row) {
    Attempt a = blank<Attempt>();
    a.id = rows.text(row, 0);
    a.school = rows.text(row, 1);
    a.student = rows.text(row, 2);
    a.className = rows.text(row, 3);
    a.computer = rows.text(row, 4);
    a.finished = fromSeconds(rows, row, 5);
    a.medium = rows.text(row, 6);
    a.anode = rows.text(row, 7);
    a.cathode = rows.text(row, 8);
    // The steps start at column 9 and the two marks follow them. With the five step columns that
    // attempts() selects, those are columns 9 to 13, with the server's mark in 14 and the screen's
    // in 15.
    for (int step = 0; step < kJudgedSteps; ++step)
        a.rightFirstTime[static_cast<std::size_t>(step)] = rows.boolean(row, 9 + step);
    a.mark = rows.integer(row, 9 + kJudgedSteps);
    if (const int shown = rows.integer(row, 10 + kJudgedSteps); shown != a.mark)
        a.screenMarkDiffers = shown;
    return a;
}

} // namespace

QString serverTeacherMessage() {
    return QStringLiteral(
        "Журнал класса ведётся на сервере: учитель открывает его программой «Журнал класса» "
        "(tavrolin-journal) под своим именем на сервере; пароль учителя здесь не нужен.");
}

// Returns an empty text if nothing was found, otherwise the end of a sentence: open() puts its own
// beginning before it and a full stop after, so new texts here should start in lower case and
// carry no full stop.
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

// Without a user given here, libpq takes the user and password from the connection string, its
// environment variables and the password file.
PostgresJournal::PostgresJournal(const QString& connection) {
    open(connection, {}, {});
}

PostgresJournal::PostgresJournal(const QString& connection, const QString& user, const QString& password) {
    open(connection, user, password);
}

PostgresJournal::~PostgresJournal() = default;

void PostgresJournal::open(const QString& connection, const QString& user, const QString& password) {
    // Runs before a connection is attempted, so a string refused here does not reach libpq. Each
    // later step in open() also throws on failure, and since the constructors call it, a journal
    // object exists only after all the steps have passed.
    if (const QString problem = connectionStringProblem(connection); !problem.isEmpty())
        throw JournalError(JournalError::Other, QStringLiteral("Журнал на сервере: %1.").arg(problem));
    // A user name being given is what counts as typed, even if the password is empty. The flag
    // decides whether a password is handed to libpq and whether a failure speaks of the typed
    // password or of ~/.pgpass.
    passwordTyped_ = !user.isEmpty();
    // The connection string's own connect_timeout, if it has one, comes later and wins.
    std::vector<std::pair<const char*, QString>> options{
        {"connect_timeout", QString::number(kConnectTimeoutSeconds)},
        {"fallback_application_name", QStringLiteral("tavrolin")},
        {"dbname", connection},
    };
    // Placed after dbname, so by the rule above a typed user and password win over those that the
    // connection string names.
    if (!user.isEmpty())
        options.push_back({"user", user});
    if (passwordTyped_)
        options.push_back({"password", password});
    try {
        connection_ = std::make_unique<pq::Connection>(options);
    } catch (const pq::Failure& failure) {
        tellAdministrator(failure);
        static const QRegularExpression userKey(QStringLiteral("(?:^|\\s)user\\s*=\\s*(\\S+)"));
        // Needed for the message only. Without a typed user, the name after user= in the
        // connection string is used, so "host=db user=class7" gives class7; if there is none
        // either, the USER variable stands in.
        const QString named = user.isEmpty() ? userKey.match(connection).captured(1) : user;
        throw connectionFailure(failure.said, named.isEmpty() ? qEnvironmentVariable("USER") : named,
                                passwordTyped_);
    }
    int found = 0;
    try {
        // Asks the connection directly and not through run(), because a failure here may only mean
        // an older journal and should not yet be logged or turned into an error.
        found = connection_->run(QStringLiteral("SELECT tavrolin.journal_version()")).integer(0, 0);
    } catch (const pq::Failure& failure) {
        // A journal of version 1 has no such function; its table says which it is.
        try {
            // Only a missing function (42883) leads on to the table. Any other failure is thrown
            // again inside the inner try, so the catch below logs and words it in the same way as
            // a failure of the second query.
            if (failure.sqlState != QLatin1String("42883"))
                throw failure;
            found =
                connection_->run(QStringLiteral("SELECT version FROM tavrolin.schema_version")).integer(0, 0);
        } catch (const pq::Failure& second) {
            tellAdministrator(second);
            // A missing schema, table or function after both questions means that there is no
            // journal in this database at all. That calls for setting one up, whereas
            // statementFailure() would speak of one that is out of date.
            if (second.sqlState == QLatin1String("3F000") || second.sqlState == QLatin1String("42P01") ||
                second.sqlState == QLatin1String("42883"))
                throw JournalError(JournalError::Other,
                                   QStringLiteral("На сервере нет журнала курса: его заводит администратор "
                                                  "командой tavrolin-journal-admin setup."));
            throw statementFailure(second, connection_->user());
        }
    }
    // The version has to match exactly. An older journal and a newer one are both turned away,
    // with different advice: the first is for the administrator to update, the second asks for a
    // newer program.
    if (found < kServerSchemaVersion)
        throw JournalError(
            JournalError::Other,
            QStringLiteral("Журнал на сервере старой версии (%1, а программе нужна %2): администратор "
                           "обновляет его командой tavrolin-journal-admin setup.")
                .arg(found)
                .arg(kServerSchemaVersion));
    if (found > kServerSchemaVersion)
        throw JournalError(
            JournalError::Other,
            QStringLiteral("Журнал на сервере новее этой программы (версия %1, а программа знает %2): "
                           "её нужно обновить.")
                .arg(found)
                .arg(kServerSchemaVersion));
}

std::vector<Delivered> PostgresJournal::addBatch(const std::vector<Record>& records) {
    // Holds an entry for each record in the order given, including those that are not sent; an
    // empty refusal means the record was taken. sentAt leads from a place in the JSON back to the
    // record. If the second of three records holds U+0000, sentAt is {0, 2} and the server's
    // second verdict goes to delivered[2].
    std::vector<Delivered> delivered(records.size());
    QJsonArray sent;
    std::vector<std::size_t> sentAt;
    for (std::size_t i = 0; i < records.size(); ++i) {
        delivered[i].id = idOf(records[i]);
        if (holdsNul(records[i])) {
            delivered[i].refusal = QStringLiteral("в записи есть знак, который сервер не хранит (U+0000)");
            continue;
        }
        sent.append(std::visit([](const auto& r) { return jsonOf(r); }, records[i]));
        sentAt.push_back(i);
    }
    // Counts what would be sent, not what was given, so records already refused here do not use up
    // the limit. A batch that is too large is refused before anything reaches the server.
    if (sentAt.size() > kLargestBatch)
        throw JournalError(
            JournalError::Other,
            QStringLiteral("За один раз сервер журнала принимает не больше %1 записей.").arg(kLargestBatch));
    // An empty batch, or one whose records were all refused above, is answered without asking the
    // server.
    if (sentAt.empty())
        return delivered;
    // The batch is a single statement, so an error inside it leaves none of its records stored.
    // When run() throws, the caller gets no verdicts at all, including those for the records set
    // apart above.
    const pq::Result verdicts = run(QStringLiteral("SELECT id, refusal FROM tavrolin.add_records($1::jsonb)"),
                                    {QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact))});
    // Verdicts are matched to records by position, not by the id that comes back, so add_records
    // has to answer in the order sent. With a row missing or one too many, refusals would land on
    // the wrong records.
    if (verdicts.rows() != static_cast<int>(sentAt.size()))
        throw JournalError(JournalError::Other,
                           QStringLiteral("Сервер журнала ответил не на каждую запись."));
    for (int row = 0; row < verdicts.rows(); ++row)
        delivered[sentAt[static_cast<std::size_t>(row)]].refusal = verdicts.text(row, 1);
    return delivered;
}

// A batch of one: addBatch() returns an entry for each record, so front() exists. The refusal that
// it hands back as data becomes an exception here, for callers that deliver a single record.
void PostgresJournal::add(const Attempt& attempt) {
    if (const Delivered d = addBatch({attempt}).front(); !d.refusal.isEmpty())
        throw JournalError(JournalError::Other,
                           QStringLiteral("Сервер журнала не принял запись: %1.").arg(d.refusal));
}

void PostgresJournal::add(const FinalTestResult& result) {
    if (const Delivered d = addBatch({result}).front(); !d.refusal.isEmpty())
        throw JournalError(JournalError::Other,
                           QStringLiteral("Сервер журнала не принял запись: %1.").arg(d.refusal));
}

void PostgresJournal::report(const ComputerReport& report) {
    // The courier's words are reduced to one of the known codes before they leave, so free text
    // about the outbox is not sent. The counts go as text for the server to convert, and the
    // returned row is not looked at.
    run(QStringLiteral("SELECT tavrolin.report_computer($1, $2, $3, $4, $5)"),
        {report.computer, report.account, QString::number(report.waiting), QString::number(report.setAside),
         outboxProblemCode(report.outboxProblem)});
}

namespace {

// The ids as a PostgreSQL array of UUIDs; what is not a UUID is no record's id and is left out.
QString uuidArray(const QStringList& ids) {
    QStringList valid;
    for (const QString& id : ids)
        if (const QUuid uuid = QUuid::fromString(id); !uuid.isNull())
            valid << uuid.toString(QUuid::WithoutBraces);
    // Without a valid id this gives {}, an empty array that ANY matches with nothing, so the
    // deletions built on it remove no rows. A UUID holds no comma, quote or brace once its own
    // braces are dropped, so the elements need no quoting, unlike those of textArray().
    return QLatin1Char('{') + valid.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

void PostgresJournal::removeRecords(const QStringList& ids) {
    // The ids do not say whether they belong to tests or attempts, so both tables are searched.
    // Being one statement, both deletions take effect or neither does. PostgreSQL carries out a
    // DELETE inside WITH to its end; the count in the outer SELECT is not read here.
    run(QStringLiteral(
            "WITH tests AS (DELETE FROM tavrolin.final_tests WHERE id = ANY($1::uuid[]) RETURNING 1), "
            "attempts AS (DELETE FROM tavrolin.attempts WHERE id = ANY($1::uuid[]) RETURNING 1) "
            "SELECT (SELECT count(*) FROM tests) + (SELECT count(*) FROM attempts)"),
        {uuidArray(ids)});
}

int PostgresJournal::removeBurst(const QString& login, const QString& computer, const QDateTime& from,
                                 const QDateTime& to) {
    // One condition for both tables, put into the statement twice and reusing the same four
    // placeholders. BETWEEN includes both ends, so a record received exactly at from or to goes as
    // well.
    const QString sent =
        QStringLiteral("login = $1 AND computer = $2 AND received BETWEEN to_timestamp($3) AND "
                       "to_timestamp($4)");
    // Returns how many tests and attempts were removed together. The moments are written in
    // seconds with three decimals, so 1500 ms becomes 1.500. With its default format
    // QString::number keeps six significant digits, which would shift a present-day moment by far
    // more than a burst lasts.
    return run(QStringLiteral("WITH tests AS (DELETE FROM tavrolin.final_tests WHERE %1 RETURNING 1), "
                              "attempts AS (DELETE FROM tavrolin.attempts WHERE %1 RETURNING 1) "
                              "SELECT (SELECT count(*) FROM tests) + (SELECT count(*) FROM attempts)")
                   .arg(sent),
               {login, computer, QString::number(from.toMSecsSinceEpoch() / 1000.0, 'f', 3),
                QString::number(to.toMSecsSinceEpoch() / 1000.0, 'f', 3)})
        .integer(0, 0);
}

void PostgresJournal::removeComputer(const QString& login, const QString& computer) {
    run(QStringLiteral("DELETE FROM tavrolin.computers WHERE login = $1 AND computer = $2"),
        {login, computer});
}

std::vector<SetAsideRecord> PostgresJournal::setAside() const {
    // The refused record is stored as JSON, where ->> gives NULL for a key that is absent;
    // coalesce turns that into an empty text. Newest first, with the id deciding between records
    // set aside at the same moment, so the order stays the same from one reading to the next.
    const pq::Result rows = run(QStringLiteral(
        "SELECT CAST(id AS text), kind, reason, floor(extract(epoch FROM set_aside))::bigint, "
        "coalesce(record->>'student', ''), coalesce(record->>'class', ''), coalesce(record->>'computer', '') "
        "FROM tavrolin.set_aside ORDER BY set_aside DESC, id"));
    std::vector<SetAsideRecord> found;
    for (int row = 0; row < rows.rows(); ++row)
        found.push_back({rows.text(row, 0), rows.text(row, 1), rows.text(row, 2), fromSeconds(rows, row, 3),
                         rows.text(row, 4), rows.text(row, 5), rows.text(row, 6)});
    return found;
}

void PostgresJournal::removeSetAside(const QStringList& ids) {
    run(QStringLiteral("DELETE FROM tavrolin.set_aside WHERE id = ANY($1::uuid[])"), {uuidArray(ids)});
}

std::vector<ComputerStatus> PostgresJournal::computers() const {
    const pq::Result rows = run(QStringLiteral(
        "SELECT s.name, c.computer, c.account, c.login, floor(extract(epoch FROM "
        "c.last_contact))::bigint, "
        "c.waiting, c.set_aside, c.outbox_problem FROM tavrolin.computers c JOIN tavrolin.schools s ON "
        "s.id = c.school ORDER BY s.name, c.computer, c.account"));
    std::vector<ComputerStatus> found;
    // The braces fill ComputerStatus in the order of its fields, so that order, this list and the
    // SELECT have to be kept in step. Swapping two texts would still compile.
    for (int row = 0; row < rows.rows(); ++row)
        found.push_back({rows.text(row, 0), rows.text(row, 1), rows.text(row, 2), rows.text(row, 3),
                         fromSeconds(rows, row, 4), rows.integer(row, 5), rows.integer(row, 6),
                         rows.text(row, 7)});
    return found;
}

std::vector<Attempt> PostgresJournal::attempts(const Filter& filter) const {
    Where where;
    // Has to run before where.sql and where.values are read below, because writing the FROM text
    // also fills in the conditions and their values.
    const QString from = attemptsFrom(filter, where);
    const pq::Result rows =
        run(QStringLiteral(
                "SELECT CAST(r.id AS text), s.name, r.student, r.class, r.computer, "
                "floor(extract(epoch FROM r.finished))::bigint, r.medium, r.anode, r.cathode, "
                "r.couple_right, r.reactions_right, r.coefficients_right, r.overall_right, "
                "r.product_right, r.mark, r.shown_mark FROM %1 JOIN tavrolin.schools s ON s.id = r.school "
                "WHERE %2 ORDER BY r.finished, r.id")
                .arg(from, where.sql),
            where.values);
    return each(rows, attemptFrom);
}

std::vector<FinalTestResult> PostgresJournal::finalTestResults(const Filter& filter) const {
    // Tests that the server holds in doubt are returned too, with the reason in doubt. overview()
    // is where they are separated from those that count.
    const Where where = testsWhere(filter);
    const pq::Result rows =
        run(QStringLiteral("SELECT %1 FROM tavrolin.final_tests r JOIN tavrolin.schools s ON s.id = r.school "
                           "WHERE %2 ORDER BY r.finished, r.id")
                .arg(kFinalTestColumns, where.sql),
            where.values);
    return each(rows, finalTestFrom);
}

// The server does the summing: each student's first and latest test and the sums of their
// attempts, so the overview reads a row per student, not every record. A student's tests are
// grouped by hashing, then the first and latest found through the index by their moments.
ClassOverview PostgresJournal::overview(const Filter& filter) const {
    // The rows kept for each student cover all time and cannot be split by day, so a bound at
    // either end means adding up the records themselves. Without bounds the kept rows give the
    // answer.
    if (!filter.from && !filter.to)
        return overviewOfAllTime(filter);
    // Only the tests the server counts are a student's first and latest.
    Where tests = testsWhere(filter);
    tests.sql += QStringLiteral(" AND r.doubt IS NULL");
    // Fetches the one test that ended at a student's first or latest moment: %1 is the alias, %2
    // the moment's column and %3 the direction. If two tests ended at the same moment, the latest
    // takes the greater id and the first the smaller. The filter need not be repeated, since a
    // test of the same student at the same moment passes it too; the condition on doubt has to be,
    // as it can differ between the two.
    const QString byMoment = QStringLiteral(
        "SELECT * FROM tavrolin.final_tests %1 WHERE %1.school = g.school AND %1.class_folded = "
        "g.class_folded AND "
        "%1.student_folded = g.student_folded AND %1.finished = g.%2 AND %1.doubt IS NULL ORDER BY %1.id %3 "
        "LIMIT 1");
    // Inside the grouping r is any test that the filter lets through; outside it r is the
    // student's latest test and f the first. A student with a single test gets the same test as
    // both. The two sets of columns and the two counts stand in the order that testsSummaryFrom()
    // reads.
    const pq::Result taken =
        run(QStringLiteral(
                "SELECT %1, %2, g.taken, g.screen_differs FROM (SELECT r.school, r.class_folded, "
                "r.student_folded, min(r.finished) AS first_at, max(r.finished) AS latest_at, count(*) AS "
                "taken, count(*) FILTER (WHERE %6) AS screen_differs FROM tavrolin.final_tests r WHERE %3 "
                "GROUP BY r.school, r.class_folded, r.student_folded) g "
                "CROSS JOIN LATERAL (%4) r CROSS JOIN LATERAL (%5) f JOIN tavrolin.schools s ON "
                "s.id = r.school")
                .arg(kFinalTestColumns, finalTestColumns(QStringLiteral("f")), tests.sql,
                     byMoment.arg(QStringLiteral("r"), QStringLiteral("latest_at"), QStringLiteral("DESC")),
                     byMoment.arg(QStringLiteral("f"), QStringLiteral("first_at"), QString()),
                     testScreenDiffers(QStringLiteral("r"))),
            tests.values);
    const std::vector<TestsSummary> testSummaries = each(taken, testsSummaryFrom);
    // Built anew because tests already carries the condition that leaves doubted ones out. A
    // student whose tests are all in doubt has a row here and none in testSummaries.
    const Where kept = testsWhere(filter);
    const pq::Result notCounted =
        run(QStringLiteral(
                "SELECT min(s.name), min(r.student), min(r.class), count(*) FROM tavrolin.final_tests r "
                "JOIN tavrolin.schools s ON s.id = r.school WHERE r.doubt IS NOT NULL AND %1 GROUP BY "
                "r.school, r.class_folded, r.student_folded")
                .arg(kept.sql),
            kept.values);

    // The students' sums and the couples' in one pass over the attempts.
    const QString stepCounts = stepCountsOf(QStringLiteral("r"));
    Where attempts;
    const QString from = attemptsFrom(filter, attempts);
    // The two grouping sets give two kinds of row: one for each student over all couples, and one
    // for each couple over all students. GROUPING(r.medium) is 1 where the medium was not grouped
    // by, in a student's row, and 0 in a couple's. The names in a couple's row are merely the
    // smallest ones in the group and are not read below.
    const pq::Result summed =
        run(QStringLiteral(
                "SELECT GROUPING(r.medium), min(s.name), min(r.student), min(r.class), r.medium, r.anode, "
                "r.cathode, count(*), max(r.mark)%1, count(*) FILTER (WHERE %4) FROM %2 JOIN "
                "tavrolin.schools s ON s.id = r.school WHERE %3 GROUP BY GROUPING SETS ((r.school, "
                "r.class_folded, r.student_folded), (r.medium, r.anode, r.cathode))")
                .arg(stepCounts, from, attempts.sql, attemptScreenDiffers(QStringLiteral("r"))),
            attempts.values);
    std::vector<AttemptSummary> summaries;
    std::vector<CouplePractice> couples;
    for (int row = 0; row < summed.rows(); ++row) {
        // Columns 0 to 8 are the grouping mark, three names, the three parts of the couple, the
        // count and the best mark. The five steps follow in 9 to 13 and the count of differing
        // screens in 14, which only a student's summary uses.
        std::array<int, kJudgedSteps> stepsRight{};
        for (int step = 0; step < kJudgedSteps; ++step)
            stepsRight[static_cast<std::size_t>(step)] = summed.integer(row, 9 + step);
        if (summed.integer(row, 0) == 1)
            summaries.push_back({summed.text(row, 1), summed.text(row, 2), summed.text(row, 3),
                                 summed.integer(row, 7), summed.integer(row, 8), stepsRight,
                                 summed.integer(row, 9 + kJudgedSteps)});
        else
            couples.push_back({summed.text(row, 4), summed.text(row, 5), summed.text(row, 6),
                               summed.integer(row, 7), stepsRight});
    }
    return overviewOf(testSummaries, summaries, std::move(couples), each(notCounted, notCountedFrom));
}

// Over all time, from the row the server keeps for each student: the first and latest tests are
// found by their keys and the attempts' sums read as they stand, so a school's overview reads a
// row per student however many records they have; only the couples are summed from the attempts.
ClassOverview PostgresJournal::overviewOfAllTime(const Filter& filter) const {
    // The rows of students have folded class and name columns named like those of the tests, so
    // the same conditions serve under another alias. overview() comes here only for a filter
    // without days, so no condition on a moment is added.
    const Where students = testsWhere(filter, QStringLiteral("st"));
    // OFFSET 0 changes no rows, but PostgreSQL does not merge a subquery that has it into the
    // outer query. Each test is thus looked up by its id for one student at a time, and the table
    // of tests is not joined as a whole.
    const pq::Result taken = run(
        QStringLiteral(
            "SELECT %1, %2, st.tests, st.screen_differing_tests FROM tavrolin.students st "
            "CROSS JOIN LATERAL (SELECT * FROM tavrolin.final_tests x WHERE x.id = st.latest_test OFFSET 0) "
            "r "
            "CROSS JOIN LATERAL (SELECT * FROM tavrolin.final_tests y WHERE y.id = st.first_test OFFSET 0) f "
            "JOIN tavrolin.schools s ON s.id = st.school WHERE st.tests > 0 AND %3")
            .arg(kFinalTestColumns, finalTestColumns(QStringLiteral("f")), students.sql),
        students.values);
    const std::vector<TestsSummary> testSummaries = each(taken, testsSummaryFrom);
    const pq::Result notCounted = run(
        QStringLiteral("SELECT s.name, st.student, st.class, st.doubted_tests FROM tavrolin.students st JOIN "
                       "tavrolin.schools s ON s.id = st.school WHERE st.doubted_tests > 0 AND %1")
            .arg(students.sql),
        students.values);

    // With a class, the sums of its students and of those without a class who belong to it.
    Where sums;
    QString which = QStringLiteral("TRUE");
    // The text in which and the values in sums belong together, and both queries below use the
    // pair. The class is taken first and is $1 wherever it occurs, in the comparison and in the
    // list of members. classMembers() has its own aliases t, l and n, so they do not clash with
    // st.
    if (const QString className = folded(filter.className); !className.isEmpty()) {
        const QString wanted = sums.next(className);
        which = QStringLiteral(
                    "(st.class_folded = %1 OR (st.class_folded = '' AND (st.school, st.student_folded) IN "
                    "(%2)))")
                    .arg(wanted, classMembers(wanted));
    }
    // Carries over the names alone. The class is already in which, where it also lets in students
    // without one; adding it again as a plain comparison would shut those out.
    Filter byName;
    byName.nameContains = filter.nameContains;
    byName.students = filter.students;
    addDaysAndName(sums, byName, QStringLiteral("st"));
    const pq::Result summed =
        run(QStringLiteral(
                "SELECT s.name, st.student, st.class, st.attempts, st.best_mark, st.couple_right, "
                "st.reactions_right, st.coefficients_right, st.overall_right, st.product_right, "
                "st.screen_differing_attempts FROM "
                "tavrolin.students st JOIN tavrolin.schools s ON s.id = st.school WHERE st.attempts > 0 "
                "AND %1 AND %2")
                .arg(which, sums.sql),
            sums.values);
    std::vector<AttemptSummary> summaries;
    for (int row = 0; row < summed.rows(); ++row) {
        std::array<int, kJudgedSteps> stepsRight{};
        // Five columns precede the steps here (school, student, class, attempts, best mark), so
        // they start at 5 and not at 9 as in overview(); the count of differing screens follows in
        // column 10.
        for (int step = 0; step < kJudgedSteps; ++step)
            stepsRight[static_cast<std::size_t>(step)] = summed.integer(row, 5 + step);
        summaries.push_back({summed.text(row, 0), summed.text(row, 1), summed.text(row, 2),
                             summed.integer(row, 3), summed.integer(row, 4), stepsRight,
                             summed.integer(row, 5 + kJudgedSteps)});
    }

    // The couples: the sums of those students' own.
    const pq::Result practised = run(
        QStringLiteral(
            "SELECT c.medium, c.anode, c.cathode, sum(c.attempts), sum(c.couple_right), "
            "sum(c.reactions_right), sum(c.coefficients_right), sum(c.overall_right), sum(c.product_right) "
            "FROM tavrolin.students st JOIN tavrolin.student_couples c ON c.school = st.school AND "
            "c.class_folded = st.class_folded AND c.student_folded = st.student_folded "
            "WHERE st.attempts > 0 AND %1 AND %2 GROUP BY c.medium, c.anode, c.cathode")
            .arg(which, sums.sql),
        sums.values);
    std::vector<CouplePractice> couples;
    for (int row = 0; row < practised.rows(); ++row) {
        std::array<int, kJudgedSteps> stepsRight{};
        // Three parts of the couple and the number of attempts come first, so the steps start at
        // column 4. The couples' order in the SELECT matches stepCountsOf(), which keeps both
        // overviews alike.
        for (int step = 0; step < kJudgedSteps; ++step)
            stepsRight[static_cast<std::size_t>(step)] = practised.integer(row, 4 + step);
        couples.push_back({practised.text(row, 0), practised.text(row, 1), practised.text(row, 2),
                           practised.integer(row, 3), stepsRight});
    }
    return overviewOf(testSummaries, summaries, std::move(couples), each(notCounted, notCountedFrom));
}

std::vector<ClassList> PostgresJournal::classLists() const {
    const pq::Result rows = run(QStringLiteral(
        "SELECT class, student FROM tavrolin.class_lists WHERE school = tavrolin.school_of(current_user) "
        "ORDER BY class_folded, position"));
    std::vector<ClassList> lists;
    for (int row = 0; row < rows.rows(); ++row) {
        // A change of class starts a new list, which works because the rows arrive sorted by
        // folded class; unsorted, one class could be split into several lists. The class is shown
        // as its first row spells it, and position keeps the students in their order.
        if (lists.empty() || classKey(lists.back().className) != classKey(rows.text(row, 0)))
            lists.push_back({rows.text(row, 0), {}});
        lists.back().students << rows.text(row, 1);
    }
    return lists;
}

namespace {

// An array of texts as PostgreSQL reads one: each element quoted, its quotes and backslashes
// escaped.
QString textArray(const QStringList& items) {
    // Backslashes are doubled before quotes are escaped, otherwise those just added would be
    // doubled too: a"b\c becomes "a\"b\\c". Quoting every element also keeps commas and braces
    // inside a name, lets an empty text through, and stops a name spelled NULL from being read as
    // no value.
    QStringList quoted;
    for (QString item : items)
        quoted << QLatin1Char('"') +
                      item.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                          .replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                      QLatin1Char('"');
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// One statement: the positions the list no longer has go, the others are written over.
void PostgresJournal::setClassList(const ClassList& list) {
    // PostgreSQL arrays of arrays must be rectangular, while students may differ in their number
    // of keys. Each student's keys are therefore written as the text of an array, sent as one
    // element and cast back to text[] on the server. There is one such element for each student,
    // so unnest pairs them up.
    QStringList keys;
    for (const QString& student : list.students)
        keys << textArray(matchKeys(student));
    // Stored positions start at 0 and WITH ORDINALITY counts from 1, hence n.position - 1. When a
    // list shrinks from five students to three, positions 3 and 4 are deleted and 0 to 2 written
    // over. The two parts touch different rows, which matters because both see the table as it was
    // before the statement. An empty list deletes all rows of the class.
    run(QStringLiteral(
            "WITH gone AS (DELETE FROM tavrolin.class_lists WHERE school = tavrolin.school_of(current_user) "
            "AND "
            "class_folded = tavrolin.fold($1) AND position >= cardinality($2::text[])) "
            "INSERT INTO tavrolin.class_lists (school, class, class_folded, position, student, keys) "
            "SELECT tavrolin.school_of(current_user), btrim($1), tavrolin.fold($1), n.position - 1, "
            "n.student, "
            "CAST(n.keys AS text[]) FROM unnest($2::text[], $3::text[]) WITH ORDINALITY AS n(student, keys, "
            "position) ON CONFLICT (school, class_folded, position) DO UPDATE SET class = EXCLUDED.class, "
            "student = EXCLUDED.student, keys = EXCLUDED.keys"),
        {list.className, textArray(list.students), textArray(keys)});
}

std::vector<NameAlias> PostgresJournal::aliases() const {
    const pq::Result rows = run(QStringLiteral("SELECT class, typed, student FROM tavrolin.name_aliases "
                                               "WHERE school = tavrolin.school_of(current_user) "
                                               "ORDER BY class_folded, typed_folded"));
    std::vector<NameAlias> found;
    for (int row = 0; row < rows.rows(); ++row)
        found.push_back({rows.text(row, 0), rows.text(row, 1), rows.text(row, 2)});
    return found;
}

void PostgresJournal::setAlias(const NameAlias& alias) {
    // An empty student means that the typed name is to be detached from the list. Detaching one
    // that was not attached deletes nothing and is no error.
    if (alias.student.isEmpty()) {
        run(QStringLiteral(
                "DELETE FROM tavrolin.name_aliases WHERE school = tavrolin.school_of(current_user) AND "
                "class_folded = tavrolin.fold($1) AND typed_folded = tavrolin.fold($2)"),
            {alias.className, alias.typed});
        return;
    }
    // A typed name is known by its folded form within a school and class, so entering it again in
    // another spelling rewrites the row, spelling included, and does not add a second one.
    run(QStringLiteral(
            "INSERT INTO tavrolin.name_aliases (school, class, class_folded, typed, typed_folded, student) "
            "VALUES (tavrolin.school_of(current_user), btrim($1), tavrolin.fold($1), $2, tavrolin.fold($2), "
            "$3) ON CONFLICT (school, class_folded, typed_folded) DO UPDATE SET class = EXCLUDED.class, "
            "typed = EXCLUDED.typed, student = EXCLUDED.student"),
        {alias.className, alias.typed, alias.student});
}

// Of the school's own rows of students, its lists (either way round) and the names attached.
std::vector<NameInClass> PostgresJournal::classesOf(const QStringList& names) const {
    // The answer carries the folded name, not the one asked for, so the caller has to fold its
    // names to match them. Repeated names are asked once, and a name found nowhere has no row.
    // Since listed is part of each row, UNION does not merge a class known both from tests and
    // from a list: it comes back twice, once with false and once with true.
    QStringList keys;
    for (const QString& name : names)
        keys << folded(name);
    const pq::Result rows = run(
        QStringLiteral(
            "WITH w AS (SELECT DISTINCT k FROM unnest($1::text[]) k) SELECT s.name, m.k, m.class, m.listed "
            "FROM (SELECT st.school, w.k, st.class, false AS listed FROM w JOIN tavrolin.students st ON "
            "st.student_folded = w.k WHERE st.tests > 0 AND st.class_folded <> '' UNION SELECT l.school, "
            "w.k, "
            "l.class, true FROM tavrolin.class_lists l CROSS JOIN LATERAL unnest(l.keys) lk JOIN w ON w.k = "
            "lk UNION SELECT n.school, w.k, n.class, true FROM w JOIN tavrolin.name_aliases n ON "
            "n.typed_folded = w.k) m JOIN tavrolin.schools s ON s.id = m.school"),
        {textArray(keys)});
    std::vector<NameInClass> found;
    for (int row = 0; row < rows.rows(); ++row)
        found.push_back({rows.text(row, 0), rows.text(row, 1), rows.text(row, 2), rows.boolean(row, 3)});
    return found;
}

pq::Result PostgresJournal::run(const QString& sql, const std::vector<pq::Value>& values) const {
    // The way to the server for every statement after open(). The server's own words are logged
    // before the failure is translated, because the JournalError that leaves here does not repeat
    // them.
    try {
        return connection_->run(sql, values);
    } catch (const pq::Failure& failure) {
        tellAdministrator(failure);
        throw statementFailure(failure, connection_->user());
    }
}

void PostgresJournal::setTeacherPasswordHash(const QString&) {
    // Refuses whatever hash is given: with a journal on the server, teachers identify themselves
    // to the server, and there is no separate password to store.
    throw JournalError(JournalError::Refused, serverTeacherMessage());
}

} // namespace journal
