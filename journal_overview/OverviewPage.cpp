/*
 * Builds the overview page and carries the journal's data through it. refresh() turns the filter
 * fields into a journal::Filter and hands a read to the JournalThread; showLoaded() keeps the
 * answer in shown_ and the fields beside it and passes it on to the table, chart and tabs. Changes
 * go through change(), onServer() or removeRecords(), and each ends in a fresh read when it
 * succeeds. Both exports start from shown_, so they need a successful read first. The jobs given
 * to thread_.run work on captured copies, and widgets are touched only in the callbacks that
 * follow.
 */
#include "OverviewPage.h"

#include "ClassListPage.h"
#include "ClassReport.h"
#include "ComputersPage.h"
#include "FileFolder.h"
#include "ItemAnalysisPage.h"
#include "JournalThread.h"
#include "RemoveRecordsDialog.h"
#include "SharesChart.h"
#include "StudentPage.h"
#include "StudentsModel.h"
#include "Tables.h"
#include "TrainerStepsPage.h"

#include "journal/CsvExport.h"
#include "journal/FiguresCsv.h"
#include "journal/PostgresJournal.h"
#include "journal/RecordNotes.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace overview {

namespace {

// The one form in which filter() accepts a typed date. A text can match it and still be refused:
// 31.02.2026 is no valid day.
const QString kDay = QStringLiteral("dd.MM.yyyy");

// The placeholder doubles as the accessible name, because these fields have no label beside them.
// The parent owns the field.
QLineEdit* field(QWidget* parent, const char* name, const QString& placeholder) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(placeholder);
    return edit;
}

// The caption may be empty when the text depends on data, as with SetAsideButton, which
// showLoaded() fills in.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// These values are used as tab indexes, so they must keep the order of the addTab() calls in the
// constructor: StudentTab is 3 because student_ is added fourth. A tab put in the middle has to be
// added in both places.
enum Tab { StudentsTab, QuestionsTab, StepsTab, StudentTab, ClassListTab, ComputersTab };

} // namespace

