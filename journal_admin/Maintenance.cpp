/*
 * Gives the administrator two texts: the state of the journal, and the result of clearing out old
 * records. statusText only reads. cleanUp goes through four tables with one shared condition,
 * either counting the matching rows or deleting them, so a trial run counts by the same rule that
 * a real one deletes by. Showing the text is left to the caller.
 */
#include "Maintenance.h"

#include "journal/Pq.h"

#include <QStringList>

#include <stdexcept>

namespace admin {

QString statusText(pq::Connection& connection) {
    QStringList lines{
        QStringLiteral("Журнал версии %1.")
            .arg(connection.run(QStringLiteral("SELECT tavrolin.journal_version()")).integer(0, 0))};
    // Each count is its own subquery, so a school without records is still listed with zeros;
    // joining the three tables at once would multiply their rows and inflate the counts.
    const pq::Result schools = connection.run(
        QStringLiteral("SELECT s.name, (SELECT count(*) FROM tavrolin.final_tests t WHERE t.school = s.id), "
                       "(SELECT count(*) FROM tavrolin.attempts a WHERE a.school = s.id), "
                       "(SELECT count(*) FROM tavrolin.set_aside x WHERE x.school = s.id) FROM "
                       "tavrolin.schools s ORDER BY s.name"));
    for (int row = 0; row < schools.rows(); ++row)
        lines << QStringLiteral(
                     "Школа «%1»: итоговых тестов %2, попыток тренажёра %3, отложенных записей %4.")
                     .arg(schools.text(row, 0), schools.text(row, 1), schools.text(row, 2),
                          schools.text(row, 3));
    // The left joins keep logins that have no school. Missing school names and hourly limits
    // arrive as empty text, which the loop below takes as a sign to leave that part of the line
    // out.
    const pq::Result logins = connection.run(QStringLiteral(
        "SELECT l.login, l.kind, coalesce(s.name, ''), coalesce(l.records_per_hour::text, ''), "
        "coalesce(r.rolconnlimit, -1) FROM tavrolin.logins l LEFT JOIN tavrolin.schools s ON s.id = l.school "
        "LEFT JOIN pg_roles r ON r.rolname = l.login ORDER BY s.name NULLS FIRST, l.kind, l.login"));
    for (int row = 0; row < logins.rows(); ++row) {
        const QString kind = logins.text(row, 1);
        QString line =
            QStringLiteral("Логин %1: %2")
                .arg(logins.text(row, 0), kind == QLatin1String("class")     ? QStringLiteral("класс")
                                          : kind == QLatin1String("teacher") ? QStringLiteral("учитель")
                                                                             : QStringLiteral("район"));
        if (!logins.text(row, 2).isEmpty())
            line += QStringLiteral(", школа «%1»").arg(logins.text(row, 2));
        if (!logins.text(row, 3).isEmpty())
            line += QStringLiteral(", до %1 записей в час").arg(logins.text(row, 3));
        line += QStringLiteral(", до %1 подключений сразу.").arg(logins.text(row, 4));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString cleanUp(pq::Connection& connection, const QDate& before, const QString& school, bool remove) {
    // An empty name means all schools. An unknown name has to throw here: an empty id becomes NULL
    // below, and the clean-up would then spread from one school to all of them.
    const QString schoolId = school.isEmpty() ? QString() : [&] {
        const pq::Result found = connection.run(
            QStringLiteral("SELECT id FROM tavrolin.schools WHERE name = $1"), {school.trimmed()});
        if (found.rows() == 0)
            throw std::runtime_error(QStringLiteral("школы «%1» в журнале нет").arg(school).toStdString());
        return found.text(0, 0);
    }();
    const std::vector<pq::Value> values{before.toString(Qt::ISODate),
                                        schoolId.isEmpty() ? pq::Value() : pq::Value(schoolId)};
    // Days as the server's clock counts them.
    const QString which = QStringLiteral("< $1::date AND ($2::integer IS NULL OR school = $2::integer)");
    const struct {
        const char* table;
        const char* when;
        const char* what;
    } parts[]{
        {"final_tests", "finished", "итоговых тестов"},
        {"attempts", "finished", "попыток тренажёра"},
        {"set_aside", "set_aside", "отложенных записей"},
        {"computers", "last_contact", "компьютеров, молчащих с тех пор"},
    };
    QStringList lines;
    // One transaction around the four tables: if a later delete fails, the earlier ones are undone
    // as well.
    connection.run(QStringLiteral("BEGIN"));
    try {
        for (const auto& part : parts) {
            const QString condition = QStringLiteral("%1 %2").arg(QString::fromLatin1(part.when), which);
            // RETURNING yields one row for each row deleted and the outer query counts them, so
            // both forms answer with a single number and are read the same way. The table and
            // column names come from the fixed list above, while the date and the school are bound
            // as parameters.
            const QString sql =
                remove ? QStringLiteral("WITH gone AS (DELETE FROM tavrolin.%1 WHERE %2 RETURNING 1) "
                                        "SELECT count(*) FROM gone")
                       : QStringLiteral("SELECT count(*) FROM tavrolin.%1 WHERE %2");
            const qint64 count =
                connection.run(sql.arg(QString::fromLatin1(part.table), condition), values).bigInteger(0, 0);
            lines << QStringLiteral("%1 %2: %3")
                         .arg(remove ? QStringLiteral("Удалено") : QStringLiteral("Будет удалено"),
                              QString::fromUtf8(part.what))
                         .arg(count);
        }
        connection.run(QStringLiteral("COMMIT"));
    } catch (...) {
        connection.run(QStringLiteral("ROLLBACK"));
        throw;
    }
    if (!remove)
        lines << QStringLiteral(
            "Ничего не удалено: чтобы удалить, добавьте --yes (сначала сделайте копию: pg_dump).");
    return lines.join(QLatin1Char('\n'));
}

} // namespace admin
