/*
 * Shows one student's journal records: a chart of marks, the final tests as HTML with formula
 * pictures, and a table of trainer attempts. show() fills these from one set of records and
 * clear() empties them, leaving a message in the title. Both keep shown_ and the remove button in
 * step with what is on the page. Removal starts from shown_: the dialog yields the chosen ids, and
 * OnRemove passes them to the owner of the page, which does the deleting.
 */
#include "StudentPage.h"

#include "MarkColours.h"
#include "MarksChart.h"
#include "QuestionText.h"
#include "RemoveRecordsDialog.h"
#include "Tables.h"

#include "journal/CsvExport.h"
#include "journal/RecordNotes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace overview {

namespace {

// The format for the moments of both tests and attempts on this page.
const QString kWhen = QStringLiteral("dd.MM.yyyy HH:mm");

// Lets int counters index the containers without a sign conversion warning at each use.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// The attempts' columns: the mark beside the couple, where it is in sight however wide the steps.
enum AttemptColumn { When, Medium, Couple, Mark, FirstStep, Note = FirstStep + journal::kJudgedSteps };

// The order must match AttemptColumn: four fixed columns, one for each judged step, then the note.
// A heading added here needs its place in the enum too.
QStringList attemptHeadings() {
    QStringList headings{QStringLiteral("Дата и время"), QStringLiteral("Среда"),
                         QStringLiteral("Анод / катод"), QStringLiteral("Оценка")};
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        headings << journal::stepTitle(step);
    headings << QStringLiteral("Примечание");
    return headings;
}

// The non-breaking spaces widen the coloured patch around the figure, since the mark is an inline
// span.
QString markCell(int mark) {
    const MarkColours colours = markColours(mark);
    return QStringLiteral(
               "<span style=\"background-color:%1; color:%2; font-weight:bold\">&nbsp;%3&nbsp;</span>")
        .arg(colours.background.name(), colours.text.name())
        .arg(mark);
}

// The check for an empty text guards the access to the first character.
QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Builds the whole text for the tests and, through richText(), puts the pictures it refers to into
// images. The caller must therefore give it the map of the browser that will show the HTML.
QString testsHtml(const std::vector<journal::FinalTestResult>& tests, FormulaImages& images, qreal dpr) {
    if (tests.empty())
        return QStringLiteral("<p>Итоговый тест не пройден.</p>");
    QString html =
        QStringLiteral("<style>td { padding: 2px 6px; vertical-align: middle; } .right { color: %1; }"
                       " .wrong { color: #8B0000; }</style>")
            .arg(htmlColour(kRightAnswer));
    int number = 0;
    for (const journal::FinalTestResult& test : tests) {
        html += QStringLiteral("<h3>Тест %1 из %2: %3, оценка %4 (верно %5 из 11)</h3>")
                    .arg(++number)
                    .arg(tests.size())
                    .arg(test.finished.toString(kWhen), markCell(test.mark))
                    .arg(test.rightCount);
        if (const QStringList notes = journal::notesOf(test); !notes.isEmpty()) {
            // The notes are escaped before they enter the HTML; the full stop ends them as a
            // sentence, so the explanations below can follow on.
            QString said = capitalised(notes.join(QStringLiteral("; "))).toHtmlEscaped() + QLatin1Char('.');
            // Tells the teacher which mark counts when the screen showed another: the one the
            // server worked out from the chosen answers.
            if (test.screenDiffers)
                said += QStringLiteral(" В журнале — оценка, которую сервер поставил по выбранным ответам; "
                                       "то, что показал экран, с ними не сходится.");
            // A test with a doubt stays listed among the others, so its standing is explained here
            // beside it.
            if (!test.doubt.isEmpty())
                said += QStringLiteral(" Сервер хранит этот тест, но не считает его ни первым, ни последним "
                                       "тестом ученика.");
            html += QStringLiteral("<p class=\"wrong\"><b>%1</b></p>").arg(said);
        }
        html += QStringLiteral(
            "<table cellspacing=\"0\" border=\"1\" style=\"border-collapse: collapse\">"
            "<tr><th>№</th><th>Вопрос</th><th>Выбрано</th><th>Верный ответ</th><th></th></tr>");
        // Questions count from 1 and answers from 0: question 1 reads answers[0].
        for (int q = 1; q <= journal::kFinalQuestions; ++q) {
            const final_test::Question& question = final_test::question(q);
            const journal::FinalAnswer& answer = test.answers[at(q - 1)];
            // The chosen option also counts from 1, so choice 3 reads options[2]. A choice of 0 or
            // beyond the options is shown as no answer.
            const QString chosen = answer.chosen >= 1 && answer.chosen <= int(question.options.size())
                                       ? richText({question.options[at(answer.chosen - 1)]}, images, dpr)
                                       : QStringLiteral("<i>нет ответа</i>");
            // The number goes in first and the five texts together in one call, so a percent sign
            // in a question or a formula is not taken for a placeholder. The right option is
            // written out only where the answer was wrong; otherwise its cell stays empty.
            html += QStringLiteral(
                        "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td class=\"%5\">%6</td></tr>")
                        .arg(q)
                        .arg(plainQuestion(q).toHtmlEscaped(), chosen,
                             answer.right ? QStringLiteral("")
                                          : richText({question.options[at(question.right - 1)]}, images, dpr),
                             answer.right ? QStringLiteral("right") : QStringLiteral("wrong"),
                             answer.right ? QStringLiteral("✓ верно") : QStringLiteral("✗ неверно"));
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace

// Asks for every spelling gathered in the row: one typed in two ways gives a filter with both
// names. A row without spellings falls back on the student's own name, so the list of students is
// not left empty.
journal::Filter recordsOf(const journal::StudentRow& row) {
    journal::Filter filter;
    filter.className = row.className;
    filter.students = row.typedAs.isEmpty() ? QStringList{row.student} : row.typedAs;
    return filter;
}

StudentPage::StudentPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StudentPage"));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("StudentTitle"));
    title_->setWordWrap(true);
    // The title can be selected and copied by mouse or keyboard; the strong focus policy lets Tab
    // and a click reach it.
    title_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    title_->setFocusPolicy(Qt::StrongFocus);
    QFont big = title_->font();
    big.setPixelSize(17);
    big.setBold(true);
    title_->setFont(big);
    marks_ = new MarksChart(this);
    tests_ = new FormulaBrowser(this);
    tests_->setObjectName(QStringLiteral("StudentTests"));
    tests_->setAccessibleName(QStringLiteral("Итоговые тесты ученика"));
    attempts_ = makeTable(this, "StudentAttempts", QStringLiteral("Попытки в тренажёре"), attemptHeadings());
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tests_);
    split->addWidget(attempts_);
    // Extra height is shared three to one in favour of the tests, whose tables are the longer
    // reading.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    remove_ = new QPushButton(QStringLiteral("Удалить записи…"), this);
    remove_->setObjectName(QStringLiteral("RemoveRecordsButton"));
    remove_->setToolTip(QStringLiteral("Удалить из журнала записи ученика, которых не должно быть в нём"));
    connect(remove_, &QPushButton::clicked, this, &StudentPage::chooseToRemove);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title_, 1);
    heading->addWidget(remove_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->addLayout(heading);
    column->addWidget(marks_);
    column->addWidget(split, 1);
    // Must come last, for clear() touches the title, the button, the chart, the browser and the
    // table made above.
    clear(QStringLiteral("Выберите ученика в таблице учеников (двойной щелчок или Enter)."));
}

// Forgets the records along with the view, so that removal cannot act on a student no longer
// shown. The reason given takes the place of the student's name.
void StudentPage::clear(const QString& why) {
    shown_.reset();
    remove_->setEnabled(false);
    title_->setText(why);
    marks_->setMarks({});
    tests_->images.clear();
    tests_->setHtml({});
    attempts_->setRowCount(0);
}

// Does nothing without a student or when the student has no records. OnRemove is called only after
// the dialog was accepted with at least one id; the row goes with the ids to say whose records
// they are.
void StudentPage::chooseToRemove() {
    if (!shown_ || (shown_->tests.empty() && shown_->attempts.empty()))
        return;
    RemoveRecordsDialog dialog(this, studentRemovalWording(*shown_), studentRemovalChoices(*shown_));
    if (dialog.exec() == QDialog::Accepted && !dialog.chosen().isEmpty() && OnRemove)
        OnRemove(shown_->row, dialog.chosen());
}

void StudentPage::show(const StudentRecords& records) {
    // Kept for chooseToRemove(), which builds its list from the records on the page.
    shown_ = records;
    remove_->setEnabled(!records.tests.empty() || !records.attempts.empty());
    const journal::StudentRow& row = records.row;
    QString title = journal::visibleName(row.student);
    if (!row.className.isEmpty())
        title += QStringLiteral(", ") + row.className;
    // The spellings are added only when they tell something new: more than one, or a single one
    // that differs from the name shown. One spelling equal to the name adds nothing.
    if (row.typedAs.size() > 1 || (!row.typedAs.isEmpty() && row.typedAs.front() != row.student)) {
        QStringList typed;
        for (const QString& name : row.typedAs)
            typed << journal::visibleName(name);
        title += QStringLiteral(" (вводили как: %1)").arg(typed.join(QStringLiteral(", ")));
    }
    title_->setText(title);

    std::vector<MarksChart::Mark> marks;
    // The third value tells a test (true) from a trainer attempt (false); the fourth is false for
    // a test that carries a doubt.
    for (const journal::FinalTestResult& test : records.tests)
        marks.push_back({test.finished, test.mark, true, test.doubt.isEmpty()});
    for (const journal::Attempt& attempt : records.attempts)
        marks.push_back({attempt.finished, attempt.mark, false});
    marks_->setMarks(std::move(marks));

    // The pictures of the previous student are dropped first, or the map would grow with every
    // student opened.
    tests_->images.clear();
    // testsHtml() runs before setHtml() as its argument, so the map already holds the pictures
    // when the browser asks for them by name. The widget's own pixel ratio keeps them sharp on its
    // screen.
    tests_->setHtml(testsHtml(records.tests, tests_->images, devicePixelRatioF()));

    // With sorting on, a row could move as soon as a cell in the sorted column is set, and the
    // remaining cells would land in another row. It is switched on again after the last row.
    attempts_->setSortingEnabled(false);
    attempts_->setRowCount(int(records.attempts.size()));
    for (int r = 0; r < int(records.attempts.size()); ++r) {
        const journal::Attempt& attempt = records.attempts[at(r)];
        // The text begins with the day, so as text 01.02 would stand before 31.01 of the same
        // year; the item therefore also carries the moment as seconds.
        attempts_->setItem(
            r, When,
            new NumberItem(attempt.finished.toString(kWhen), double(attempt.finished.toSecsSinceEpoch())));
        attempts_->item(r, When)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        attempts_->setItem(r, Medium, textItem(journal::mediumTitle(attempt.medium)));
        attempts_->setItem(r, Couple, textItem(attempt.anode + QStringLiteral(" / ") + attempt.cathode));
        for (int step = 0; step < journal::kJudgedSteps; ++step) {
            const bool right = attempt.rightFirstTime[at(step)];
            // The number beside the sign, 1 for right and 0 for wrong, gives the column a value to
            // be ordered by.
            auto* cell = new NumberItem(right ? QStringLiteral("✓") : QStringLiteral("✗"), right ? 1 : 0);
            cell->setForeground(right ? kRightAnswer : kWrongAnswer);
            // A screen reader gets words in place of the bare tick or cross.
            cell->setData(Qt::AccessibleTextRole,
                          right ? QStringLiteral("верно с первой попытки") : QStringLiteral("с ошибкой"));
            attempts_->setItem(r, FirstStep + step, cell);
        }
        // The cell may show the screen's mark as well, but its number and colours come from the
        // journal's mark alone.
        auto* mark =
            new NumberItem(journal::markShown(attempt.mark, attempt.screenMarkDiffers), attempt.mark);
        mark->setBackground(markColours(attempt.mark).background);
        mark->setForeground(markColours(attempt.mark).text);
        attempts_->setItem(r, Mark, mark);
        auto* note = textItem(journal::notesOf(attempt).join(QStringLiteral("; ")));
        // Only an attempt with a note is highlighted and explained; the others keep a plain empty
        // cell.
        if (!note->text().isEmpty()) {
            note->setBackground(needsLookBackground());
            note->setToolTip(QStringLiteral("Оценка в журнале — по шагам попытки, как её поставил сервер; "
                                            "экран ученика показал другую."));
        }
        attempts_->setItem(r, Note, note);
    }
    // Turning sorting on again orders the filled table by the column the header marks.
    attempts_->setSortingEnabled(true);
    // Done after filling, since the widths are taken from the contents of the cells.
    attempts_->resizeColumnsToContents();
}

} // namespace overview