// Makes the widgets, lays them out and then connects them. Nothing is read here: the tabs have no
// figures until the owner calls refresh().
OverviewPage::OverviewPage(QWidget* parent, JournalThread& thread) : QWidget(parent), thread_(thread) {
    setObjectName(QStringLiteral("OverviewPage"));
    class_ = field(this, "ClassFilter", QStringLiteral("класс"));
    name_ = field(this, "NameFilter", QStringLiteral("фамилия или имя"));
    from_ = field(this, "FromFilter", QStringLiteral("с дд.мм.гггг"));
    to_ = field(this, "ToFilter", QStringLiteral("по дд.мм.гггг"));
    which_ = new QComboBox(this);
    which_->setObjectName(QStringLiteral("WhichTest"));
    which_->setAccessibleName(QStringLiteral("Какой тест ученика считать"));
    // which() relies on this order: index 0 is the first test and index 1 the latest.
    which_->addItems(
        {QStringLiteral("Считать первый тест ученика"), QStringLiteral("Считать последний тест ученика")});
    auto* show = button(this, "ShowButton", QStringLiteral("Показать"));
    loadingBar_ = new QProgressBar(this);
    loadingBar_->setObjectName(QStringLiteral("Loading"));
    loadingBar_->setAccessibleName(QStringLiteral("Журнал читается"));
    // An empty range makes Qt draw a moving busy indicator, as the length of a read is not known
    // beforehand.
    loadingBar_->setRange(0, 0);
    loadingBar_->setMaximumWidth(160);
    loadingBar_->setTextVisible(false);
    loadingBar_->hide();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);

    model_ = new StudentsModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("StudentTable"));
    table_->setAccessibleName(QStringLiteral("Ученики"));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    // Section -1 means that no column is sorted by. showLoaded() sorts the rows again only when
    // the section is 0 or more, so until a header is clicked they stay in the order of the
    // figures.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Lets clicks on a header also take the sorting away again, back to section -1.
    table_->horizontalHeader()->setSortIndicatorClearable(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves the focus on to the next widget instead of walking through every cell of the
    // table.
    table_->setTabKeyNavigation(false);
    compactRows(*table_);
    // Columns fitted to the rows in sight: measuring every row of a whole school would hold the
    // window for a tenth of a second.
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    chart_ = new SharesChart(this);
    auto* studentsTab = new QWidget(this);
    auto* studentsColumn = new QVBoxLayout(studentsTab);
    setAside_ = button(this, "SetAsideButton", QString());
    setAside_->setAccessibleName(QStringLiteral("Записи, отложенные сервером"));
    // Hidden until a read brings records that the server set aside. A hidden widget takes no room
    // in the layout, so the table starts at the top meanwhile.
    setAside_->hide();
    studentsColumn->addWidget(setAside_, 0, Qt::AlignLeft);
    studentsColumn->addWidget(table_, 1);
    studentsColumn->addWidget(chart_);
    questions_ = new ItemAnalysisPage(this);
    steps_ = new TrainerStepsPage(this);
    student_ = new StudentPage(this);
    classList_ = new ClassListPage(this);
    computers_ = new ComputersPage(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Pages"));
    tabs_->addTab(studentsTab, QStringLiteral("Ученики"));
    tabs_->addTab(questions_, QStringLiteral("Вопросы теста"));
    tabs_->addTab(steps_, QStringLiteral("Шаги тренажёра"));
    tabs_->addTab(student_, QStringLiteral("Ученик"));
    tabs_->addTab(classList_, QStringLiteral("Список класса"));
    tabs_->addTab(computers_, QStringLiteral("Компьютеры"));

    auto* report = button(this, "ExportReport", QStringLiteral("Отчёт в PDF…"));
    auto* figures = button(this, "ExportFigures", QStringLiteral("Показатели в CSV…"));
    auto* exportTests = button(this, "ExportFinalTests", QStringLiteral("Итоговые тесты в CSV…"));
    auto* exportAttempts = button(this, "ExportAttempts", QStringLiteral("Попытки тренажёра в CSV…"));

    auto* filters = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{class_, name_, from_, to_, which_, show})
        filters->addWidget(w);
    auto* state = new QHBoxLayout;
    state->addWidget(loadingBar_);
    state->addWidget(status_, 1);
    auto* exports = new QHBoxLayout;
    exports->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{report, figures, exportTests, exportAttempts})
        exports->addWidget(w);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addLayout(state);
    column->addWidget(tabs_, 1);
    column->addLayout(exports);

    // The lambda drops the signal's bool and lets refresh() use its empty default for `done`.
    connect(show, &QPushButton::clicked, this, [this] { refresh(); });
    for (QLineEdit* edit : {class_, name_, from_, to_})
        connect(edit, &QLineEdit::returnPressed, this, [this] { refresh(); });
    // Before the first successful read there is nothing to count again. showLoaded() compares the
    // choice once more when figures arrive, so a change made meanwhile is not lost.
    connect(which_, &QComboBox::currentIndexChanged, this, [this] {
        if (!shown_)
            return;
        // The figures are worked out again from those already held, without reading the journal.
        // The other members are copied into a new Loaded, so showLoaded() can move them back into
        // the same members.
        showLoaded({journal::refigured(*shown_, which()), lists_, aliases_, computersShown_, setAsideShown_});
    });
    // The bar follows the thread's busy state and not refresh() alone, so other work on that
    // thread, such as an export, can show it too.
    connect(&thread_, &JournalThread::busyChanged, this,
            [this](bool busy) { loadingBar_->setVisible(busy); });
    connect(table_, &QTableView::activated, this, &OverviewPage::activated);
    // A student's records can go straight from their row: its menu, or the Delete key.
    auto* removeStudentsRecords = new QAction(QStringLiteral("Удалить записи ученика…"), table_);
    removeStudentsRecords->setObjectName(QStringLiteral("RemoveStudentsRecords"));
    removeStudentsRecords->setShortcut(QKeySequence::Delete);
    // Delete acts only while the table itself has the focus. With a wider context, pressing it in
    // a filter field could start a removal.
    removeStudentsRecords->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(removeStudentsRecords);
    // The menu is built from the table's own actions, so the action added above is all it needs.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(removeStudentsRecords, &QAction::triggered, this, [this] {
        // The action can be triggered with no current row, and then nothing happens. Otherwise
        // this deletes nothing yet: it opens the student's page, and the choice of records follows
        // once they are read.
        if (table_->currentIndex().isValid())
            openStudent(table_->currentIndex().row(), true);
    });
    chart_->OnChosen = [this](int bar) { chooseBar(bar); };
    connect(setAside_, &QPushButton::clicked, this, &OverviewPage::chooseSetAsideToRemove);
    // The computer and both times are captured by value, because the job runs later on another
    // thread, when the references may no longer hold. The count returned by removeBurst() goes
    // into the message.
    computers_->OnRemoveBurst = [this](const journal::ComputerStatus& computer, const QDateTime& from,
                                       const QDateTime& to) {
        onServer<int>(
            QStringLiteral("Записи удаляются…"),
            [computer, from, to](journal::PostgresJournal& server) {
                return server.removeBurst(computer.login, computer.computer, from, to);
            },
            [computer](int removed) {
                return QStringLiteral("Удалено записей, присланных компьютером «%1»: %2.")
                    .arg(computer.computer)
                    .arg(removed);
            });
    };
    // removeComputer() gives nothing to report, so the job returns true merely to give onServer()
    // a result to pass on.
    computers_->OnRemoveComputer = [this](const journal::ComputerStatus& computer) {
        onServer<bool>(
            QStringLiteral("Компьютер «%1» убирается из списка…").arg(computer.computer),
            [computer](journal::PostgresJournal& server) {
                server.removeComputer(computer.login, computer.computer);
                return true;
            },
            [computer](bool) {
                return QStringLiteral("Компьютер «%1» убран из списка.").arg(computer.computer);
            });
    };
    connect(report, &QPushButton::clicked, this, [this] { exportFigures(true); });
    connect(figures, &QPushButton::clicked, this, [this] { exportFigures(false); });
    connect(exportTests, &QPushButton::clicked, this, [this] { exportRecords(true); });
    connect(exportAttempts, &QPushButton::clicked, this, [this] { exportRecords(false); });
    // listSaved() runs only after the journal has taken the list. If saving fails, it is not
    // called and the error appears on the class list's own status line.
    classList_->OnSaveList = [this](const journal::ClassList& list) {
        change([list](journal::Journal& journal) { journal.setClassList(list); },
               QStringLiteral("Список класса %1 сохранён.").arg(list.className),
               [this] { classList_->listSaved(); });
    };
    // An empty student means that the typed name is unlinked, which is why the message has two
    // forms.
    classList_->OnSetAlias = [this](const journal::NameAlias& alias) {
        change([alias](journal::Journal& journal) { journal.setAlias(alias); },
               alias.student.isEmpty()
                   ? QStringLiteral("Имя «%1» отвязано.").arg(alias.typed)
                   : QStringLiteral("Имя «%1» привязано к ученику %2; записи не изменены.")
                         .arg(alias.typed, alias.student));
    };
    student_->OnRemove = [this](const journal::StudentRow& row, const QStringList& ids) {
        removeRecords(row, ids);
    };
    // The default can be replaced, as the member is public. Cancelling the dialog gives an empty
    // path, which both exports take as "do not export".
    chooseFile = [this](const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, title, documentsFolder() + QLatin1Char('/') + suggested,
                                            filter);
    };
}

