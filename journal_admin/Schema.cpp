/*
 * Creates or upgrades the tavrolin schema of a PostgreSQL database in one transaction.
 * setUpJournal drives the work: it runs SQL scripts kept in the Qt resources, the blocks held here
 * as constants, and the script that generatedFunctions writes out of the programs' own C++ tables,
 * so that the database judges names, answers and marks by the same data as the programs. The order
 * matters: roles come first, then the schema and its ownership, then functions and version steps
 * under the owner role, and last the privileges and login settings. Any exception on the way rolls
 * the whole transaction back.
 */
#include "Schema.h"

#include "final_test/Catalogue.h"

#include "chemistry/Media.h"
#include "chemistry/Metals.h"
#include "equation_trainer/Session.h"
#include "journal/Fold.h"
#include "journal/OutboxProblems.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"
#include "journal/StudentName.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace admin {

namespace {

// The name is relative to the resource prefix: "steps/1.sql" is read from ":/journal/steps/1.sql".
// A script that is not built in throws, and setUpJournal then rolls back what it did so far.
QString resource(const QString& name) {
    QFile file(QStringLiteral(":/journal/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the tool lacks its script " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString escapedRanges(const std::vector<journal::CharacterRange>& ranges) {
    QString set;
    // \uXXXX within the first 65,536 characters, \UXXXXXXXX past them.
    const auto escaped = [](char32_t c) {
        return c > 0xFFFF ? QStringLiteral("\\U%1").arg(unsigned(c), 8, 16, QLatin1Char('0'))
                          : QStringLiteral("\\u%1").arg(unsigned(c), 4, 16, QLatin1Char('0'));
    };
    for (const journal::CharacterRange& range : ranges) {
        set += escaped(range.first);
        if (range.last != range.first)
            set += QLatin1Char('-') + escaped(range.last);
    }
    return QLatin1Char('[') + set + QLatin1Char(']');
}

// The body stands between $$ marks, so its quotes need no doubling, but it must not hold $$
// itself. IMMUTABLE lets the planner work a call out ahead of time, which is right only while a
// body depends on nothing but its parameters and the constants written into it: do not pass one
// that reads a table.
QString function(const QString& signature, const QString& returns, const QString& body) {
    return QStringLiteral("CREATE OR REPLACE FUNCTION tavrolin.%1 RETURNS %2\n"
                          "    LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
                          "    AS $$ %3 $$;\n")
        .arg(signature, returns, body);
}

// CASE WHEN n >= 11 THEN 5 WHEN n >= 10 THEN 4 ... ELSE 2 END, the highest first.
template <typename Thresholds, typename Fewest>
QString markCase(const QString& count, const Thresholds& thresholds, Fewest fewest, int failing) {
    QString sql = QStringLiteral("SELECT (CASE");
    // CASE takes the first branch that holds, so the thresholds must be stored lowest first and
    // are walked backwards. Walked forwards, a count of 11 would already stop at the branch for 10
    // and get the lower mark. The two threshold types name their count differently, which is why
    // the caller passes fewest. A null count meets no branch and gets the failing mark.
    for (auto t = thresholds.rbegin(); t != thresholds.rend(); ++t)
        sql += QStringLiteral(" WHEN %1 >= %2 THEN %3").arg(count).arg(fewest(*t)).arg(t->mark);
    return sql + QStringLiteral(" ELSE %1 END)::smallint").arg(failing);
}

// Each row must bring its own parentheses, and there must be at least one: "(2::smallint)" and
// "(3::smallint)" give SELECT * FROM (VALUES (2::smallint), (3::smallint)) AS v.
QString valuesOf(const QStringList& rows) {
    return QStringLiteral("SELECT * FROM (VALUES %1) AS v").arg(rows.join(QStringLiteral(", ")));
}

} // namespace

// Returns one script of CREATE OR REPLACE statements and touches no database. A change in one of
// the C++ tables reaches a journal only when setUpJournal runs the script again.
QString generatedFunctions() {
    QString sql;
    QString from;
    QString to;
    for (const journal::FoldedCharacter& c : journal::foldTable()) {
        // translate() pairs characters by their position in the two strings, so both must grow
        // together; a character of the first without a partner in the second would be deleted.
        from += QChar(c.from);
        to += QChar(c.to);
    }
    // The spaces are tidied after the translation, so that characters the table turns into spaces
    // are joined and trimmed too: "  a   b " becomes "a b". Both strings go into a single arg()
    // call, which keeps a percent sign in the first from being taken for a placeholder.
    sql += function(
        QStringLiteral("fold(value text)"), QStringLiteral("text"),
        QStringLiteral("SELECT btrim(regexp_replace(translate(value, %1, %2), ' {2,}', ' ', 'g'), ' ')")
            .arg(pq::quoted(from), pq::quoted(to)));
    sql += function(
        QStringLiteral("has_hidden_characters(value text)"), QStringLiteral("boolean"),
        QStringLiteral("SELECT value ~ %1").arg(pq::quoted(escapedRanges(journal::hiddenCharacters()))));
    // One more mark in a row than a letter may carry is enough to match: with a limit of 2 the
    // expression ends in {3}, which also finds longer runs, as ~ looks anywhere in the value.
    sql += function(QStringLiteral("has_piled_marks(value text)"), QStringLiteral("boolean"),
                    QStringLiteral("SELECT value ~ %1")
                        .arg(pq::quoted(escapedRanges(journal::combiningMarks()) +
                                        QStringLiteral("{%1}").arg(journal::kMostMarksPerLetter + 1))));
    sql +=
        function(QStringLiteral("has_letter(value text)"), QStringLiteral("boolean"),
                 QStringLiteral("SELECT value ~ %1").arg(pq::quoted(escapedRanges(journal::nameLetters()))));
    // The loop's braced list has to deduce a single pair type, so the four constants must be of
    // the same type.
    for (const auto& [name, longest] : {std::pair{"longest_name", journal::kLongestName},
                                        std::pair{"longest_class", journal::kLongestClass},
                                        std::pair{"longest_computer", journal::kLongestComputer},
                                        std::pair{"longest_account", journal::kLongestAccount}})
        sql += function(QString::fromLatin1(name) + QStringLiteral("()"), QStringLiteral("integer"),
                        QStringLiteral("SELECT %1").arg(longest));

    QStringList key;
    // The casts give the columns the smallint type that the TABLE clause below declares; bare
    // numbers would be integers.
    for (const final_test::Question& q : final_test::questions())
        key << QStringLiteral("(%1::smallint, %2::smallint, %3::smallint)")
                   .arg(q.number)
                   .arg(q.options.size())
                   .arg(q.right);
    sql += function(QStringLiteral("final_test_key()"),
                    QStringLiteral("TABLE (question smallint, options smallint, right_option smallint)"),
                    valuesOf(key));
    // The key again as plain expressions, which the planner folds into the query that scores.
    QStringList rights;
    QStringList counted;
    // IS NOT DISTINCT FROM makes a missing answer plainly false. With "=" a null answer would give
    // null, and one null would turn the whole sum of right_count into null. Where option 3 is
    // right, 3 gives true, while 2 and null give false. The question's number is the array
    // subscript, so answers have to be stored by number, and a subscript past the array's end
    // reads as null.
    for (const final_test::Question& q : final_test::questions()) {
        rights << QStringLiteral("answers[%1] IS NOT DISTINCT FROM %2").arg(q.number).arg(q.right);
        counted
            << QStringLiteral("(answers[%1] IS NOT DISTINCT FROM %2)::integer").arg(q.number).arg(q.right);
    }
    sql += function(QStringLiteral("right_answers(answers smallint[])"), QStringLiteral("boolean[]"),
                    QStringLiteral("SELECT ARRAY[%1]").arg(rights.join(QStringLiteral(", "))));
    sql += function(QStringLiteral("right_count(answers smallint[])"), QStringLiteral("smallint"),
                    QStringLiteral("SELECT (%1)::smallint").arg(counted.join(QStringLiteral(" + "))));
    // Here right_count is the parameter of final_test_mark, not the function of that name made
    // just above.
    sql += function(QStringLiteral("final_test_mark(right_count integer)"), QStringLiteral("smallint"),
                    markCase(
                        QStringLiteral("right_count"), final_test::markThresholds(),
                        [](const final_test::MarkThreshold& t) { return t.rightAnswers; },
                        final_test::kFailingMark));
    // The failing mark is added separately, because final_test_mark gives it from its ELSE branch
    // and not from a threshold.
    QStringList marks{QStringLiteral("(%1::smallint)").arg(final_test::kFailingMark)};
    for (const final_test::MarkThreshold& t : final_test::markThresholds())
        marks << QStringLiteral("(%1::smallint)").arg(t.mark);
    sql += function(QStringLiteral("final_test_marks()"), QStringLiteral("SETOF smallint"), valuesOf(marks));

    QStringList problems;
    for (const journal::OutboxProblem& problem : journal::outboxProblems())
        problems << QStringLiteral("(%1)").arg(pq::quoted(QString::fromLatin1(problem.code)));
    sql += function(QStringLiteral("outbox_problems()"), QStringLiteral("SETOF text"), valuesOf(problems));

    QStringList media;
    // The media are listed by hand, unlike the metals below, which follow their table: a new
    // chem::Medium has to be added here before trainer_media() returns it.
    for (const chem::Medium medium : {chem::Medium::Oxygen, chem::Medium::Hydrogen})
        media << QStringLiteral("(%1)").arg(pq::quoted(chem::mediumKey(medium)));
    sql += function(QStringLiteral("trainer_media()"), QStringLiteral("SETOF text"), valuesOf(media));
    QStringList metals;
    for (const chem::Metal& metal : chem::activityRow())
        metals << QStringLiteral("(%1)").arg(pq::quoted(metal.symbol));
    sql += function(QStringLiteral("trainer_metals()"), QStringLiteral("SETOF text"), valuesOf(metals));
    sql += function(QStringLiteral("trainer_steps()"), QStringLiteral("integer"),
                    QStringLiteral("SELECT %1").arg(journal::kJudgedSteps));
    // Built as final_test_mark is, from the trainer's own thresholds, so these too must be stored
    // lowest first.
    sql += function(QStringLiteral("trainer_mark(steps_right integer)"), QStringLiteral("smallint"),
                    markCase(
                        QStringLiteral("steps_right"), trainer::markThresholds(),
                        [](const trainer::MarkThreshold& t) { return t.stepsRight; }, trainer::kFailingMark));
    QStringList trainerMarks{QStringLiteral("(%1::smallint)").arg(trainer::kFailingMark)};
    for (const trainer::MarkThreshold& t : trainer::markThresholds())
        trainerMarks << QStringLiteral("(%1::smallint)").arg(t.mark);
    sql +=
        function(QStringLiteral("trainer_marks()"), QStringLiteral("SETOF smallint"), valuesOf(trainerMarks));
    return sql;
}

namespace {

// The group roles, which belong to the whole server and may be there from another journal.
const QString kGroupRoles = QStringLiteral(R"(
DO $$
DECLARE
    wanted text;
BEGIN
    FOREACH wanted IN ARRAY ARRAY['tavrolin_owner', 'tavrolin_student', 'tavrolin_teacher', 'tavrolin_district'] LOOP
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = wanted) THEN
            EXECUTE format('CREATE ROLE %I NOLOGIN', wanted);
        END IF;
    END LOOP;
END
$$;
-- The journal's functions see the class logins' sessions and end those that outlast their limits.
GRANT pg_read_all_stats, pg_signal_backend TO tavrolin_owner;
)");

// Everything in the schema belongs to the role nobody logs in as, whoever made it.
const QString kOwnership = QStringLiteral(R"(
DO $$
DECLARE
    item record;
BEGIN
    ALTER SCHEMA tavrolin OWNER TO tavrolin_owner;
    FOR item IN SELECT c.relname, c.relkind FROM pg_class c
                WHERE c.relnamespace = 'tavrolin'::regnamespace AND c.relkind IN ('r', 'v', 'm', 'p')
                      AND c.relowner <> 'tavrolin_owner'::regrole LOOP
        EXECUTE format('ALTER %s tavrolin.%I OWNER TO tavrolin_owner',
                       CASE item.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' ELSE 'TABLE' END,
                       item.relname);
    END LOOP;
    FOR item IN SELECT p.oid::regprocedure AS signature FROM pg_proc p
                WHERE p.pronamespace = 'tavrolin'::regnamespace AND p.proowner <> 'tavrolin_owner'::regrole LOOP
        EXECUTE format('ALTER FUNCTION %s OWNER TO tavrolin_owner', item.signature);
    END LOOP;
END
$$;
)");

// Who may run what; a student's login nothing but the functions that add and report, and no
// temporary tables.
const QString kPrivileges = QStringLiteral(R"(
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA tavrolin FROM PUBLIC;
ALTER DEFAULT PRIVILEGES FOR ROLE tavrolin_owner IN SCHEMA tavrolin REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
GRANT USAGE ON SCHEMA tavrolin TO tavrolin_student, tavrolin_teacher, tavrolin_district;
GRANT EXECUTE ON FUNCTION tavrolin.add_records(jsonb),
    tavrolin.add_final_test(uuid, text, text, text, timestamptz, timestamptz, smallint[], integer, integer),
    tavrolin.add_attempt(uuid, text, text, text, timestamptz, text, text, text, boolean[], integer),
    tavrolin.report_computer(text, text, integer, integer, text)
    TO tavrolin_student;
GRANT EXECUTE ON FUNCTION tavrolin.journal_version() TO tavrolin_student, tavrolin_teacher, tavrolin_district;
GRANT EXECUTE ON FUNCTION tavrolin.school_of(name), tavrolin.fold(text), tavrolin.final_test_key(),
    tavrolin.final_test_mark(integer), tavrolin.final_test_marks(), tavrolin.trainer_media(),
    tavrolin.trainer_metals(), tavrolin.trainer_steps(), tavrolin.trainer_mark(integer), tavrolin.trainer_marks()
    TO tavrolin_teacher, tavrolin_district;
DO $$ BEGIN EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database()); END $$;
-- Large objects are kept outside every table, past the hourly limit of records.
REVOKE EXECUTE ON FUNCTION pg_catalog.lo_create(oid), pg_catalog.lo_creat(integer),
    pg_catalog.lo_from_bytea(oid, bytea), pg_catalog.lo_import(text), pg_catalog.lo_import(text, oid),
    pg_catalog.lo_put(oid, bigint, bytea), pg_catalog.lowrite(integer, bytea) FROM PUBLIC;
)");

// The journal's functions that nothing in the database depends on (policies, triggers and views
// do): dropped before they are made again, so that one whose parameters or result have changed
// since the journal's version, or that the programs no longer have, does not stand in the way.
const QString kReplaceableFunctions = QStringLiteral(R"(
DO $$
DECLARE
    item record;
BEGIN
    FOR item IN SELECT p.oid::regprocedure AS signature FROM pg_proc p
                WHERE p.pronamespace = 'tavrolin'::regnamespace
                      AND NOT EXISTS (SELECT FROM pg_depend d WHERE d.refclassid = 'pg_proc'::regclass
                                                                AND d.refobjid = p.oid AND d.deptype = 'n') LOOP
        EXECUTE format('DROP FUNCTION %s', item.signature);
    END LOOP;
END
$$;
)");

// Returns 0 where there is no journal. to_regclass gives null for a missing table; selecting from
// it directly would raise an error, and an error inside setUpJournal's transaction would spoil all
// that follows.
int versionOf(pq::Connection& connection) {
    if (connection.run(QStringLiteral("SELECT to_regclass('tavrolin.schema_version') IS NULL")).boolean(0, 0))
        return 0;
    return connection.run(QStringLiteral("SELECT max(version) FROM tavrolin.schema_version")).integer(0, 0);
}

} // namespace

// The role must exist already. Only the kind "class" gets the tight limits; any other kind gets
// the wide ones. PostgreSQL applies such role settings when a session starts, so sessions already
// open keep their old values.
void applyLoginSettings(pq::Connection& connection, const QString& login, const QString& kind) {
    // ALTER ROLE takes no bound parameters, so the name is quoted into the statement's text. The
    // query on pg_roles below compares it as a value and binds the plain login instead.
    const QString role = pq::identifier(login);
    const bool student = kind == QLatin1String("class");
    // A class login's programs send a round in milliseconds; nothing of theirs may hold the
    // server longer. A teacher's overview and a district's reports may take longer.
    const QString statementTimeout = student ? QStringLiteral("5s") : QStringLiteral("60s");
    // Terse logging matters beside the two parameter settings: it leaves out the DETAIL line, in
    // which PostgreSQL quotes the row that broke a constraint.
    QStringList settings{
        QStringLiteral("statement_timeout = '%1'").arg(statementTimeout),
        QStringLiteral("idle_in_transaction_session_timeout = '10s'"),
        QStringLiteral("idle_session_timeout = '%1'")
            .arg(student ? QStringLiteral("60s") : QStringLiteral("1h")),
        // The values of a failed or logged statement (students' names and answers) stay out of
        // the server's log.
        QStringLiteral("log_parameter_max_length = 0"),
        QStringLiteral("log_parameter_max_length_on_error = 0"),
        QStringLiteral("log_error_verbosity = terse"),
    };
    // A session may lift the limits above for itself (the journal's functions end the sessions
    // that outlast them), but only a superuser may change this one: a class's functions need no
    // temporary files, and a student's own queries may not fill the server's disk with them.
    if (student)
        settings << QStringLiteral("temp_file_limit = '32MB'");
    for (const QString& setting : settings)
        connection.run(QStringLiteral("ALTER ROLE %1 SET %2").arg(role, setting));
    // A login made by hand has no connection limit; the tool's have theirs, kept as they are.
    if (connection.run(QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname = $1"), {login})
            .integer(0, 0) < 0)
        connection.run(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT %2").arg(role).arg(student ? 10 : 5));
}

// Must be called outside a transaction, since it opens and commits its own. The returned versions
// are equal when no step was due, though functions, privileges and login settings are made again
// even then.
SetUp setUpJournal(pq::Connection& connection, const QString& school) {
    SetUp done;
    connection.run(QStringLiteral("BEGIN"));
    try {
        // One set-up at a time.
        connection.run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('tavrolin journal set-up'))"));
        // Functions are made before the steps run, so a body may name tables or columns that a
        // later step creates. With the check on, creating such a function would fail. SET LOCAL
        // ends with the transaction.
        connection.run(QStringLiteral("SET LOCAL check_function_bodies = off"));
        // Hands the school's name to the scripts, which take no parameters of their own. The last
        // argument, true, keeps the setting to this transaction.
        connection.run(QStringLiteral("SELECT set_config('tavrolin.upgrade_school', $1, true)"), {school});
        // The roles must exist before kOwnership gives objects to tavrolin_owner and kPrivileges
        // grants to the other three.
        connection.runScript(kGroupRoles);
        done.before = versionOf(connection);
        // Refused before any function is dropped, as this tool would replace a newer version's
        // functions with its own. The exception also takes back the roles just made.
        if (done.before > journal::kServerSchemaVersion)
            throw std::runtime_error("the journal is of version " + std::to_string(done.before) +
                                     ", newer than this tool's " +
                                     std::to_string(journal::kServerSchemaVersion));
        // Runs as the connecting role, before SET ROLE; kOwnership then hands over what it made.
        if (done.before == 0)
            connection.runScript(resource(QStringLiteral("steps/1.sql")));
        // tavrolin_owner can alter, drop or replace only what it owns, so the handover has to come
        // before the switch to that role.
        connection.runScript(kOwnership);
        connection.run(QStringLiteral("SET LOCAL ROLE tavrolin_owner"));
        // Functions that something depends on stay through this and are replaced in place by the
        // two scripts below.
        connection.runScript(kReplaceableFunctions);
        connection.runScript(generatedFunctions());
        connection.runScript(resource(QStringLiteral("functions.sql")));
        // The first step to run is the one after the journal's version, but never step 1, which a
        // new journal has just had: versions 0 and 1 both start at step 2, version 3 at step 4,
        // and the current version runs none. Each step up to kServerSchemaVersion needs its script
        // in the resources.
        for (int step = std::max(done.before, 1) + 1; step <= journal::kServerSchemaVersion; ++step)
            connection.runScript(resource(QStringLiteral("steps/%1.sql").arg(step)));
        // Once more where a step ran, now that the steps have let go of what they no longer use:
        // the journal holds this version's functions and no others.
        if (done.before < journal::kServerSchemaVersion) {
            connection.runScript(kReplaceableFunctions);
            connection.runScript(generatedFunctions());
            connection.runScript(resource(QStringLiteral("functions.sql")));
        }
        // What follows is beyond tavrolin_owner's rights: revoking on the database and on
        // pg_catalog, and altering login roles.
        connection.run(QStringLiteral("RESET ROLE"));
        // Dropping a function drops its grants as well, so they are given anew after the last time
        // the functions are made. The list names exact signatures: one that no longer fits a
        // function fails the whole set-up.
        connection.runScript(kPrivileges);
        const pq::Result logins =
            connection.run(QStringLiteral("SELECT login, kind FROM tavrolin.logins ORDER BY login"));
        // A login recorded in the journal may have no role on this server. It is passed over,
        // because ALTER ROLE on a missing role would fail and undo everything.
        for (int row = 0; row < logins.rows(); ++row)
            if (connection
                    .run(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = $1"),
                         {logins.text(row, 0)})
                    .integer(0, 0) == 1)
                applyLoginSettings(connection, logins.text(row, 0), logins.text(row, 1));
        // Read back from the table, not assumed from the loop, so it tells what the scripts
        // recorded.
        done.after = versionOf(connection);
        connection.run(QStringLiteral("COMMIT"));
    } catch (...) {
        // If the connection is gone, ROLLBACK fails too. That second failure is dropped so that
        // the throw below passes on the first one, which tells the cause; the server discards an
        // unfinished transaction when its connection ends.
        try {
            connection.run(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
    return done;
}

} // namespace admin
