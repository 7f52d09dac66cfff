/*
 * Builds the teacher's tables of final tests and trainer attempts and writes them to disk. Each
 * toCsv() overload makes a heading and then one line per record, with cells in the heading's
 * order, so a column has to be added in both places. Texts of all kinds pass through csvField() on
 * their way into a line. exportCsv() builds the whole table in memory first and then hands it to
 * writePrivateFile(), which reports failure as a text rather than by throwing.
 */
#include "CsvExport.h"

#include "RecordNotes.h"

#include <QSaveFile>
#include <QStringList>

namespace journal {

QString csvField(const QString& text) {
    QString field = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only the first character decides, so "=1+1" becomes '=1+1, and a text such as "-5" gets the
    // apostrophe as well.
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: 5"A ends up as "5""A".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// A key without a title here comes back unchanged, so the cell still says something about the
// medium.
QString mediumTitle(const QString& mediumKey) {
    if (mediumKey == QLatin1String("oxygen"))
        return QStringLiteral("кислородная деполяризация");
    if (mediumKey == QLatin1String("hydrogen"))
        return QStringLiteral("водородная деполяризация");
    return mediumKey;
}

// `step` indexes the array unchecked and must be from 0 to kJudgedSteps - 1. If kJudgedSteps
// grows, the added steps have empty titles until they are named here.
QString stepTitle(int step) {
    static const QString titles[kJudgedSteps] = {
        QStringLiteral("Анод и катод"), QStringLiteral("Реакции"), QStringLiteral("Коэффициенты"),
        QStringLiteral("Суммарное уравнение"), QStringLiteral("Продукт коррозии")};
    return titles[step];
}

namespace {

// The table as a spreadsheet reads it: quoted fields, semicolons, CRLF, a byte-order mark.
class CsvTable {
public:
    // The separator stands only between cells, and an empty cell is still written as a pair of
    // quotes, so later cells keep their columns.
    void row(const QStringList& cells) {
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << csvField(cell);
        table_ += quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // The mark is put on here, once, so row() can be called any number of times before it.
    QByteArray bytes() const { return QByteArray("\xEF\xBB\xBF") + table_.toUtf8(); }

private:
    QString table_;
};

// The type of `records` picks the toCsv() overload, which lets both exports share one path to the
// file.
template <typename Records> QString writeWhole(const Records& records, const QString& path) {
    return writePrivateFile(toCsv(records), path);
}

} // namespace

// QSaveFile collects the bytes in a temporary file and puts it in place of `path` on commit(). Any
// return before that drops the temporary file and leaves an earlier file at `path` as it was.
QString writePrivateFile(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удаётся создать файл %1: %2").arg(path, file.errorString());
    // Whatever the file held before.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write skips commit(), so a cut-off table never replaces a good one. The two-argument
    // arg() fills both places in one pass, so a "%2" inside the path is left alone.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Не удаётся записать файл %1: %2").arg(path, file.errorString());
    return {};
}

// 0 means no option was chosen and is tested first, so `right` is not consulted then. Option 3
// answered correctly reads "3 — верно".
QString finalAnswerTitle(const FinalAnswer& answer) {
    if (answer.chosen == 0)
        return QStringLiteral("нет ответа");
    return QStringLiteral("%1 — %2")
        .arg(answer.chosen)
        .arg(answer.right ? QStringLiteral("верно") : QStringLiteral("неверно"));
}

QByteArray toCsv(const std::vector<FinalTestResult>& results) {
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Класс"), QStringLiteral("Компьютер"),
                        QStringLiteral("Начало"), QStringLiteral("Окончание")};
    for (int q = 1; q <= kFinalQuestions; ++q)
        heading << QStringLiteral("Вопрос %1").arg(q);
    heading << QStringLiteral("Правильных ответов") << QStringLiteral("Оценка")
            << QStringLiteral("На экране ученика: верных") << QStringLiteral("На экране ученика: оценка")
            << QStringLiteral("Примечание");
    CsvTable table;
    table.row(heading);
    const QString time = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    for (const FinalTestResult& r : results) {
        QStringList cells{r.student, r.className, r.computer, r.started.toString(time),
                          r.finished.toString(time)};
        // The answers have to number kFinalQuestions, or the count, the mark and the notes would
        // slide under the wrong headings.
        for (const FinalAnswer& answer : r.answers)
            cells << finalAnswerTitle(answer);
        cells << QString::number(r.rightCount) << QString::number(r.mark);
        // What the screen showed, where it is not what the server worked out.
        cells << (r.screenDiffers ? QString::number(r.screenDiffers->rightCount) : QString())
              << (r.screenDiffers ? QString::number(r.screenDiffers->mark) : QString())
              << notesOf(r).join(QStringLiteral("; "));
        table.row(cells);
    }
    return table.bytes();
}

QString exportCsv(const std::vector<FinalTestResult>& results, const QString& path) {
    return writeWhole(results, path);
}

QByteArray toCsv(const std::vector<Attempt>& attempts) {
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Дата и время"), QStringLiteral("Среда"),
                        QStringLiteral("Анод"), QStringLiteral("Катод")};
    for (int step = 0; step < kJudgedSteps; ++step)
        heading << stepTitle(step);
    heading << QStringLiteral("Оценка") << QStringLiteral("На экране ученика: оценка")
            << QStringLiteral("Примечание");

    QString table;
    // Lines are appended in the order of the calls, so the heading has to go first. The separator
    // and line end are written out here as well as in CsvTable; a change of format has to be made
    // in both.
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
        // These cells stand under the stepTitle() headings, so `rightFirstTime` must follow the
        // same order of steps.
        for (const bool right : a.rightFirstTime)
            cells << (right ? QStringLiteral("верно") : QStringLiteral("с ошибкой"));
        // An unset `screenMarkDiffers` gives an empty cell, which keeps the notes in the last
        // column.
        cells << QString::number(a.mark)
              << (a.screenMarkDiffers ? QString::number(*a.screenMarkDiffers) : QString())
              << notesOf(a).join(QStringLiteral("; "));
        row(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + table.toUtf8();
}

QString exportCsv(const std::vector<Attempt>& attempts, const QString& path) {
    return writeWhole(attempts, path);
}

} // namespace journal
