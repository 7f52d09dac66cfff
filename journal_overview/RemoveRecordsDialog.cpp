/*
 * Lets the teacher tick records in a list and confirm their removal, handing back the ids. Two
 * builders turn a student's records or the records set aside into the same pair of text and id, so
 * one dialog serves both. The ids travel in the list items' user data; each tick runs recount(),
 * which keeps the button in step, and confirm() shows the ticked texts before accepting. The
 * caller reads chosen() afterwards and does the removal.
 */
#include "RemoveRecordsDialog.h"

#include "AskedToGo.h"

#include "journal/CsvExport.h"
#include "journal/RecordNotes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

namespace {

// One format for the moments of tests, attempts and records set aside, so the lines can be
// compared.
const QString kWhen = QStringLiteral("dd.MM.yyyy HH:mm");

// The first arg() call fills %1 and %2, and each later one the lowest number left. The computer's
// name goes in last, so a percent sign in it cannot be taken for a placeholder. The mark on the
// screen is passed on only when it differs from the journal's.
QString described(const journal::FinalTestResult& test) {
    return QStringLiteral("Итоговый тест %1: оценка %2 (верно %3 из %4), компьютер «%5»")
        .arg(test.finished.toString(kWhen),
             journal::markShown(test.mark,
                                test.screenDiffers ? std::optional(test.screenDiffers->mark) : std::nullopt))
        .arg(test.rightCount)
        .arg(journal::kFinalQuestions)
        .arg(test.computer);
}

// All six values are texts and go in by one call, which does not look for placeholders inside the
// values it has put in.
QString described(const journal::Attempt& attempt) {
    return QStringLiteral("Тренажёр %1: %2, %3 / %4, оценка %5, компьютер «%6»")
        .arg(attempt.finished.toString(kWhen), journal::mediumTitle(attempt.medium), attempt.anode,
             attempt.cathode, journal::markShown(attempt.mark, attempt.screenMarkDiffers), attempt.computer);
}

} // namespace

// The name is made visible once and used both in the line above the list and in the last question,
// so the two name the student alike.
RemovalWording studentRemovalWording(const StudentRecords& records) {
    const QString student = journal::visibleName(records.row.student);
    return {
        QStringLiteral("Удалить записи ученика"),
        QStringLiteral("%1: отметьте записи, которые нужно удалить из журнала. Удалённую запись не вернуть.")
            .arg(student),
        QStringLiteral("записи ученика %1").arg(student)};
}

// Tests come first, then attempts, each in the order the records hold them; the dialog keeps this
// order in its list and in chosen().
std::vector<RemovalChoice> studentRemovalChoices(const StudentRecords& records) {
    std::vector<RemovalChoice> choices;
    // A test the server does not count says why, for that is often why it is to go.
    for (const journal::FinalTestResult& test : records.tests) {
        // An empty note means there is nothing to explain and the record takes one line; otherwise
        // the note goes on an indented second line of the same item.
        const QString doubt = journal::doubtNote(test);
        choices.push_back(
            {doubt.isEmpty() ? described(test) : described(test) + QStringLiteral("\n    ") + doubt,
             test.id});
    }
    for (const journal::Attempt& attempt : records.attempts)
        choices.push_back({described(attempt), attempt.id});
    return choices;
}

// Builds two lines for each record: what it is and whose, then the reason. A name of blanks alone
// counts as missing and gets words in its place, while a missing class is simply left out. Any
// kind other than "attempt" is worded as a final test.
std::vector<RemovalChoice> setAsideChoices(const std::vector<journal::SetAsideRecord>& records) {
    std::vector<RemovalChoice> choices;
    for (const journal::SetAsideRecord& record : records) {
        const QString student = record.student.trimmed().isEmpty() ? QStringLiteral("имя не указано")
                                                                   : journal::visibleName(record.student);
        QString whose = student;
        if (!record.className.trimmed().isEmpty())
            whose += QStringLiteral(", ") + journal::visibleName(record.className);
        choices.push_back(
            {QStringLiteral("%1: %2, %3, компьютер «%4»\n    причина: %5")
                 .arg(record.setAsideAt.toString(kWhen),
                      record.kind == QLatin1String("attempt") ? QStringLiteral("попытка тренажёра")
                                                              : QStringLiteral("итоговый тест"),
                      whose, journal::visibleName(record.computer), record.reason),
             record.id});
    }
    return choices;
}

