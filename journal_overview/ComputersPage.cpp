/*
 * Shows the class's computers with the ones in trouble on top, and passes on requests to remove
 * records or a computer. stateOf() turns a computer's counters and last contact into a level and a
 * sentence; show() uses it for the order, the colours and the summary. The page keeps the
 * displayed computers in shown_, and current() finds the chosen one through an index stored in its
 * row. Removal itself is left to OnRemoveBurst and OnRemoveComputer, which are called only after
 * the teacher has confirmed.
 */
#include "ComputersPage.h"

#include "MarkColours.h"
#include "RemoveBurstDialog.h"
#include "Tables.h"

#include "journal/OutboxProblems.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

namespace {

// The order must match the headings given to makeTable() in the constructor. Columns comes last
// and so equals their number.
enum Column { Computer, Account, Login, LastContact, Waiting, SetAside, State, Columns };

constexpr qint64 kSilentAfterSeconds = 24 * 60 * 60;

// Expects more than a day of silence, as stateOf() ensures. The division drops the remainder:
// 100000 seconds give 1 and the general wording, 172800 give 2 and are told as two days.
QString silence(qint64 seconds) {
    const qint64 days = seconds / kSilentAfterSeconds;
    return days >= 2 ? QStringLiteral("нет связи %1 дн.").arg(days)
                     : QStringLiteral("нет связи больше суток");
}

} // namespace

// Collects every complaint but keeps only the gravest level. Problem is assigned outright and
// Waiting goes through std::max, so a later, milder finding cannot lower it; this relies on
// Waiting being ordered below Problem. With 2 records set aside and 5 waiting, both are mentioned
// and the level is Problem.
ComputerState stateOf(const journal::ComputerStatus& computer, const QDateTime& now) {
    QStringList said;
    ComputerState state;
    if (!computer.outboxProblem.isEmpty()) {
        said << QStringLiteral("неполадка с записями на компьютере: %1")
                    .arg(journal::outboxProblemText(computer.outboxProblem));
        state.level = ComputerState::Problem;
    }
    // secsTo() gives 0 for an invalid time and a negative number for a contact later than now, so
    // neither counts as silence. Exactly 24 hours does not either.
    if (const qint64 quiet = computer.lastContact.secsTo(now); quiet > kSilentAfterSeconds) {
        said << silence(quiet);
        state.level = std::max(state.level, ComputerState::Waiting);
    }
    if (computer.setAside > 0) {
        said << QStringLiteral("сервер не принял записей: %1 (они сохранены на компьютере)")
                    .arg(computer.setAside);
        state.level = ComputerState::Problem;
    }
    if (computer.waiting > 0) {
        said << QStringLiteral("ждут отправки: %1").arg(computer.waiting);
        state.level = std::max(state.level, ComputerState::Waiting);
    }
    state.text = said.isEmpty() ? QStringLiteral("в порядке") : said.join(QStringLiteral("; "));
    return state;
}

