/*
 * Shows the journal's attempts behind a password, on two stacked pages: one asks for the password,
 * the other lists, filters and exports. Which page is current is the whole lock state, so
 * refreshing and exporting ask for it first. A correct password switches to the list and loads it;
 * a change of filter reads the journal again; hiding the window wipes the list and returns to the
 * password. The rows last read are kept, so that an export writes what the table shows.
 */
#include "TeacherView.h"

#include "journal/CsvExport.h"
#include "journal/Journal.h"
#include "journal/TeacherPassword.h"

#include "TrainerAccessibility.h"

#include "ui/Announcements.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trainer {

namespace {

QFont face(int pixels, bool bold = false) {
    return ui::makeFont({QStringLiteral("Arial"), pixels, bold, false, Qt::black});
}

} // namespace

// The window has no parent, so whoever creates it must delete it. The page stack has to exist
// before the pages are built, and both pages before lock(), which writes to widgets of each.
TeacherView::TeacherView(journal::Journal& journal) : QWidget(nullptr), journal_(journal) {
    setObjectName(QStringLiteral("TeacherView"));
    setWindowTitle(QStringLiteral("Журнал учителя"));
    setFont(face(15));
    resize(980, 560);
    pages_ = new QStackedLayout(this);
    buildLock();
    buildList();
    lock();
}

void TeacherView::buildLock() {
    lockPage_ = new QWidget(this);
    lockPage_->setObjectName(QStringLiteral("LockPage"));
    auto* column = new QVBoxLayout(lockPage_);
    prompt_ = new QLabel(lockPage_);
    prompt_->setFont(face(17, true));
    prompt_->setWordWrap(true);
    password_ = new QLineEdit(lockPage_);
    password_->setObjectName(QStringLiteral("Password"));
    password_->setEchoMode(QLineEdit::Password);
    prompt_->setBuddy(password_); // the field is named by the prompt above it
    repeated_ = new QLineEdit(lockPage_);
    repeated_->setObjectName(QStringLiteral("RepeatedPassword"));
    repeated_->setEchoMode(QLineEdit::Password);
    repeated_->setPlaceholderText(QStringLiteral("повторите пароль"));
    repeated_->setAccessibleName(QStringLiteral("Повторите пароль"));
    refusal_ = new QLabel(lockPage_);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setStyleSheet(QStringLiteral("color: #B00000"));
    auto* enter = new QPushButton(QStringLiteral("Открыть журнал"), lockPage_);
    enter->setObjectName(QStringLiteral("EnterButton"));
    enter->setDefault(true);
    // Button and Enter in either field share one path. The repetition is passed every time, but
    // submitPassword reads it only while no password is set, so the hidden, empty field does no
    // harm later.
    const auto submit = [this] { submitPassword(password_->text(), repeated_->text()); };
    connect(enter, &QPushButton::clicked, this, submit);
    connect(password_, &QLineEdit::returnPressed, this, submit);
    connect(repeated_, &QLineEdit::returnPressed, this, submit);
    column->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{prompt_, password_, repeated_, refusal_, enter})
        column->addWidget(w);
    column->addStretch();
    column->setContentsMargins(200, 20, 200, 20);
    pages_->addWidget(lockPage_);
}

