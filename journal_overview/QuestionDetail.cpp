/*
 * Writes the HTML that explains one question of the final test or one step of the trainer, from
 * class figures already worked out. questionDetail() sorts the students by the option they chose,
 * using choosersOf(), and adds a block for each option before the question's overall figures.
 * stepDetail() adds up attempts over the same rows, then gives a table by pairs of metals.
 * Questions are numbered from 1 and steps from 0, which decides where an index needs 1 taken off.
 */
#include "QuestionDetail.h"

#include "MarkColours.h"
#include "QuestionText.h"
#include "Tables.h"

#include "journal/CsvExport.h"
#include "journal/RecordNotes.h"

#include <QCollator>

namespace overview {

namespace {

// Turns an int into a container index without a sign warning. The value must not be negative, as
// -1 would become a huge index.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// Plain QString comparison goes by character codes, which puts Ё before А and ё after я. The
// collator gives the Russian alphabetical order whatever the computer's language.
void sortNames(QStringList& names) {
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

// Names are escaped here, so callers pass them as plain text and must not escape them again.
QString namesOrNoOne(const QStringList& names) {
    return names.isEmpty() ? QStringLiteral("—") : names.join(QStringLiteral(", ")).toHtmlEscaped();
}

// The colour is filled in at once, so the functions below just put this in front and number their
// own placeholders from %1.
const QString kStyle = QStringLiteral("<style>body { font-size: 14px; } h3 { margin: 0 0 6px 0; } td { "
                                      "padding: 3px 6px; vertical-align: middle; }"
                                      " .right { color: %1; font-weight: bold; } .wrong { color: "
                                      "#8B0000; } .note { color: #444444; }</style>")
                           .arg(htmlColour(kRightAnswer));

} // namespace

// Slot 0 collects those who gave no answer, and slots 1 to kMostOptions those who chose that
// option: a student whose answer is 3 goes into slot 3. Students without the test that counts are
// in no slot.
std::vector<QStringList> choosersOf(const journal::ClassFigures& figures, int question) {
    std::vector<QStringList> choosers(at(journal::kMostOptions + 1));
    for (const journal::StudentRow& row : figures.overview.rows)
        if (const auto& test = row.test(figures.which)) {
            // Keeps an odd stored value from indexing outside the vector: -1 falls into slot 0,
            // and anything above kMostOptions into the last one.
            const int chosen = std::clamp(test->answers[at(question - 1)].chosen, 0, journal::kMostOptions);
            choosers[at(chosen)] << journal::visibleName(row.student);
        }
    for (QStringList& names : choosers)
        sortNames(names);
    return choosers;
}

// Gives plain text, empty when there are no flags; questionDetail() escapes it before adding it to
// the page.
QString flagsText(const journal::QuestionFigures& question) {
    QStringList flags;
    for (const journal::ItemFlag flag : question.flags)
        flags << QStringLiteral("%1 (%2)").arg(journal::ruleOf(flag).name, journal::ruleOf(flag).rule);
    return flags.join(QStringLiteral("; "));
}

// `number` counts from 1, so its figures are at number - 1.
QString questionDetail(const journal::ClassFigures& figures, int number, FormulaImages& images,
                       qreal devicePixelRatio) {
    const final_test::Question& question = final_test::question(number);
    const journal::QuestionFigures& item = figures.items.questions[at(number - 1)];
    const int students = figures.items.students;
    const std::vector<QStringList> choosers = choosersOf(figures, number);
    QString html = kStyle + QStringLiteral("<h3>Вопрос %1</h3><p>%2</p>")
                                .arg(number)
                                .arg(richText(question.text, images, devicePixelRatio));
    // Returning here also keeps the shares below from being divided by zero.
    if (students == 0)
        return html + QStringLiteral("<p class=\"note\">Итоговый тест у показанных учеников не пройден.</p>");
    // An option a block: its mark, itself and its share on a line, who chose it below.
    const auto row = [&](const QString& mark, const QString& option, int count, const QString& names,
                         bool right) {
        // The share is taken of all students with a counted test, not only of those who answered:
        // 5 of 20 gives 0.25 to percentOf().
        html += QStringLiteral("<p style=\"margin-top: 8px\"><span class=\"%1\">%2</span>&nbsp; %3 &nbsp; "
                               "<b>%4</b>&nbsp;(%5&nbsp;из&nbsp;%6)")
                    .arg(right ? QStringLiteral("right") : QStringLiteral("wrong"), mark, option,
                         percentOf(double(count) / students))
                    .arg(count)
                    .arg(students);
        if (!names.isEmpty())
            html += QStringLiteral("<br><span class=\"note\">%1</span>").arg(names);
        html += QStringLiteral("</p>");
    };
    // Counting from 1 lets the same number serve for the right option and for the slot in
    // `choosers`; only the list of options needs 1 taken off.
    for (int option = 1; option <= int(question.options.size()); ++option) {
        const bool right = option == question.right;
        const QStringList& names = choosers[at(option)];
        // Names are given for wrong options only. The right one still shows its count and share.
        row(right ? QStringLiteral("✓&nbsp;верный") : QStringLiteral("%1.").arg(option),
            richText({question.options[at(option - 1)]}, images, devicePixelRatio), int(names.size()),
            right || names.isEmpty() ? QString() : QStringLiteral("Выбрали: ") + namesOrNoOne(names), right);
    }
    // The block for no answer appears only if someone left the question out.
    if (!choosers[0].isEmpty())
        row(QStringLiteral("—"), QStringLiteral("нет ответа"), int(choosers[0].size()),
            QStringLiteral("Не ответили: ") + namesOrNoOne(choosers[0]), false);
    // The discrimination may have no value, and then words stand in place of a number.
    html += QStringLiteral("<p>Верно ответили: <b>%1</b> (%2 из %3). Различительная сила: <b>%4</b>.")
                .arg(percentOf(item.facility))
                .arg(item.right)
                .arg(students)
                .arg(item.discrimination ? decimal(*item.discrimination)
                                         : QStringLiteral("не определена (ответы не различаются)"));
    if (!item.flags.empty())
        html += QStringLiteral("<br><b>Отметка:</b> %1.").arg(flagsText(item).toHtmlEscaped());
    html += QStringLiteral("</p>");
    if (figures.items.fewStudents)
        html +=
            QStringLiteral("<p class=\"note\">Учеников меньше %1: доли и различительная сила ненадёжны.</p>")
                .arg(journal::kFewStudents);
    return html;
}

// `step` counts from 0 and indexes stepsRight directly, both for the students and for the pairs.
QString stepDetail(const journal::ClassFigures& figures, int step) {
    QStringList missed;
    int attempts = 0;
    int right = 0;
    for (const journal::StudentRow& row : figures.overview.rows) {
        attempts += row.attempts;
        right += row.stepsRight[at(step)];
        // A student with 5 attempts and 3 right at this step is listed with "2 из 5"; one who was
        // right each time, or never tried, is not listed.
        if (const int wrong = row.attempts - row.stepsRight[at(step)]; wrong > 0)
            missed << QStringLiteral("%1 (%2 из %3)")
                          .arg(journal::visibleName(row.student))
                          .arg(wrong)
                          .arg(row.attempts);
    }
    // The whole entries are sorted, but each begins with the name, so they come out by name.
    sortNames(missed);
    QString html = kStyle + QStringLiteral("<h3>Шаг тренажёра «%1»</h3>").arg(journal::stepTitle(step));
    // As with a question nobody answered, this return guards the division below.
    if (attempts == 0)
        return html + QStringLiteral("<p class=\"note\">У показанных учеников нет попыток в тренажёре.</p>");
    html += QStringLiteral("<p>Верно с первой попытки: <b>%1</b> (%2 из %3 попыток).</p>")
                .arg(percentOf(double(right) / attempts))
                .arg(right)
                .arg(attempts);
    html += QStringLiteral("<p><b>Ошибались с первой попытки</b> (сколько попыток из всех): %1</p>")
                .arg(namesOrNoOne(missed));
    html += QStringLiteral("<p><b>По парам металлов</b></p><table cellspacing=\"0\"><tr><td><b>Среда</b></td>"
                           "<td><b>Анод / катод</b></td><td align=\"right\"><b>Попыток</b></td>"
                           "<td align=\"right\"><b>Верно с первой</b></td></tr>");
    // A pair with no attempts is divided by 1 instead of 0, so its share comes out as 0.
    for (const journal::CouplePractice& couple : figures.overview.couples)
        html +=
            QStringLiteral(
                "<tr><td>%1</td><td>%2 / %3</td><td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                .arg(journal::mediumTitle(couple.medium).toHtmlEscaped(), couple.anode.toHtmlEscaped(),
                     couple.cathode.toHtmlEscaped())
                .arg(couple.attempts)
                .arg(percentOf(double(couple.stepsRight[at(step)]) / std::max(1, couple.attempts)));
    html += QStringLiteral(
        "</table><p class=\"note\">Журнал хранит пару, на которой ученик закончил попытку, и "
        "верен ли каждый шаг с первой попытки; какие неверные реакции выбирались, он не хранит.</p>");
    return html;
}

} // namespace overview