ComputersPage::ComputersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ComputersPage"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ComputersSummary"));
    summary_->setWordWrap(true);
    table_ =
        makeTable(this, "Computers", QStringLiteral("Компьютеры класса"),
                  {QStringLiteral("Компьютер"), QStringLiteral("Учётная запись"),
                   QStringLiteral("Вход класса"), QStringLiteral("Последняя связь"),
                   QStringLiteral("Ждут отправки"), QStringLiteral("Отложено"), QStringLiteral("Состояние")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    removeBurst_ = new QPushButton(QStringLiteral("Удалить записи с компьютера…"), this);
    removeBurst_->setObjectName(QStringLiteral("RemoveBurstButton"));
    removeBurst_->setToolTip(QStringLiteral("Удалить всё, что выбранный компьютер прислал в журнал за время, "
                                            "которое вы укажете"));
    removeComputer_ = new QPushButton(QStringLiteral("Убрать компьютер из списка…"), this);
    removeComputer_->setObjectName(QStringLiteral("RemoveComputerButton"));
    // Both actions need a chosen computer, so they follow the table's current cell together.
    const auto chosen = [this] {
        removeBurst_->setEnabled(current() != nullptr);
        removeComputer_->setEnabled(current() != nullptr);
    };
    connect(table_, &QTableWidget::currentCellChanged, this, chosen);
    connect(removeBurst_, &QPushButton::clicked, this, [this] {
        const journal::ComputerStatus* computer = current();
        if (!computer)
            return;
        RemoveBurstDialog dialog(this, *computer, QDateTime::currentDateTime());
        if (dialog.exec() == QDialog::Accepted && OnRemoveBurst)
            OnRemoveBurst(*computer, dialog.from(), dialog.to());
    });
    connect(removeComputer_, &QPushButton::clicked, this, [this] {
        const journal::ComputerStatus* computer = current();
        if (computer && confirmComputerRemoval(this, *computer) && OnRemoveComputer)
            OnRemoveComputer(*computer);
    });
    auto* actions = new QHBoxLayout;
    actions->addWidget(removeBurst_);
    actions->addWidget(removeComputer_);
    actions->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(table_, 1);
    column->addLayout(actions);
    // Comes last because clear() touches the label, the table and both buttons, which must exist
    // by then.
    clear(QStringLiteral("Компьютеры ещё не прочитаны."));
}

// The teacher may sort the table, so a row number says nothing about the place in shown_; the
// index in UserRole travels with the item instead. The pointer leads into shown_ and holds only
// until the next show() or clear(). Null means that no row is current.
const journal::ComputerStatus* ComputersPage::current() const {
    const QTableWidgetItem* item = table_->item(table_->currentRow(), Computer);
    if (!item)
        return nullptr;
    const qsizetype shown = item->data(Qt::UserRole).toLongLong();
    return shown >= 0 && shown < qsizetype(shown_.size()) ? &shown_[size_t(shown)] : nullptr;
}

void ComputersPage::clear(const QString& why) {
    shown_.clear();
    summary_->setText(why);
    table_->setRowCount(0);
    removeBurst_->setEnabled(false);
    removeComputer_->setEnabled(false);
    table_->resizeColumnsToContents();
}

void ComputersPage::show(std::vector<journal::ComputerStatus> computers, const QDateTime& now) {
    // The ones to look at first, then by name.
    std::stable_sort(computers.begin(), computers.end(), [&now](const auto& a, const auto& b) {
        return stateOf(a, now).level > stateOf(b, now).level;
    });
    // Sorting has to be off while rows are filled, or setting an item in the sorted column could
    // move its row and the next cells would land in another one.
    table_->setSortingEnabled(false);
    table_->setRowCount(0);
    // Copied after the sort, so that index r means the same computer in shown_ and in the rows
    // filled below.
    shown_ = computers;
    table_->setRowCount(int(computers.size()));
    int troubled = 0;
    for (int r = 0; r < int(computers.size()); ++r) {
        const journal::ComputerStatus& computer = computers[static_cast<size_t>(r)];
        const ComputerState state = stateOf(computer, now);
        troubled += state.level == ComputerState::Fine ? 0 : 1;
        QString name = computer.computer;
        if (!computer.school.isEmpty())
            name += QStringLiteral(" (%1)").arg(computer.school);
        table_->setItem(r, Computer, textItem(name));
        table_->item(r, Computer)->setData(Qt::UserRole, r);
        table_->setItem(r, Account, textItem(computer.account));
        table_->setItem(r, Login, textItem(computer.login));
        // The seconds go along with the text because dates written day first do not sort as text:
        // 01.02.2025 would come before 31.01.2025.
        table_->setItem(r, LastContact,
                        new NumberItem(computer.lastContact.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                                       double(computer.lastContact.toSecsSinceEpoch())));
        table_->setItem(r, Waiting, new NumberItem(QString::number(computer.waiting), computer.waiting));
        table_->setItem(r, SetAside, new NumberItem(QString::number(computer.setAside), computer.setAside));
        // Carries the level as its number, so that this column can be ordered by gravity and not
        // by the wording.
        auto* said = new NumberItem(state.text, int(state.level));
        said->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        said->setToolTip(state.text);
        table_->setItem(r, State, said);
        // A computer in order gets an invalid colour, and its cells then keep the table's usual
        // background.
        const QColor background = state.level == ComputerState::Problem   ? needsLookBackground()
                                  : state.level == ComputerState::Waiting ? waitingBackground()
                                                                          : QColor();
        if (background.isValid())
            for (int c = 0; c < Columns; ++c)
                table_->item(r, c)->setBackground(background);
    }
    fitColumns(*table_, {Computer, Account, Login});
    removeBurst_->setEnabled(false);
    removeComputer_->setEnabled(false);
    // Turning sorting on sorts at once by the column under the indicator. With -1 there is no such
    // column, so the order by level made above stays until the teacher clicks a heading.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    summary_->setText(computers.empty()
                          ? QStringLiteral("Ни один компьютер класса ещё не сообщил о себе.")
                          : QStringLiteral("Компьютеров: %1, требуют внимания: %2. Состояние на %3.")
                                .arg(computers.size())
                                .arg(troubled)
                                .arg(now.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
}

} // namespace overview