RemoveRecordsDialog::RemoveRecordsDialog(QWidget* parent, const RemovalWording& wording,
                                         const std::vector<RemovalChoice>& choices)
    : QDialog(parent), whose_(wording.whose) {
    setObjectName(QStringLiteral("RemoveRecords"));
    setWindowTitle(wording.title);
    auto* said = new QLabel(wording.intro, this);
    said->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("RecordsToRemove"));
    list_->setAccessibleName(wording.title);
    for (const RemovalChoice& choice : choices) {
        auto* item = new QListWidgetItem(choice.text, list_);
        // The id rides with the item, so chosen() needs no second list kept in step with the rows.
        item->setData(Qt::UserRole, choice.id);
        // A record with no id is greyed out and gets no check state. checkState() reads such an
        // item as unchecked, so confirm() and chosen() pass over it; the continue keeps it from
        // getting a box below.
        if (choice.id.isEmpty()) {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setText(choice.text + QStringLiteral(" (запись старого журнала: не удаляется отсюда)"));
            continue;
        }
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    remove_ = buttons->addButton(QString(), QDialogButtonBox::DestructiveRole);
    remove_->setObjectName(QStringLiteral("RemoveChosen"));
    connect(remove_, &QPushButton::clicked, this, &RemoveRecordsDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the list is filled, so setting up the items does not run recount() once for
    // each change; the call at the end of the constructor sets the first text and state.
    connect(list_, &QListWidget::itemChanged, this, &RemoveRecordsDialog::recount);
    auto* column = new QVBoxLayout(this);
    column->addWidget(said);
    column->addWidget(list_, 1);
    column->addWidget(buttons);
    // Wide enough for a whole line of each record, within the screen.
    const int available = screen() ? screen()->availableGeometry().width() * 9 / 10 : 1000;
    // The extra pixels leave room around the text. With a screen 1920 wide the limit is 1728, so a
    // line needing 900 gets 900 and one needing 2000 gets 1728. The inner max keeps the upper
    // bound from falling below 640, since std::clamp needs its bounds in order.
    resize(
        std::clamp(list_->sizeHintForColumn(0) + 4 * list_->frameWidth() + 40, 640, std::max(640, available)),
        360);
    // The button was made without a text; this gives it the count of 0 and disables it.
    recount();
}

// Nothing goes before the teacher has read what goes and said yes to it once more.
void RemoveRecordsDialog::confirm() {
    // The texts are taken as the list shows them, second line included, so the question repeats
    // what the teacher ticked. A no leaves the dialog open with its ticks.
    QStringList going;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            going << QStringLiteral("• ") + list_->item(i)->text();
    if (askedToGo(this, QStringLiteral("ConfirmRemoval"), QStringLiteral("Удалить записи навсегда?"),
                  QStringLiteral("Из журнала будут удалены навсегда %1 (%2):\n\n%3\n\n"
                                 "Удалённую запись не вернуть.")
                      .arg(whose_)
                      .arg(going.size())
                      .arg(going.join(QLatin1Char('\n'))),
                  QStringLiteral("Удалить"), QStringLiteral("Не удалять")))
        accept();
}

// Reads the ticks afresh from the list, in row order; it stays valid after the dialog is closed,
// as long as the object lives.
QStringList RemoveRecordsDialog::chosen() const {
    QStringList ids;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            ids << list_->item(i)->data(Qt::UserRole).toString();
    return ids;
}

// Disabling the button at zero keeps a click from reaching confirm() with nothing ticked. Two
// ticks give "(2)" on the button.
void RemoveRecordsDialog::recount() {
    const qsizetype count = chosen().size();
    remove_->setText(QStringLiteral("Удалить отмеченные (%1)").arg(count));
    remove_->setEnabled(count > 0);
}

} // namespace overview