void TeacherView::buildList() {
    listPage_ = new QWidget(this);
    listPage_->setObjectName(QStringLiteral("ListPage"));
    auto* column = new QVBoxLayout(listPage_);
    auto* filters = new QHBoxLayout;
    name_ = new QLineEdit(listPage_);
    name_->setObjectName(QStringLiteral("NameFilter"));
    name_->setPlaceholderText(QStringLiteral("фамилия или имя"));
    fromOn_ = new QCheckBox(QStringLiteral("с"), listPage_);
    // The dates start as the last month, yet limit nothing until their boxes are ticked.
    from_ = new QDateEdit(QDate::currentDate().addMonths(-1), listPage_);
    toOn_ = new QCheckBox(QStringLiteral("по"), listPage_);
    to_ = new QDateEdit(QDate::currentDate(), listPage_);
    from_->setObjectName(QStringLiteral("FromDate"));
    to_->setObjectName(QStringLiteral("ToDate"));
    fromOn_->setObjectName(QStringLiteral("FromOn"));
    toOn_->setObjectName(QStringLiteral("ToOn"));
    for (QDateEdit* date : {from_, to_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    exportButton_ = new QPushButton(QStringLiteral("Экспорт в CSV…"), listPage_);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    auto* student = new QLabel(QStringLiteral("Ученик:"), listPage_);
    student->setBuddy(name_);
    filters->addWidget(student);
    filters->addWidget(name_, 1);
    filters->addWidget(fromOn_);
    filters->addWidget(from_);
    filters->addWidget(toOn_);
    filters->addWidget(to_);
    filters->addWidget(exportButton_);
    column->addLayout(filters);

    table_ = new QTableWidget(listPage_);
    table_->setObjectName(QStringLiteral("Attempts"));
    QStringList heading{QStringLiteral("Ученик"), QStringLiteral("Дата и время"), QStringLiteral("Среда"),
                        QStringLiteral("Пара")};
    // The steps by short names, so that every column fits; the export names them in full.
    heading << QStringLiteral("Анод, катод") << QStringLiteral("Реакции") << QStringLiteral("Коэфф.")
            << QStringLiteral("Уравнение") << QStringLiteral("Продукт") << QStringLiteral("Оценка");
    // Ten headings: four facts, five steps and the mark. refresh() adds one cell for each entry of
    // rightFirstTime between the facts and the mark, so a step added or removed there needs its
    // heading changed here too.
    table_->setColumnCount(static_cast<int>(heading.size()));
    table_->setHorizontalHeaderLabels(heading);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The student's column takes the width left over by the others, which fit their contents.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    column->addWidget(table_, 1);
    status_ = new QLabel(listPage_);
    status_->setObjectName(QStringLiteral("Status"));
    column->addWidget(status_);
    pages_->addWidget(listPage_);

    // Each change of a filter, down to a single typed letter, reads the journal anew.
    connect(name_, &QLineEdit::textChanged, this, &TeacherView::refresh);
    for (QCheckBox* box : {fromOn_, toOn_})
        connect(box, &QCheckBox::toggled, this, &TeacherView::refresh);
    for (QDateEdit* date : {from_, to_})
        connect(date, &QDateEdit::dateChanged, this, &TeacherView::refresh);
    connect(exportButton_, &QPushButton::clicked, this, &TeacherView::chooseExportFile);
}

bool TeacherView::unlocked() const {
    // There is no separate flag: making a page current is what locks or unlocks the view.
    return pages_->currentWidget() == listPage_;
}

// Brings the view back to its closed state; called at construction and whenever the window is
// hidden. The wording and the second field depend on whether a password exists yet, so the form
// for a first password gives way to the usual one by itself.
void TeacherView::lock() {
    const bool first = !journal::TeacherAccess(journal_).passwordSet();
    prompt_->setText(first
                         ? QStringLiteral("Журнал открывается впервые. Задайте пароль учителя (не короче %1 "
                                          "символов) и повторите его.")
                               .arg(journal::TeacherAccess::kMinimumLength)
                         : QStringLiteral("Введите пароль учителя."));
    repeated_->setVisible(first);
    password_->clear();
    repeated_->clear();
    refuse({});
    // Rows, kept attempts and the read error all go, so nothing of the journal stays in the view
    // behind the password page.
    table_->setRowCount(0);
    listed_.clear();
    readFailure_.clear();
    pages_->setCurrentWidget(lockPage_);
    password_->setFocus();
}

// Opens the list or says why not. Every failure returns before the page is switched, so the view
// stays locked on a refused first password, a wrong password or a journal error.
void TeacherView::submitPassword(const QString& password, const QString& repeated) {
    try {
        journal::TeacherAccess access(journal_);
        if (!access.passwordSet()) {
            // A refused first password leaves both fields as typed, to be corrected; a wrong
            // password below is cleared, to be typed anew.
            const QString why = access.setFirstPassword(password, repeated);
            if (!why.isEmpty()) {
                refuse(why);
                return;
            }
        } else if (!access.unlock(password)) {
            password_->clear();
            refuse(QStringLiteral("Пароль неверен."));
            return;
        }
    } catch (const journal::JournalError& error) {
        refuse(error.message());
        return;
    }
    password_->clear();
    repeated_->clear();
    // Cleared before the page changes, because refuse() also resets the description of whichever
    // control has the focus, and that is still one on the password page.
    refuse({});
    // The switch must come before refresh(), which does nothing while the view is locked.
    pages_->setCurrentWidget(listPage_);
    refresh();
}

void TeacherView::refresh() {
    if (!unlocked())
        return;
    // Both bounds start unset and are filled only for a ticked box, so a date in an unticked field
    // has no effect.
    journal::Filter filter{name_->text(), std::nullopt, std::nullopt};
    if (fromOn_->isChecked())
        filter.from = from_->date();
    if (toOn_->isChecked())
        filter.to = to_->date();
    // A journal that cannot be read is never shown as an empty one: the error stays, and neither a
    // count nor an export stands for what it holds.
    try {
        listed_ = journal_.attempts(filter);
        readFailure_.clear();
    } catch (const journal::JournalError& error) {
        // Dropping the old rows keeps a failed read from leaving earlier results on show; the row
        // count below then becomes 0.
        listed_.clear();
        readFailure_ = error.message();
    }
    // Both are set on every pass, so the next successful read enables them again.
    table_->setEnabled(readFailure_.isEmpty());
    exportButton_->setEnabled(readFailure_.isEmpty());
    table_->setRowCount(static_cast<int>(listed_.size()));
    for (int row = 0; row < static_cast<int>(listed_.size()); ++row) {
        const journal::Attempt& a = listed_[static_cast<size_t>(row)];
        // Cells follow the order of the headings in buildList(). A zinc and copper couple, for
        // example, reads "Zn/Cu" in the fourth column.
        QStringList cells{a.student, a.finished.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                          journal::mediumTitle(a.medium), a.anode + QLatin1Char('/') + a.cathode};
        for (const bool right : a.rightFirstTime)
            cells << (right ? QStringLiteral("верно") : QStringLiteral("с ошибкой"));
        cells << QString::number(a.mark);
        for (int column = 0; column < cells.size(); ++column) {
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes need no clean-up here.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]); // a long name shows whole under the pointer
            table_->setItem(row, column, item);
        }
    }
    // The label carries either the count or the read error, so a count of 0 means that the journal
    // was read and nothing matched.
    status_->setText(readFailure_.isEmpty() ? QStringLiteral("Попыток в списке: %1").arg(listed_.size())
                                            : readFailure_);
}

