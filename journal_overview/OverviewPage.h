#pragma once

#include "journal/ClassFigures.h"
#include "journal/Delivery.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace journal {
class PostgresJournal;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace overview {

class ClassListPage;
class ComputersPage;
class ItemAnalysisPage;
class JournalThread;
class SharesChart;
class StudentPage;
class StudentsModel;
class TrainerStepsPage;

// The class at a glance: filters by class, name and days and which test counts; a page of the
// students (a sortable row each with the marks coloured, and the chart of right answers), one of
// the final test's questions with their item analysis, one of the trainer's steps, one of the
// student chosen, and the class's list. Every read runs on the journal's thread while the window
// says it is loading; the figures go out as a PDF report or CSV, and the records as CSV.
class OverviewPage final : public QWidget {
public:
    OverviewPage(QWidget* parent, JournalThread& thread);

    // Reads the journal afresh with the filters as they are; on failure the pages are emptied and
    // the reason shown. `done` (what was just changed) is said before what was read.
    void refresh(const QString& done = {});
    // Whether a read is under way.
    bool loading() const;

    // Where an export goes; by default the teacher chooses in a file dialog. Empty: not exported.
    std::function<QString(const QString& title, const QString& suggested, const QString& filter)> chooseFile;

    QTableView* table() const { return table_; }
    StudentsModel* students() const { return model_; }
    SharesChart* chart() const { return chart_; }
    QLabel* status() const { return status_; }
    QTabWidget* tabs() const { return tabs_; }
    ItemAnalysisPage* questions() const { return questions_; }
    TrainerStepsPage* steps() const { return steps_; }
    StudentPage* student() const { return student_; }
    ClassListPage* classList() const { return classList_; }
    ComputersPage* computers() const { return computers_; }
    // What the server set aside, counted on the students' page; pressed, the list to remove from.
    QPushButton* setAside() const { return setAside_; }
    const std::optional<journal::ClassFigures>& shown() const { return shown_; }

    // Opens the student of a row of the table on their own page, and then, if asked, the choice of
    // their records to remove.
    void openStudent(int row, bool thenRemove = false);

private:
    struct Loaded {
        journal::ClassFigures figures;
        std::vector<journal::ClassList> lists;
        std::vector<journal::NameAlias> aliases;
        std::optional<std::vector<journal::ComputerStatus>> computers; // none: the journal keeps none
        std::vector<journal::SetAsideRecord> setAside;
    };

    std::optional<journal::Filter> filter();
    journal::WhichTest which() const;
    void showLoaded(Loaded loaded, const QString& done = {});
    void failed(const QString& why);
    void chooseBar(int bar);
    void activated(const QModelIndex& index);
    void exportRecords(bool finalTests);
    void exportFigures(bool pdf);
    // Does `change` on the journal; once it is done, `then`, and the class is read again.
    void change(std::function<void(journal::Journal&)> change, const QString& done,
                std::function<void()> then = {});
    void showStudent(const journal::StudentRow& chosen, bool thenRemove = false);
    void removeRecords(const journal::StudentRow& row, const QStringList& ids);
    void chooseSetAsideToRemove();
    // Runs a change that only a journal on a server makes, saying `waiting` meanwhile, then reads the
    // journal afresh and says what was done (or why nothing was).
    template <typename Result>
    void onServer(const QString& waiting, std::function<Result(journal::PostgresJournal&)> change,
                  std::function<QString(const Result&)> done);

    JournalThread& thread_;
    QLineEdit* class_;
    QLineEdit* name_;
    QLineEdit* from_;
    QLineEdit* to_;
    QComboBox* which_;
    QProgressBar* loadingBar_;
    QTabWidget* tabs_;
    QTableView* table_;
    StudentsModel* model_;
    SharesChart* chart_;
    ItemAnalysisPage* questions_;
    TrainerStepsPage* steps_;
    StudentPage* student_;
    ClassListPage* classList_;
    ComputersPage* computers_;
    QLabel* status_;
    std::optional<journal::ClassFigures> shown_; // what the pages show, which the exports write
    std::vector<journal::ClassList> lists_;
    std::vector<journal::NameAlias> aliases_;
    std::optional<std::vector<journal::ComputerStatus>> computersShown_;
    std::vector<journal::SetAsideRecord> setAsideShown_;
    QPushButton* setAside_;
    int generation_ = 0; // of the read asked for last; an older one's answer is dropped
};

} // namespace overview