bool OverviewPage::loading() const {
    return thread_.busy();
}

// Any index but 1 counts as the first test, including -1, which a combo box gives when nothing is
// selected.
journal::WhichTest OverviewPage::which() const {
    return which_->currentIndex() == 1 ? journal::WhichTest::Latest : journal::WhichTest::First;
}

// Gives no filter at all if either date can't be parsed, having put the reason in status_. An
// empty date field is no error: it leaves that bound as journal::Filter sets it by default.
std::optional<journal::Filter> OverviewPage::filter() {
    journal::Filter f;
    f.className = class_->text().trimmed();
    f.nameContains = name_->text().trimmed();
    // Each field is paired with a pointer to the bound it fills. With "01.12.2026" in the first
    // field and the second empty, f.from becomes 1 December 2026 and f.to is left alone.
    for (auto [edit, day] : {std::pair{from_, &f.from}, std::pair{to_, &f.to}}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        const QDate date = QDate::fromString(text, kDay);
        if (!date.isValid()) {
            // refresh() reads this text back from the label, so it has to be set before returning.
            status_->setText(
                QStringLiteral("Дата «%1» не понята: пишите дд.мм.гггг, например 01.12.2026.").arg(text));
            return std::nullopt;
        }
        *day = date;
    }
    return f;
}

