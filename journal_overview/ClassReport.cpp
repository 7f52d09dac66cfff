/*
 * Turns one set of class figures into an HTML text and prints that text as an A4 PDF. reportHtml()
 * joins the heading, the students' table with its notes, the test analysis and the trainer's
 * steps, each built by a helper that only reads the figures. writeReport() loads the result into a
 * QTextDocument, lays it out once to move stranded headings, and then prints it. The order there
 * matters: resolution, font and style sheet come before the HTML, and the headings are settled
 * before printing. Fonts and screen are asked for, so a QGuiApplication has to be running.
 */
#include "ClassReport.h"

#include "MarkColours.h"
#include "QuestionDetail.h"
#include "QuestionText.h"
#include "Tables.h"

#include "journal/CsvExport.h"
#include "journal/RecordNotes.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace overview {

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

// The resolution a document's lengths are written in, whatever it is printed on: the screen's, as
// Qt's text layout takes it.
int documentDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
}

// A heading left at the foot of a page, with what it heads on the next, starts the next page
// instead: the pages are laid out here as printing lays them out (the device's whole page, 2 cm
// margins), and a heading with fewer than four lines of room below it gets a page break before it.
void keepHeadingsWithWhatFollows(QTextDocument& document, QPaintDevice& device) {
    // In the device's dots, to be compared with layout positions: at 300 dpi it is int(2 / 2.54 *
    // 300) = 236.
    const qreal margin = int(2 / 2.54 * device.logicalDpiY());
    // Has to come before anything is measured, so that fonts and lengths are laid out at the
    // printer's resolution and not the screen's.
    document.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    // The margin is set in the document's own units, which the layout scales to the device.
    root.setMargin(int(2 / 2.54 * documentDpi()));
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(QSizeF(device.width(), device.height()));
    const qreal page = device.height();
    const qreal room = 4 * QFontMetricsF(document.defaultFont(), &device).lineSpacing();
    // Goes from top to bottom because each break inserted moves everything after it: the next
    // heading is measured with the earlier breaks already in place.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        // The layout is one tall strip of pages, and the remainder gives the place within a page.
        // With pages 3508 dots high, a margin of 236 and room of 170, a heading ending at 6700
        // stands at 3192; 3192 + 170 = 3362 is beyond 3508 - 236 = 3272, so it gets a break.
        const qreal foot = std::fmod(document.documentLayout()->blockBoundingRect(block).bottom(), page);
        if (foot + room <= page - margin)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    // Unpaginated again, so printing lays it out afresh the same way and numbers the pages.
    document.setPageSize(QSizeF());
}

// Names and notes pass through here before they join the HTML, so that a < or & in them is printed
// as a character and not read as markup.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString markCell(int mark) {
    const MarkColours colours = markColours(mark);
    return QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><font color=\"%2\"><b>%3</b></font></td>")
        .arg(colours.background.name(), colours.text.name())
        .arg(mark);
}

// Either end of the period may be absent, which gives four wordings: all days, both dates, only a
// start or only an end. The text is never empty, and reportHtml() relies on that when it
// capitalises the first letter.
QString days(const journal::Filter& filter) {
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (!filter.from && !filter.to)
        return QStringLiteral("за все дни");
    if (filter.from && filter.to)
        return QStringLiteral("с %1 по %2").arg(filter.from->toString(format), filter.to->toString(format));
    return filter.from ? QStringLiteral("с %1").arg(filter.from->toString(format))
                       : QStringLiteral("по %1").arg(filter.to->toString(format));
}

// The marks' table is set in 8 points of the report's font; a name wider than this many points is
// cut there (and printed whole among the notes), so the marks beside it stay on the page.
const QString kReportFont = QStringLiteral("Liberation Sans");
constexpr double kMarksPoints = 8;
// 135 points are 135 / 72 * 2.54, about 4.8 cm, of the 17 cm that 2 cm margins leave on an A4
// page.
constexpr double kWidestPrintedName = 135;