// An empty text clears the label and the description without an announcement.
void TeacherView::refuse(const QString& why) {
    refusal_->setText(why);
    // Said at once to a screen reader's user, whose focus stays in the field to try again, and
    // kept as that field's description until the password is taken.
    describeFocused(*this, why);
    if (!why.isEmpty())
        ui::announce(*this, why);
}

QString TeacherView::exportTo(const QString& path) {
    // The method is public and can be called without the button, so it checks the lock and the
    // last read itself. Without these checks it would write an empty list as if it were the
    // journal.
    if (!unlocked())
        return QStringLiteral("Журнал закрыт паролем.");
    if (!readFailure_.isEmpty())
        return readFailure_;
    // The rows come from the last refresh and are not read again, so the file matches the table
    // even if attempts were added since.
    const QString why = journal::exportCsv(listed_, path);
    status_->setText(why.isEmpty() ? QStringLiteral("Список сохранён: %1").arg(path) : why);
    return why;
}

void TeacherView::chooseExportFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт журнала"),
                                                      folder + QStringLiteral("/журнал.csv"),
                                                      QStringLiteral("Таблица CSV (*.csv)"));
    // A cancelled dialog gives an empty path. The returned text is not used here, since the
    // outcome of the write is already in the status line.
    if (!path.isEmpty())
        exportTo(path);
}

void TeacherView::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes. Closing hides the window, which locks it through hideEvent(); the
    // object lives on and can be shown again.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TeacherView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The focus is asked for again here, because lock() last set it while the window was being
    // built or hidden.
    if (!unlocked())
        password_->setFocus();
}

// Whoever comes to the computer next must give the password again.
void TeacherView::hideEvent(QHideEvent* event) {
    // Locking here covers every way of hiding the window, not just Escape.
    lock();
    QWidget::hideEvent(event);
}

} // namespace trainer