// Returns at once: the read runs on the journal's thread, and the page is filled in when its
// answer comes back. `done` travels with the request and is shown only if that answer is used.
void OverviewPage::refresh(const QString& done) {
    const std::optional<journal::Filter> f = filter();
    if (!f) {
        // filter() has already written the reason into the label. Passing the same text to
        // failed() empties the table and chart without losing it.
        failed(status_->text());
        return;
    }
    // Marks this read as the latest. If two are asked for in a row, they get 1 and 2; when the
    // first one's answer or error arrives, generation_ is 2 and it is dropped, so older data can't
    // replace newer.
    const int generation = ++generation_;
    status_->setText(QStringLiteral("Журнал читается…"));
    // The filter and the choice of test are copied now, on the window's thread, so typing in the
    // fields during the read doesn't affect it.
    thread_.run<Loaded>(
        [f = *f, which = which()](journal::Journal& journal) {
            Loaded loaded{
                journal::classFigures(journal, f, which), journal.classLists(), journal.aliases(), {}, {}};
            // Only a journal on a server hears from the classroom computers.
            if (const auto* server = dynamic_cast<const journal::PostgresJournal*>(&journal)) {
                // A server that knows no computers still gives a value here, an empty list. That
                // differs from no value, which showLoaded() takes to mean a journal kept on this
                // computer.
                loaded.computers = server->computers();
                loaded.setAside = server->setAside();
            }
            return loaded;
        },
        this,
        [this, generation, done](Loaded loaded) {
            if (generation == generation_)
                showLoaded(std::move(loaded), done);
        },
        [this, generation](const journal::JournalError& error) {
            if (generation == generation_)
                failed(error.message());
        });
}

// Resetting shown_ makes both exports refuse and the choice of test do nothing until a read
// succeeds again.
void OverviewPage::failed(const QString& why) {
    shown_.reset();
    model_->setRows({}, which());
    chart_->setShares({});
    status_->setText(why);
}

// The one way by which figures reach the page, both after a read and after a change of which test
// counts. The members are replaced first, since everything below shows the members and not
// `loaded`, which has been moved from.
void OverviewPage::showLoaded(Loaded loaded, const QString& done) {
    // The choice of first or latest test may have changed while the journal was being read.
    if (loaded.figures.which != which())
        loaded.figures = journal::refigured(std::move(loaded.figures), which());
    shown_ = std::move(loaded.figures);
    lists_ = std::move(loaded.lists);
    aliases_ = std::move(loaded.aliases);
    computersShown_ = std::move(loaded.computers);
    setAsideShown_ = std::move(loaded.setAside);
    setAside_->setVisible(!setAsideShown_.empty());
    setAside_->setText(QStringLiteral("Записей, которые сервер отложил, не приняв в журнал: %1. Посмотреть…")
                           .arg(setAsideShown_.size()));
    if (computersShown_)
        computers_->show(*computersShown_, QDateTime::currentDateTime());
    else
        computers_->clear(
            QStringLiteral("Журнал ведётся на этом компьютере: другие компьютеры в него не пишут."));
    // Refers to shown_ itself, so it holds only as long as shown_ is not reset or replaced.
    const journal::ClassFigures& figures = *shown_;
    model_->setRows(figures.overview.rows, figures.which);
    const QHeaderView* header = table_->horizontalHeader();
    // setRows() has just put in rows in the order of the figures. Sorting by the header's column
    // again keeps the teacher's chosen order from one read to the next.
    if (header->sortIndicatorSection() >= 0)
        model_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // Done after the rows are set, because the widths are fitted to what the table holds.
    fitColumns(*table_, {StudentsModel::Name, StudentsModel::Class});
    chart_->setShares(figures.shares);
    questions_->show(figures);
    steps_->show(figures);
    classList_->show(figures, lists_, aliases_);
    int listed = 0;
    int notTaken = 0;
    for (const journal::StudentRow& row : figures.overview.rows) {
        listed += row.listed ? 1 : 0;
        // A student counts as not having taken the test only if listed, without a finalTest and
        // with no tests left uncounted. Of three rows, one listed with a test, one listed with
        // neither and one unlisted, listed becomes 2 and notTaken 1. A listed student with
        // testsNotCounted at 1 stays out of notTaken.
        notTaken += row.listed && !row.finalTest && row.testsNotCounted == 0 ? 1 : 0;
    }
    QString said = QStringLiteral("Учеников: %1").arg(figures.overview.rows.size());
    // Without anyone from a class list the bracket is left out, as it would only say zero.
    if (listed)
        said +=
            QStringLiteral(" (в списке класса %1, из них не проходили тест %2)").arg(listed).arg(notTaken);
    said += QStringLiteral(". Прочитано в %1.").arg(figures.made.toString(QStringLiteral("HH:mm:ss")));
    status_->setText(done.isEmpty() ? said : done + QLatin1Char(' ') + said);
}