QString printedName(const QString& name) {
    // Measured ten times over in pixels, as points: the metrics of a font set in pixels do not
    // depend on any screen.
    QFont font(kReportFont);
    // 8 points become 80 pixels and the limit of 135 becomes 1350, so a name measuring 1400 is cut
    // and one measuring 1300 is kept whole.
    font.setPixelSize(int(10 * kMarksPoints));
    const QString visible = journal::visibleName(name);
    return QFontMetricsF(font).elidedText(visible, Qt::ElideRight, 10 * kWidestPrintedName);
}

// What the students' table notes about its rows, by their numbers there.
QString notesList(const journal::ClassFigures& figures) {
    QString items;
    bool recordsNoted = false;
    int number = 0;
    for (const journal::StudentRow& row : figures.overview.rows) {
        ++number;
        // Remembers whether some row carries the (!) sign, by the same test studentsTable() uses,
        // so the sign is explained only when it is printed.
        recordsNoted = recordsNoted || journal::recordsNoted(row, figures.which);
        const QStringList notes = journal::notesOf(row, figures.which);
        const QString name = journal::visibleName(row.student);
        // A name that printedName() changed is listed even without notes, since this is where the
        // reader finds it whole.
        if (!notes.isEmpty() || printedName(row.student) != name)
            items += QStringLiteral("<br>%1. %2%3")
                         .arg(number)
                         .arg(escaped(name), notes.isEmpty() ? QString()
                                                             : QStringLiteral(": ") +
                                                                   escaped(notes.join(QStringLiteral("; "))));
    }
    if (items.isEmpty())
        return {};
    return QStringLiteral("<p><b>Примечания.</b>%1%2</p>")
        .arg(recordsNoted
                 ? QStringLiteral(" (!) — к записям ученика есть замечание; в журнале оценки, которые "
                                  "сервер поставил по ответам и шагам ученика.")
                 : QString(),
             items);
}

