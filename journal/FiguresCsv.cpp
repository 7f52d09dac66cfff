/*
 * Lays out one class's figures as a single text of five blocks with blank lines between them: what
 * was asked for, the students, the test as a whole, its questions and the trainer's steps.
 * figuresCsv() passes cells to Table as QVariants, and the type of each decides how it is written,
 * so a missing value has to arrive as an invalid variant and a count as an int. The figures are
 * taken as they come, not worked out again. exportFigures() writes the result through
 * writePrivateFile(), and datedFileName() builds a name from the same figures.
 */
#include "FiguresCsv.h"

#include "CsvExport.h"
#include "RecordNotes.h"

#include <QLocale>
#include <QVariant>

namespace journal {

namespace {

// For indexes that are known not to be negative; -1 would turn into a huge one.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// A row of cells: texts quoted as csvField() quotes them, numbers bare with the decimal comma.
class Table {
public:
    // An invalid variant leaves nothing between the semicolons, an int becomes plain digits, and a
    // double gets four decimals, so 0.41666 is written as 0,4167. Anything else is quoted as text,
    // including other integer types such as qint64, so counts must be passed as int to stay
    // numbers.
    void row(const QVariantList& cells) {
        QStringList written;
        for (const QVariant& cell : cells) {
            if (!cell.isValid())
                written << QString();
            else if (cell.typeId() == QMetaType::Int)
                written << QString::number(cell.toInt());
            else if (cell.typeId() == QMetaType::Double)
                written << QLocale(QLocale::Russian, QLocale::Russia).toString(cell.toDouble(), 'f', 4);
            else
                written << csvField(cell.toString());
        }
        text_ += written.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // An empty line ends a block; the next one may have a different number of columns.
    void gap() { text_ += QStringLiteral("\r\n"); }
    QByteArray bytes() const { return QByteArray("\xEF\xBB\xBF") + text_.toUtf8(); }

private:
    QString text_;
};

// A figure that could not be worked out becomes a blank cell, since a 0 would read as a measured
// value.
QVariant orNothing(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

// A dash stands for an end of the period that was left open.
QString day(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("—");
}

} // namespace

QByteArray figuresCsv(const ClassFigures& figures) {
    Table table;
    const Filter& filter = figures.filter;
    // The first lines record the choice behind the numbers, so the file can be understood on its
    // own. An empty class name in the filter means no restriction, hence "все".
    table.row(
        {QStringLiteral("Класс"), filter.className.isEmpty() ? QStringLiteral("все") : filter.className});
    table.row({QStringLiteral("С"), day(filter.from), QStringLiteral("по"), day(filter.to)});
    table.row({QStringLiteral("Составлено"), figures.made.toString(QStringLiteral("dd.MM.yyyy HH:mm"))});
    table.row({QStringLiteral("Считается тест"),
               figures.which == WhichTest::First ? QStringLiteral("первый") : QStringLiteral("последний")});
    table.gap();

    QVariantList heading{QStringLiteral("Ученик"), QStringLiteral("Класс"), QStringLiteral("Оценка"),
                         QStringLiteral("Верных ответов"), QStringLiteral("Дата теста")};
    for (int q = 1; q <= kFinalQuestions; ++q)
        heading << QStringLiteral("Вопрос %1").arg(q);
    heading << QStringLiteral("Тестов") << QStringLiteral("Попыток в тренажёре")
            << QStringLiteral("Лучшая оценка") << QStringLiteral("В списке класса")
            << QStringLiteral("На экране ученика: оценка") << QStringLiteral("На экране ученика: верных")
            << QStringLiteral("Примечание");
    table.row(heading);
    for (const StudentRow& row : figures.overview.rows) {
        // Everything below that concerns a test, from the mark to the screen columns and notes,
        // follows this one choice of first or last test. The student may have none.
        const auto& test = row.test(figures.which);
        QVariantList cells{row.student, row.className};
        // Both branches must add the same number of cells, three and then one per question, or the
        // columns after them would shift for students without a test.
        if (test) {
            cells << test->mark << test->rightCount << test->finished.toString(QStringLiteral("dd.MM.yyyy"));
            // 1 and 0 rather than words, so that the average of a column is the share of right
            // answers.
            for (const FinalAnswer& answer : test->answers)
                cells << (answer.right ? 1 : 0);
        } else {
            // The reason why no test counts, when there is one, takes the place of the mark. An
            // empty text is turned into a blank cell, not a quoted one.
            const QString none = noCountedTest(row);
            cells << (none.isEmpty() ? QVariant() : QVariant(none)) << QVariant() << QVariant();
            for (int q = 0; q < kFinalQuestions; ++q)
                cells << QVariant();
        }
        // A best mark of 0 means there is none yet and is left blank.
        cells << row.finalTests << row.attempts << (row.bestMark ? QVariant(row.bestMark) : QVariant())
              << (row.listed ? QStringLiteral("да") : QStringLiteral("нет"));
        // Of the test that counts, what the screen showed where it is not what the server worked out.
        const bool differs = test && test->screenDiffers;
        // `differs` is false without a test, so `test` and its `screenDiffers` are read only when
        // both are there.
        cells << (differs ? QVariant(test->screenDiffers->mark) : QVariant())
              << (differs ? QVariant(test->screenDiffers->rightCount) : QVariant())
              << notesOf(row, figures.which).join(QStringLiteral("; "));
        table.row(cells);
    }
    table.gap();

    const TestFigures& items = figures.items;
    table.row({QStringLiteral("Учеников"), QStringLiteral("Среднее число верных"),
               QStringLiteral("Стандартное отклонение"), QStringLiteral("Альфа Кронбаха"),
               QStringLiteral("Стандартная ошибка измерения")});
    // With no students the mean is still its initial 0, which would look like a result, so the
    // cell is left blank.
    table.row({items.students, items.students ? QVariant(items.meanCount) : QVariant(),
               orNothing(items.sdCount), orNothing(items.alpha), orNothing(items.standardError)});
    table.gap();

    QVariantList questions{QStringLiteral("Вопрос"), QStringLiteral("Доля верных"),
                           QStringLiteral("Различительная сила")};
    // Options count from 1 here; index 0 of `chosen`, the unanswered, gets its own column after
    // them.
    for (int option = 1; option <= kMostOptions; ++option)
        questions << QStringLiteral("Выбрали %1").arg(option);
    questions << QStringLiteral("Без ответа") << QStringLiteral("Отметка");
    table.row(questions);
    for (const QuestionFigures& item : items.questions) {
        // The share is blank without students for the same reason as the mean above.
        QVariantList cells{item.number, items.students ? QVariant(item.facility) : QVariant(),
                           orNothing(item.discrimination)};
        for (int option = 1; option <= kMostOptions; ++option)
            cells << item.chosen[at(option)];
        // A question may carry two marks: a share of 0.95 with a discrimination of 0.10 gives
        // "слишком лёгкий, не различает" in one cell.
        QStringList flags;
        for (const ItemFlag flag : item.flags)
            flags << ruleOf(flag).name;
        cells << item.chosen[0] << flags.join(QStringLiteral(", "));
        table.row(cells);
    }
    table.gap();

    table.row({QStringLiteral("Шаг тренажёра"), QStringLiteral("Доля верных с первой попытки")});
    // The same index picks the title and the share, so `shares.steps` must be in the order of
    // stepTitle().
    for (int step = 0; step < kJudgedSteps; ++step)
        table.row({stepTitle(step), orNothing(figures.shares.steps[at(step)])});
    return table.bytes();
}

QString exportFigures(const ClassFigures& figures, const QString& path) {
    return writePrivateFile(figuresCsv(figures), path);
}

// Only letters and digits of the class go into the name, so a slash or quote typed in the filter
// cannot end up there: 9 "А" becomes 9А. `what` and `extension` are used as given.
QString datedFileName(const QString& what, const ClassFigures& figures, const QString& extension) {
    QString className;
    for (const QChar c : figures.filter.className.simplified())
        if (c.isLetterOrNumber())
            className += c;
    // The hyphen after the class belongs to the second part, so without a class the name has just
    // one hyphen before the date.
    return QStringLiteral("%1-%2%3.%4")
        .arg(what, className.isEmpty() ? QString() : className + QLatin1Char('-'),
             figures.made.date().toString(Qt::ISODate), extension);
}

} // namespace journal