// questionOf() gives 0 for a column that is no question, and otherwise the question's number from
// 1. Bars count from 0, so activating question 1 calls chooseBar(0); other columns open the
// student.
void OverviewPage::activated(const QModelIndex& index) {
    if (const int question = StudentsModel::questionOf(index.column())) {
        chooseBar(question - 1);
        return;
    }
    openStudent(index.row());
}

// The chart's bars are numbered in one run, the questions first and then the steps. Bar 0 is
// question 1, and bar kFinalQuestions is step 0, because questions are counted from 1 and steps
// from 0.
void OverviewPage::chooseBar(int bar) {
    if (bar < journal::kFinalQuestions) {
        tabs_->setCurrentIndex(QuestionsTab);
        questions_->choose(bar + 1);
    } else {
        tabs_->setCurrentIndex(StepsTab);
        steps_->choose(bar - journal::kFinalQuestions);
    }
}

// The row is a row of the model as it stands now, after any sorting. A number out of range is
// ignored, since this can also be called from outside the page.
void OverviewPage::openStudent(int row, bool thenRemove) {
    if (row < 0 || row >= model_->rowCount())
        return;
    tabs_->setCurrentIndex(StudentTab);
    showStudent(model_->rowAt(row), thenRemove);
}

// The page is cleared first, so an earlier student's records are not on view while these are read.
// The chosen row is copied into the job, which may outlast the caller's reference.
void OverviewPage::showStudent(const journal::StudentRow& chosen, bool thenRemove) {
    student_->clear(QStringLiteral("%1: записи читаются…").arg(chosen.student));
    thread_.run<StudentRecords>(
        [chosen](journal::Journal& journal) {
            const journal::Filter whose = recordsOf(chosen);
            return StudentRecords{chosen, journal.finalTestResults(whose), journal.attempts(whose)};
        },
        this,
        [this, thenRemove](StudentRecords records) {
            student_->show(records);
            // Has to come after show(), as the choice is made among the records just shown.
            if (thenRemove)
                student_->chooseToRemove();
        },
        [this](const journal::JournalError& error) { student_->clear(error.message()); });
}

// On failure only the status text changes, and the table and the student's page stay as they were.
void OverviewPage::removeRecords(const journal::StudentRow& row, const QStringList& ids) {
    status_->setText(QStringLiteral("Записи удаляются…"));
    thread_.run<bool>(
        [ids](journal::Journal& journal) {
            journal.removeRecords(ids);
            return true;
        },
        this,
        [this, row, count = ids.size()](bool) {
            refresh(QStringLiteral("Удалено записей ученика %1: %2.")
                        .arg(journal::visibleName(row.student))
                        .arg(count));
            showStudent(row);
        },
        [this](const journal::JournalError& error) { status_->setText(error.message()); });
}

// Being defined in this source file, the template can be used only here, where Result is int or
// bool. `change` runs on the journal's thread and `done` back on the page, where its text is
// handed to refresh().
template <typename Result>
void OverviewPage::onServer(const QString& waiting, std::function<Result(journal::PostgresJournal&)> change,
                            std::function<QString(const Result&)> done) {
    status_->setText(waiting);
    thread_.run<Result>(
        [change = std::move(change)](journal::Journal& journal) {
            auto* server = dynamic_cast<journal::PostgresJournal*>(&journal);
            // Throwing sends the message down the same path as an error from the server itself, so
            // callers need not check the kind of journal first.
            if (!server)
                throw journal::JournalError(journal::JournalError::Other,
                                            QStringLiteral("Так можно только в журнале на сервере."));
            return change(*server);
        },
        this, [this, done = std::move(done)](Result result) { refresh(done(result)); },
        [this](const journal::JournalError& error) { status_->setText(error.message()); });
}