QString studentsTable(const journal::ClassFigures& figures) {
    QString html = QStringLiteral("<table class=\"marks\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
                                  "<tr><th>№</th><th align=\"left\">Ученик</th><th>Оценка</th><th>Дата</th>");
    for (int q = 1; q <= journal::kFinalQuestions; ++q)
        html += QStringLiteral("<th>%1</th>").arg(q);
    html += QStringLiteral("<th>Тестов</th><th>Попыток</th><th>Лучшая</th></tr>");
    int number = 0;
    for (const journal::StudentRow& row : figures.overview.rows) {
        const auto& test = row.test(figures.which);
        // The name is cut before it is escaped: the other way round, the cut could fall inside an
        // entity such as &amp;amp; and the width would be measured on markup. The class and the
        // signs added below are not part of the measured width.
        QString name = escaped(printedName(row.student));
        if (figures.filter.className.isEmpty() && !row.className.isEmpty())
            name += QStringLiteral(", ") + escaped(row.className);
        if (row.unlisted)
            name += QStringLiteral(" <i>(нет в списке)</i>");
        if (journal::recordsNoted(row, figures.which))
            name += QStringLiteral(" <font color=\"#8B0000\"><b>(!)</b></font>");
        // The number is put in first and the name last, because each further arg() looks for
        // places in the text so far: a name containing %2 would otherwise have that replaced.
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td>").arg(++number).arg(name);
        if (test) {
            html += markCell(test->mark) + QStringLiteral("<td align=\"center\">%1</td>")
                                               .arg(test->finished.toString(QStringLiteral("dd.MM.yy")));
            // Adds one cell per answer under the numbered headings, so the columns line up only
            // while a test holds kFinalQuestions answers in question order.
            for (const journal::FinalAnswer& answer : test->answers)
                html += answer.right ? QStringLiteral("<td align=\"center\"><font color=\"%1\">✓</font></td>")
                                           .arg(htmlColour(kRightAnswer))
                                     : QStringLiteral("<td align=\"center\"><font color=\"%1\">✗</font></td>")
                                           .arg(htmlColour(kWrongAnswer));
        } else {
            // One cell stands in for the mark, the date and all question columns, hence 2 +
            // kFinalQuestions. A reason from noCountedTest() is shown if there is one, otherwise
            // simply that there is no test.
            html +=
                QStringLiteral("<td align=\"center\" colspan=\"%1\"><font color=\"#555555\">%2</font></td>")
                    .arg(2 + journal::kFinalQuestions)
                    .arg(journal::noCountedTest(row).isEmpty() ? QStringLiteral("теста нет")
                                                               : journal::noCountedTest(row));
        }
        // A count of zero tests is left blank, while zero attempts is printed as 0. A best mark of
        // 0 means there is none and gives an empty cell.
        html += QStringLiteral("<td align=\"center\">%1</td><td align=\"center\">%2</td>")
                    .arg(row.finalTests ? QString::number(row.finalTests) : QString())
                    .arg(row.attempts);
        html += row.bestMark ? markCell(row.bestMark) : QStringLiteral("<td></td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>") + notesList(figures);
}

QString testFigures(const journal::ClassFigures& figures) {
    const journal::TestFigures& items = figures.items;
    QString html = QStringLiteral("<h2>Анализ итогового теста</h2><p>");
    html += QStringLiteral("Тестов в расчёте: %1, по одному на ученика (%2). ")
                .arg(items.students)
                .arg(figures.which == journal::WhichTest::First ? QStringLiteral("первый тест каждого")
                                                                : QStringLiteral("последний тест каждого"));
    // With no tests there is no average to give, so the sentence is left out; the question table
    // below is still printed, with a dash for the share of right answers.
    if (items.students)
        html +=
            QStringLiteral("Среднее число верных ответов: <b>%1</b> из 11; стандартное отклонение: %2; альфа "
                           "Кронбаха: %3; стандартная ошибка измерения: %4 ответа.")
                .arg(decimal(items.meanCount), decimalOrDash(items.sdCount), decimalOrDash(items.alpha),
                     decimalOrDash(items.standardError));
    html += QStringLiteral("</p>");
    if (items.fewStudents)
        html += QStringLiteral(
                    "<p><font color=\"#8B0000\"><b>Учеников меньше %1: показатели ненадёжны.</b></font></p>")
                    .arg(journal::kFewStudents);
    html +=
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr><th>№</th>"
                       "<th align=\"left\" width=\"36%\">Вопрос</th><th>Верно</th><th>Различ.<br>сила</th>");
    // Each option's column wide enough for a class's count beside the right one's mark.
    for (int option = 1; option <= journal::kMostOptions; ++option)
        html += QStringLiteral("<th width=\"5%\">%1</th>").arg(option);
    html += QStringLiteral("<th width=\"5%\">Нет</th><th align=\"left\" width=\"17%\">Отметка</th></tr>");
    for (const journal::QuestionFigures& item : items.questions) {
        const final_test::Question& question = final_test::question(item.number);
        // The question and both figures go into one arg() call, which fills its places in a single
        // pass, so a percent sign inside one of them cannot be taken for a place.
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td><td align=\"center\">%3</td>"
                               "<td align=\"center\">%4</td>")
                    .arg(item.number)
                    .arg(escaped(plainQuestion(item.number)),
                         items.students ? percentOf(item.facility) : QStringLiteral("—"),
                         decimalOrDash(item.discrimination));
        for (int option = 1; option <= journal::kMostOptions; ++option) {
            // Questions may have fewer options than the table has columns. For one with three
            // options of which the second is right, chosen by 12, column 2 shows a bold ✓12 and
            // the columns past 3 stay empty.
            const bool exists = option <= int(question.options.size());
            html += QStringLiteral("<td align=\"center\">%1</td>")
                        .arg(!exists ? QString()
                             : option == question.right
                                 ? QStringLiteral("<b>✓%1</b>").arg(item.chosen[at(option)])
                                 : QString::number(item.chosen[at(option)]));
        }
        QStringList flags;
        for (const journal::ItemFlag flag : item.flags)
            flags << journal::ruleOf(flag).name;
        // Index 0 of chosen counts the students who gave no answer; the options themselves start
        // at index 1, as in the loop above.
        html += QStringLiteral("<td align=\"center\">%1</td><td><font color=\"#8B0000\">%2</font></td></tr>")
                    .arg(item.chosen[0])
                    .arg(escaped(flags.join(QStringLiteral(", "))));
    }
    html += QStringLiteral(
        "</table><p><small>✓ — верный вариант; в столбцах 1–4 — сколько учеников выбрали вариант. ");
    // The legend takes its names from the same rules as the flags in the table, so a rule added to
    // the journal's set explains itself here.
    for (const journal::ItemRule& rule : journal::itemRules())
        html += QStringLiteral("<b>%1</b>: %2. ").arg(escaped(rule.name), escaped(rule.rule));
    html +=
        QStringLiteral("Различительная сила — связь ответа на вопрос с числом верных ответов на остальные "
                       "вопросы (от −1 до 1).</small></p>");
    return html;
}

