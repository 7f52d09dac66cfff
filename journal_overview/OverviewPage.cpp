#include "OverviewPage.h"

#include "SharesChart.h"

#include "journal/CsvExport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace overview {

namespace {

const QString kDay = QStringLiteral("dd.MM.yyyy");

QLineEdit* field(QWidget* parent, const char* name, const QString& placeholder) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

OverviewPage::OverviewPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OverviewPage"));
    class_ = field(this, "ClassFilter", QStringLiteral("класс"));
    name_ = field(this, "NameFilter", QStringLiteral("фамилия или имя"));
    from_ = field(this, "FromFilter", QStringLiteral("с дд.мм.гггг"));
    to_ = field(this, "ToFilter", QStringLiteral("по дд.мм.гггг"));
    auto* show = button(this, "ShowButton", QStringLiteral("Показать"));
    auto* exportTests = button(this, "ExportFinalTests", QStringLiteral("Итоговые тесты в CSV…"));
    auto* exportAttempts = button(this, "ExportAttempts", QStringLiteral("Попытки тренажёра в CSV…"));

    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Класс"), QStringLiteral("Оценка за тест"),
                        QStringLiteral("Дата теста")};
    for (int q = 1; q <= journal::kFinalQuestions; ++q)
        heading << QString::number(q);
    heading << QStringLiteral("Попыток в тренажёре") << QStringLiteral("Лучшая оценка");
    table_ = new QTableWidget(0, int(heading.size()), this);
    table_->setObjectName(QStringLiteral("StudentTable"));
    table_->setHorizontalHeaderLabels(heading);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    chart_ = new SharesChart(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);

    auto* filters = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{class_, name_, from_, to_, show})
        filters->addWidget(w);
    auto* exports = new QHBoxLayout;
    exports->addWidget(status_, 1);
    exports->addWidget(exportTests);
    exports->addWidget(exportAttempts);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(table_, 1);
    column->addWidget(chart_);
    column->addLayout(exports);

    connect(show, &QPushButton::clicked, this, &OverviewPage::refresh);
    for (QLineEdit* edit : {class_, name_, from_, to_})
        connect(edit, &QLineEdit::returnPressed, this, &OverviewPage::refresh);
    connect(exportTests, &QPushButton::clicked, this, [this] { exportRecords(true); });
    connect(exportAttempts, &QPushButton::clicked, this, [this] { exportRecords(false); });
    chooseFile = [this](const QString& title, const QString& suggested) {
        return QFileDialog::getSaveFileName(
            this, title,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
                suggested,
            QStringLiteral("CSV (*.csv)"));
    };
}

void OverviewPage::setJournal(std::unique_ptr<journal::Journal> journal) {
    journal_ = std::move(journal);
    refresh();
}

std::optional<journal::Filter> OverviewPage::filter() {
    journal::Filter f;
    f.className = class_->text().trimmed();
    f.nameContains = name_->text().trimmed();
    for (auto [edit, day] : {std::pair{from_, &f.from}, std::pair{to_, &f.to}}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        const QDate date = QDate::fromString(text, kDay);
        if (!date.isValid()) {
            status_->setText(
                QStringLiteral("Дата «%1» не понята: пишите дд.мм.гггг, например 01.12.2026.").arg(text));
            return std::nullopt;
        }
        *day = date;
    }
    return f;
}

void OverviewPage::refresh() {
    shown_.reset();
    table_->setRowCount(0);
    chart_->setShares({});
    const std::optional<journal::Filter> f = filter();
    if (!f || !journal_)
        return;
    journal::ClassOverview overview;
    try {
        overview = journal_->overview(*f);
    } catch (const journal::JournalError& error) {
        status_->setText(error.message());
        return;
    }
    shown_ = *f;
    table_->setRowCount(int(overview.rows.size()));
    for (int r = 0; r < int(overview.rows.size()); ++r) {
        const journal::StudentRow& row = overview.rows[static_cast<size_t>(r)];
        QStringList cells{row.student, row.className};
        if (row.finalTest) {
            cells << QString::number(row.finalTest->mark) << row.finalTest->finished.toString(kDay);
            for (const journal::FinalAnswer& answer : row.finalTest->answers)
                cells << (answer.right ? QStringLiteral("✓") : QStringLiteral("✗"));
        } else {
            for (int c = 0; c < 2 + journal::kFinalQuestions; ++c)
                cells << QString();
        }
        cells << QString::number(row.attempts) << (row.bestMark ? QString::number(row.bestMark) : QString());
        for (int c = 0; c < int(cells.size()); ++c)
            table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table_->resizeColumnsToContents();
    chart_->setShares(journal::sharesOf(overview.rows, journal::WhichTest::Latest));
    status_->setText(QStringLiteral("Учеников: %1").arg(overview.rows.size()));
}

void OverviewPage::exportRecords(bool finalTests) {
    if (!shown_) {
        status_->setText(QStringLiteral("Журнал не прочитан: выгружать нечего."));
        return;
    }
    const QString path = chooseFile(
        finalTests ? QStringLiteral("Итоговые тесты в CSV") : QStringLiteral("Попытки тренажёра в CSV"),
        finalTests ? QStringLiteral("итоговый-тест.csv") : QStringLiteral("тренажёр.csv"));
    if (path.isEmpty())
        return;
    // Every record of the students shown, read afresh: the table holds only a row per student.
    QString problem;
    try {
        problem = finalTests ? journal::exportCsv(journal_->finalTestResults(*shown_), path)
                             : journal::exportCsv(journal_->attempts(*shown_), path);
    } catch (const journal::JournalError& error) {
        problem = error.message();
    }
    status_->setText(problem.isEmpty() ? QStringLiteral("Сохранено: %1").arg(path) : problem);
}

} // namespace overview
