#include "ItemAnalysisPage.h"

#include "QuestionDetail.h"
#include "QuestionText.h"
#include "Tables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace overview {

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

enum QuestionColumn {
    Number,
    Text,
    Facility,
    Discrimination,
    FirstOption,
    NoAnswer = FirstOption + journal::kMostOptions,
    Flags,
    QuestionColumns
};

QStringList questionHeadings() {
    QStringList headings{QStringLiteral("№"), QStringLiteral("Вопрос"), QStringLiteral("Верно"),
                         QStringLiteral("Различительная сила")};
    for (int option = 1; option <= journal::kMostOptions; ++option)
        headings << QStringLiteral("Выбрали %1").arg(option);
    headings << QStringLiteral("Без ответа") << QStringLiteral("Отметка");
    return headings;
}

QString rulesText() {
    QStringList lines;
    for (const journal::ItemRule& rule : journal::itemRules())
        lines << QStringLiteral("<b>%1</b>: %2").arg(rule.name.toHtmlEscaped(), rule.rule.toHtmlEscaped());
    return QStringLiteral("Отметки вопросов: ") + lines.join(QStringLiteral("; ")) +
           QStringLiteral(
               ". Различительная сила — связь ответа на вопрос с числом верных ответов на остальные "
               "вопросы (от −1 до 1).");
}

} // namespace

ItemAnalysisPage::ItemAnalysisPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ItemAnalysisPage"));
    test_ = makeTable(this, "TestFigures", QStringLiteral("Показатели теста"),
                      {QStringLiteral("Показатель"), QStringLiteral("Значение")});
    test_->setSortingEnabled(false);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("FewStudentsWarning"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #8B0000; font-weight: bold"));
    auto* rules = new QLabel(rulesText(), this);
    rules->setObjectName(QStringLiteral("ItemRules"));
    rules->setWordWrap(true);
    questions_ =
        makeTable(this, "QuestionFigures", QStringLiteral("Вопросы итогового теста"), questionHeadings());
    detail_ = new FormulaBrowser(this);
    detail_->setObjectName(QStringLiteral("QuestionDetail"));
    detail_->setAccessibleName(QStringLiteral("Выбранный вопрос"));
    detail_->setOpenLinks(false);

    auto* left = new QWidget(this);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(test_);
    leftColumn->addWidget(warning_);
    auto* top = new QHBoxLayout;
    top->addWidget(left, 0);
    top->addWidget(rules, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(questions_);
    split->addWidget(detail_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(split, 1);
    connect(questions_, &QTableWidget::itemSelectionChanged, this, &ItemAnalysisPage::showDetail);
}

void ItemAnalysisPage::show(const journal::ClassFigures& figures) {
    figures_ = figures;
    const journal::TestFigures& items = figures.items;
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("Учеников (тестов в расчёте)"), QString::number(items.students)},
        {QStringLiteral("Считается тест"), figures.which == journal::WhichTest::First
                                               ? QStringLiteral("первый у каждого ученика")
                                               : QStringLiteral("последний у каждого ученика")},
        {QStringLiteral("Среднее число верных ответов из 11"),
         items.students ? decimal(items.meanCount) : QStringLiteral("—")},
        {QStringLiteral("Стандартное отклонение"), decimalOrDash(items.sdCount)},
        {QStringLiteral("Альфа Кронбаха (надёжность)"), decimalOrDash(items.alpha)},
        {QStringLiteral("Стандартная ошибка измерения, ответов"), decimalOrDash(items.standardError)},
    };
    test_->setRowCount(0);
    for (const auto& [name, value] : lines) {
        const int row = test_->rowCount();
        test_->insertRow(row);
        test_->setItem(row, 0, textItem(name));
        test_->setItem(row, 1, textItem(value));
        test_->item(row, 1)->setData(Qt::AccessibleTextRole, name + QStringLiteral(": ") + value);
    }
    fitToContents(*test_);
    warning_->setText(
        items.fewStudents
            ? QStringLiteral("Учеников меньше %1 (%2): показатели ненадёжны, судите по ним осторожно.")
                  .arg(journal::kFewStudents)
                  .arg(items.students)
            : QString());
    warning_->setVisible(items.fewStudents);

    const int chosen = questions_->currentRow() >= 0 && questions_->item(questions_->currentRow(), Number)
                           ? questions_->item(questions_->currentRow(), Number)->data(Qt::UserRole).toInt()
                           : 0;
    questions_->setSortingEnabled(false);
    questions_->setRowCount(journal::kFinalQuestions);
    for (int q = 0; q < journal::kFinalQuestions; ++q) {
        const journal::QuestionFigures& item = items.questions[at(q)];
        const bool any = items.students > 0;
        questions_->setItem(q, Number, new NumberItem(QString::number(q + 1), q + 1));
        auto* text = textItem(plainQuestion(q + 1));
        text->setToolTip(plainQuestion(q + 1));
        questions_->setItem(q, Text, text);
        questions_->setItem(q, Facility,
                            new NumberItem(any ? percentOf(item.facility) : QStringLiteral("—"),
                                           any ? std::optional<double>(item.facility) : std::nullopt));
        questions_->setItem(q, Discrimination,
                            new NumberItem(decimalOrDash(item.discrimination), item.discrimination));
        const int options = int(final_test::question(q + 1).options.size());
        for (int option = 1; option <= journal::kMostOptions; ++option) {
            const int count = item.chosen[at(option)];
            const bool exists = option <= options;
            auto* cell = new NumberItem(exists ? QString::number(count) : QString(),
                                        exists ? std::optional<double>(count) : std::nullopt);
            if (option == final_test::question(q + 1).right) {
                cell->setText(QStringLiteral("✓ %1").arg(count));
                cell->setToolTip(QStringLiteral("верный вариант"));
                cell->setData(Qt::AccessibleTextRole,
                              QStringLiteral("верный вариант %1: %2").arg(option).arg(count));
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
    questions_->setSortingEnabled(true);
    questions_->resizeColumnsToContents();
    questions_->setColumnWidth(Text, std::min(questions_->columnWidth(Text), 420));
    if (chosen)
        choose(chosen);
    else
        showDetail();
}

void ItemAnalysisPage::choose(int question) {
    for (int row = 0; row < questions_->rowCount(); ++row)
        if (questions_->item(row, Number) &&
            questions_->item(row, Number)->data(Qt::UserRole).toInt() == question) {
            questions_->selectRow(row);
            questions_->setCurrentCell(row, Number);
        }
    showDetail();
}

void ItemAnalysisPage::showDetail() {
    const int row = questions_->currentRow();
    if (row < 0 || !questions_->item(row, Number)) {
        detail_->setHtml(
            QStringLiteral("<p>Выберите вопрос в таблице, чтобы увидеть его текст, варианты и кто что "
                           "выбрал.</p>"));
        return;
    }
    const int question = questions_->item(row, Number)->data(Qt::UserRole).toInt();
    detail_->images.clear();
    const QString html = questionDetail(figures_, question, detail_->images, devicePixelRatioF());
    detail_->setHtml(html);
}

} // namespace overview