QString stepsTable(const journal::ClassFigures& figures) {
    QString html =
        QStringLiteral("<h2>Тренажёр: верно с первой попытки</h2><table border=\"1\" cellspacing=\"0\" "
                       "cellpadding=\"2\"><tr>");
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        html += QStringLiteral("<th>%1</th>").arg(escaped(journal::stepTitle(step)));
    html += QStringLiteral("</tr><tr>");
    for (int step = 0; step < journal::kJudgedSteps; ++step) {
        // A step's share may be absent, and that is printed as a dash to keep it apart from a real
        // 0%.
        const auto& share = figures.shares.steps[at(step)];
        html += QStringLiteral("<td align=\"center\">%1</td>")
                    .arg(share ? percentOf(*share) : QStringLiteral("—"));
    }
    return html + QStringLiteral("</tr></table>");
}

} // namespace

QString reportHtml(const journal::ClassFigures& figures) {
    const QString className = figures.filter.className.trimmed();
    QString period = days(figures.filter);
    period[0] = period[0].toUpper();
    QString html =
        QStringLiteral("<html><body><h1>%1: итоговый тест и тренажёр</h1><p>%2. Составлено %3.</p>")
            .arg(className.isEmpty() ? QStringLiteral("Все классы")
                                     : QStringLiteral("Класс ") + escaped(className),
                 period, figures.made.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    if (!figures.filter.nameContains.trimmed().isEmpty())
        html += QStringLiteral("<p>Только ученики, в имени которых есть «%1».</p>")
                    .arg(escaped(figures.filter.nameContains.trimmed()));
    html += studentsTable(figures) + testFigures(figures) + stepsTable(figures);
    return html + QStringLiteral("</body></html>");
}

QString writeReport(const journal::ClassFigures& figures, const QString& path) {
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a report already
    // at this path stays whole if writing fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удаётся создать файл %1: %2").arg(path, file.errorString());
    // Set before any content is written, as the report holds students' names and marks.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // The inner block ends the writer and the document before commit(), so nothing still uses
        // the file when it is closed and renamed.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // The document sets its own margins of 2 cm on every side as it prints.
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Журнал класса %1").arg(figures.filter.className));
        writer.setCreator(QStringLiteral("tavrolin-journal"));
        QTextDocument document;
        QFont font(kReportFont);
        font.setPointSizeF(9);
        document.setDefaultFont(font);
        // A default style sheet affects only HTML set after it, so this must stay above setHtml().
        // The %1 becomes 8, the size printedName() measures with; both come from kMarksPoints so
        // that the cut fits the print.
        document.setDefaultStyleSheet(
            QStringLiteral(
                "h1 { font-size: 15pt; } h2 { font-size: 12pt; } th { background-color: "
                "#EEEEEE; } table.marks td, table.marks th { white-space: nowrap; font-size: %1pt; }")
                .arg(kMarksPoints));
        document.setHtml(reportHtml(figures));
        keepHeadingsWithWhatFollows(document, writer);
        document.print(&writer);
    }
    // A failed write during printing also surfaces here, because commit() refuses the file after
    // any write error.
    if (!file.commit())
        return QStringLiteral("Не удаётся записать файл %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace overview