// Offers the records from the last read, so it asks the server nothing before the teacher has
// chosen. Cancelling, or accepting with nothing ticked, changes nothing.
void OverviewPage::chooseSetAsideToRemove() {
    RemoveRecordsDialog dialog(
        this,
        {QStringLiteral("Записи, отложенные сервером"),
         QStringLiteral(
             "Этих записей сервер не принял в журнал: они хранятся отдельно, с причиной, и нигде не "
             "считаются. Отметьте те, что нужно удалить навсегда."),
         QStringLiteral("отложенные сервером записи")},
        setAsideChoices(setAsideShown_));
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return;
    // The ids and their count are copied out of the dialog, which is gone by the time the job
    // runs.
    onServer<bool>(
        QStringLiteral("Записи удаляются…"),
        [ids = dialog.chosen()](journal::PostgresJournal& server) {
            server.removeSetAside(ids);
            return true;
        },
        [count = dialog.chosen().size()](bool) {
            return QStringLiteral("Удалено отложенных записей: %1.").arg(count);
        });
}

// Unlike onServer(), this works with either kind of journal and reports on the class list's status
// line instead of the page's.
void OverviewPage::change(std::function<void(journal::Journal&)> change, const QString& done,
                          std::function<void()> then) {
    thread_.run<bool>(
        [change = std::move(change)](journal::Journal& journal) {
            // `change` here is the captured function, which hides the method of the same name.
            change(journal);
            return true;
        },
        this,
        [this, done, then = std::move(then)](bool) {
            // `then` is optional, and an empty std::function would throw if called. It runs before
            // the new read is asked for.
            if (then)
                then();
            refresh();
            classList_->status()->setText(done);
        },
        [this](const journal::JournalError& error) { classList_->status()->setText(error.message()); });
}

// Writes the records themselves, so the choice of first or latest test plays no part: each final
// test that the filter finds goes out.
void OverviewPage::exportRecords(bool finalTests) {
    if (!shown_) {
        status_->setText(QStringLiteral("Журнал не прочитан: выгружать нечего."));
        return;
    }
    const QString path = chooseFile(
        finalTests ? QStringLiteral("Итоговые тесты в CSV") : QStringLiteral("Попытки тренажёра в CSV"),
        journal::datedFileName(finalTests ? QStringLiteral("итоговый-тест") : QStringLiteral("тренажёр"),
                               *shown_, QStringLiteral("csv")),
        QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Every record of the students shown, read afresh: the pages hold only a row per student.
    thread_.run<QString>(
        [filter = shown_->filter, finalTests, path](journal::Journal& journal) {
            return finalTests ? journal::exportCsv(journal.finalTestResults(filter), path)
                              : journal::exportCsv(journal.attempts(filter), path);
        },
        this,
        [this, path](const QString& problem) {
            // An empty string from the export means success; any other text is the problem to
            // show.
            status_->setText(problem.isEmpty() ? QStringLiteral("Сохранено: %1").arg(path) : problem);
        },
        [this](const journal::JournalError& error) { status_->setText(error.message()); });
}

// Writes what the page shows, including the choice of first or latest test, and so reads nothing
// from the journal.
void OverviewPage::exportFigures(bool pdf) {
    if (!shown_) {
        status_->setText(QStringLiteral("Журнал не прочитан: выгружать нечего."));
        return;
    }
    const QString path =
        chooseFile(pdf ? QStringLiteral("Отчёт в PDF") : QStringLiteral("Показатели в CSV"),
                   journal::datedFileName(pdf ? QStringLiteral("отчёт") : QStringLiteral("показатели"),
                                          *shown_, pdf ? QStringLiteral("pdf") : QStringLiteral("csv")),
                   pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Set and written on the journal's thread, so a long class list never holds the window.
    thread_.run<QString>(
        [figures = *shown_, pdf, path](journal::Journal&) {
            return pdf ? writeReport(figures, path) : journal::exportFigures(figures, path);
        },
        this,
        [this, path](const QString& problem) {
            status_->setText(problem.isEmpty() ? QStringLiteral("Сохранено: %1").arg(path) : problem);
        },
        [this](const journal::JournalError& error) { status_->setText(error.message()); });
}

} // namespace overview
