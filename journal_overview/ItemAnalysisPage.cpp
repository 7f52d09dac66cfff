/*
 * Fills two tables and a detail pane from one set of class figures. The constructor builds the
 * widgets and ties the question table's selection to showDetail(); show() then keeps a copy of the
 * figures, rewrites both tables and restores the question that was selected. The user can sort the
 * question table, so after filling, a row is found by the question number in its first column and
 * not by its position. showDetail() reads that number and the kept figures to write the pane, so
 * figures_ has to be set before the selection is restored.
 */
#include "ItemAnalysisPage.h"

#include "QuestionDetail.h"
#include "QuestionText.h"
#include "Tables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace overview {

namespace {

// Lets the int counters used for Qt rows and columns index the figures' containers without a
// signed to unsigned conversion warning.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// Column positions in the question table, in the same order as questionHeadings(). The options
// take kMostOptions columns from FirstOption (3) on, so with four options they are columns 3 to 6,
// NoAnswer is 7 and Flags is 8.
enum QuestionColumn {
    Number,
    Facility,
    Discrimination,
    FirstOption,
    NoAnswer = FirstOption + journal::kMostOptions,
    Flags
};

// Adding a column here means adding it to QuestionColumn at the same place, since the cells are
// set by those numbers.
QStringList questionHeadings() {
    QStringList headings{QStringLiteral("№"), QStringLiteral("Верно"), QStringLiteral("Различ.")};
    for (int option = 1; option <= journal::kMostOptions; ++option)
        headings << QString::number(option);
    headings << QStringLiteral("Нет") << QStringLiteral("Отметка");
    return headings;
}

// What each short heading stands for, for its tooltip and a screen reader.
QString headingMeaning(int column) {
    // The option columns are a range, so they are tested before the switch: column 4 gives 4 - 3 +
    // 1, option 2.
    if (column >= FirstOption && column < NoAnswer)
        return QStringLiteral("Выбрали вариант %1").arg(column - FirstOption + 1);
    switch (column) {
    case Number:
        return QStringLiteral("Номер вопроса");
    case Facility:
        return QStringLiteral("Доля верных ответов");
    case Discrimination:
        return QStringLiteral("Различительная сила");
    case NoAnswer:
        return QStringLiteral("Без ответа");
    default:
        return QStringLiteral("Отметка вопроса");
    }
}

// The legend is built from journal::itemRules(), so it names the marks as the rules do. Names and
// rules are escaped because the result holds tags and the label shows it as rich text.
QString rulesText() {
    QStringList lines;
    for (const journal::ItemRule& rule : journal::itemRules())
        lines << QStringLiteral("<b>%1</b> — %2").arg(rule.name.toHtmlEscaped(), rule.rule.toHtmlEscaped());
    return QStringLiteral(
               "Различительная сила — связь ответа на вопрос с числом верных ответов на остальные вопросы "
               "(от −1 до 1); в столбцах 1–4 — сколько учеников выбрали вариант, ✓ — верный; «Различ.» — "
               "различительная сила. "
               "Отметки: ") +
           lines.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace

ItemAnalysisPage::ItemAnalysisPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ItemAnalysisPage"));
    test_ = makeTable(this, "TestFigures", QStringLiteral("Показатели теста"),
                      {QStringLiteral("Учеников"), QStringLiteral("Считается тест"),
                       QStringLiteral("Среднее из 11"), QStringLiteral("Станд. отклонение"),
                       QStringLiteral("Альфа Кронбаха"), QStringLiteral("Станд. ошибка")});
    // There is a single row of figures here, so sorting has no use, and cells are selected singly
    // instead of by row.
    test_->setSortingEnabled(false);
    test_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // 4 and 5 are positions in the heading list above, alpha and standard error; they move if a
    // heading is inserted before them.
    test_->horizontalHeaderItem(4)->setToolTip(
        QStringLiteral("Надёжность теста: чем ближе к 1, тем согласованнее вопросы"));
    test_->horizontalHeaderItem(5)->setToolTip(
        QStringLiteral("Стандартная ошибка измерения, в верных ответах"));
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("FewStudentsWarning"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #8B0000; font-weight: bold"));
    auto* rules = new QLabel(rulesText(), this);
    rules->setObjectName(QStringLiteral("ItemRules"));
    rules->setWordWrap(true);
    questions_ =
        makeTable(this, "QuestionFigures", QStringLiteral("Вопросы итогового теста"), questionHeadings());
    // The headings are shortened to keep the columns narrow, so the full meaning goes to the
    // tooltip and to screen readers.
    for (int c = 0; c < questions_->columnCount(); ++c) {
        questions_->horizontalHeaderItem(c)->setToolTip(headingMeaning(c));
        questions_->horizontalHeaderItem(c)->setData(Qt::AccessibleTextRole, headingMeaning(c));
    }
    detail_ = new FormulaBrowser(this);
    detail_->setObjectName(QStringLiteral("QuestionDetail"));
    detail_->setAccessibleName(QStringLiteral("Выбранный вопрос"));
    // A click on a link must not make the browser leave the page that showDetail() wrote.
    detail_->setOpenLinks(false);

    auto* strip = new QHBoxLayout;
    strip->addWidget(test_);
    strip->addWidget(warning_, 1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(questions_);
    split->addWidget(detail_);
    // Extra width goes to the detail pane; show() fixes the table's width to its contents.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* column = new QVBoxLayout(this);
    column->addLayout(strip);
    column->addWidget(split, 1);
    column->addWidget(rules);
    connect(questions_, &QTableWidget::itemSelectionChanged, this, &ItemAnalysisPage::showDetail);
}

// Can be called again with new figures: both tables are rewritten in place. The copy in figures_
// is needed because showDetail() runs later, on a selection change, when the caller's object may
// be gone.
void ItemAnalysisPage::show(const journal::ClassFigures& figures) {
    figures_ = figures;
    const journal::TestFigures& items = figures.items;
    // In the order of the headings given to makeTable() in the constructor; the loop below pairs
    // value and heading by index. With no students the mean is a dash, not a zero.
    const QString values[] = {
        QString::number(items.students),
        figures.which == journal::WhichTest::First ? QStringLiteral("первый у каждого")
                                                   : QStringLiteral("последний у каждого"),
        items.students ? decimal(items.meanCount) : QStringLiteral("—"),
        decimalOrDash(items.sdCount),
        decimalOrDash(items.alpha),
        decimalOrDash(items.standardError),
    };
    test_->setRowCount(1);
    for (int c = 0; c < int(std::size(values)); ++c) {
        auto* cell = textItem(values[c]);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setData(Qt::AccessibleTextRole,
                      test_->horizontalHeaderItem(c)->text() + QStringLiteral(": ") + values[c]);
        test_->setItem(0, c, cell);
    }
    fitToContents(*test_);
    warning_->setText(
        items.fewStudents
            ? QStringLiteral("Учеников меньше %1 (%2): показатели ненадёжны, судите по ним осторожно.")
                  .arg(journal::kFewStudents)
                  .arg(items.students)
            : QString());
    warning_->setVisible(items.fewStudents);

    // Taken before the cells are replaced, as the question's number, because its row may differ
    // once the table is sorted again.
    const std::optional<int> chosen = currentKey(*questions_, Number);
    // With sorting on, setting a cell in the sorted column could move the row at once, and the
    // remaining cells of question q would land in another question's row.
    questions_->setSortingEnabled(false);
    questions_->setRowCount(journal::kFinalQuestions);
    for (int q = 0; q < journal::kFinalQuestions; ++q) {
        const journal::QuestionFigures& item = items.questions[at(q)];
        const final_test::Question& question = final_test::question(q + 1);
        // With no students there is no share to show: the facility cell gets a dash and no sort
        // value instead of 0.
        const bool any = items.students > 0;
        auto* number = new NumberItem(QString::number(q + 1), q + 1);
        number->setToolTip(plainQuestion(q + 1));
        number->setData(Qt::AccessibleTextRole,
                        QStringLiteral("вопрос %1: %2").arg(q + 1).arg(plainQuestion(q + 1)));
        questions_->setItem(q, Number, number);
        questions_->setItem(q, Facility,
                            new NumberItem(any ? percentOf(item.facility) : QStringLiteral("—"),
                                           any ? std::optional<double>(item.facility) : std::nullopt));
        questions_->setItem(q, Discrimination,
                            new NumberItem(decimalOrDash(item.discrimination), item.discrimination));
        // Options count from 1 because chosen[0] holds the students who gave no answer; that count
        // goes to the NoAnswer column below.
        for (int option = 1; option <= journal::kMostOptions; ++option) {
            const int count = item.chosen[at(option)];
            // A question with fewer options than kMostOptions gets a blank cell without a number,
            // so a missing option is not read as one nobody chose.
            const bool exists = option <= int(question.options.size());
            auto* cell = new NumberItem(exists ? QString::number(count) : QString(),
                                        exists ? std::optional<double>(count) : std::nullopt);
            if (exists)
                cell->setToolTip(plainOption(q + 1, option));
            // The right option is ticked in the text, and the screen reader gets a sentence in
            // place of the tick.
            if (option == question.right) {
                cell->setText(QStringLiteral("✓ %1").arg(count));
                cell->setData(Qt::AccessibleTextRole,
                              QStringLiteral("верный вариант %1: выбрали %2").arg(option).arg(count));
            }
            questions_->setItem(q, FirstOption + option - 1, cell);
        }
        questions_->setItem(q, NoAnswer, new NumberItem(QString::number(item.chosen[0]), item.chosen[0]));
        QStringList flags;
        for (const journal::ItemFlag flag : item.flags)
            flags << journal::ruleOf(flag).name;
        auto* flagCell = textItem(flags.join(QStringLiteral(", ")));
        flagCell->setToolTip(flagsText(item));
        if (!flags.isEmpty())
            flagCell->setForeground(QColor(0x8B, 0x00, 0x00));
        questions_->setItem(q, Flags, flagCell);
    }
    // Turning sorting on again sorts the rows at once, so from here on row q need not hold
    // question q + 1.
    questions_->setSortingEnabled(true);
    questions_->resizeColumnsToContents();
    // The columns, the frame on both sides and room for a vertical scroll bar, so that the bar
    // does not cover the last column. Equal minimum and maximum widths stop the splitter from
    // changing it.
    int width = 2 * questions_->frameWidth() + questions_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < questions_->columnCount(); ++c)
        width += questions_->columnWidth(c);
    questions_->setMinimumWidth(width);
    questions_->setMaximumWidth(width);
    // Either way the pane is rewritten from the new figures, even if the same question stays
    // selected and no selection signal comes.
    if (chosen)
        choose(*chosen);
    else
        showDetail();
}

// Calls showDetail() itself, since choosing the row that is already current need not emit
// itemSelectionChanged.
void ItemAnalysisPage::choose(int question) {
    chooseRowOf(*questions_, Number, question);
    showDetail();
}

// Writes the pane for the current row, or a hint when no row is current. It works from figures_
// and changes nothing in the tables, so it may be called repeatedly.
void ItemAnalysisPage::showDetail() {
    const std::optional<int> question = currentKey(*questions_, Number);
    if (!question) {
        detail_->setHtml(
            QStringLiteral("<p>Выберите вопрос в таблице, чтобы увидеть его текст, варианты и кто что "
                           "выбрал.</p>"));
        return;
    }
    // The last question's images are dropped first, and questionDetail() is given the container
    // before setHtml(), so what it puts there is in place when the browser lays out the page. The
    // pixel ratio is passed for the screen the page is on.
    detail_->images.clear();
    const QString html = questionDetail(figures_, *question, detail_->images, devicePixelRatioF());
    detail_->setHtml(html);
}

} // namespace overview
