/*
 * Turns a list of attempts into a semicolon-separated table and saves it to a path. exportCsv
 * opens the target first, then has toCsv build the whole table in memory as UTF-8 bytes and writes
 * them in one go. Each cell, headings included, passes through csvField, so quoting is decided in
 * one place.
 */
#include "CsvExport.h"

#include <QSaveFile>
#include <QStringList>

namespace journal {

// A spreadsheet may run a cell that begins with one of these characters as a formula, so an
// apostrophe goes in front: =1+2 comes out as "'=1+2". Inner quotes are doubled, so a semicolon or
// line break inside a name stays in its cell.
QString csvField(const QString& text) {
    QString field = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString mediumTitle(const QString& mediumKey) {
    if (mediumKey == QLatin1String("oxygen"))
        return QStringLiteral("кислородная деполяризация");
    if (mediumKey == QLatin1String("hydrogen"))
        return QStringLiteral("водородная деполяризация");
    // An unknown key is shown as it stands rather than dropped.
    return mediumKey;
}

// The step counts from 0 and must stay below kJudgedSteps, since the array is indexed unchecked.
QString stepTitle(int step) {
    static const QString titles[kJudgedSteps] = {
        QStringLiteral("Анод и катод"), QStringLiteral("Реакции"), QStringLiteral("Коэффициенты"),
        QStringLiteral("Суммарное уравнение"), QStringLiteral("Продукт коррозии")};
    return titles[step];
}

QByteArray toCsv(const std::vector<Attempt>& attempts) {
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Дата и время"), QStringLiteral("Среда"),
                        QStringLiteral("Анод"), QStringLiteral("Катод")};
    for (int step = 0; step < kJudgedSteps; ++step)
        heading << stepTitle(step);
    heading << QStringLiteral("Оценка");

    QString table;
    const auto row = [&table](const QStringList& cells) {
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << csvField(cell);
        table += quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    row(heading);
    for (const Attempt& a : attempts) {
        QStringList cells{a.student, a.finished.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                          mediumTitle(a.medium), a.anode, a.cathode};
        for (const bool right : a.rightFirstTime)
            cells << (right ? QStringLiteral("верно") : QStringLiteral("с ошибкой"));
        cells << QString::number(a.mark);
        row(cells);
    }
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding of the Cyrillic text.
    return QByteArray("\xEF\xBB\xBF") + table.toUtf8();
}

QString exportCsv(const std::vector<Attempt>& attempts, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удаётся создать файл %1: %2").arg(path, file.errorString());
    // The names and marks are for the teacher alone, whatever the file held before.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = toCsv(attempts);
    // QSaveFile replaces the target only in commit(), which a short write never reaches, so a
    // failed export leaves an earlier file intact. An empty return means success.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Не удаётся записать файл %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace journal
