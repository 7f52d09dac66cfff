#pragma once

#include "journal/Journal.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTableWidget;

namespace trainer {

// The teacher's view of the journal, behind the teacher password: set on first use, asked for
// every time the view is opened. Lists the attempts, filters them by name and by days, and
// exports what it lists as a table for a spreadsheet.
class TeacherView : public QWidget {
    Q_OBJECT

public:
    explicit TeacherView(journal::Journal& journal);

    bool unlocked() const;
    // The password (and, on first use, its repetition) as if typed and confirmed.
    void submitPassword(const QString& password, const QString& repeated = {});
    void refresh();
    // Writes what the list shows; returns why it could not (a journal that could not be read among
    // the reasons), or an empty text.
    QString exportTo(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLock();
    void buildList();
    void lock();
    void chooseExportFile();
    // Shows why the password was not taken (nothing: clears it).
    void refuse(const QString& why);

    journal::Journal& journal_;
    QStackedLayout* pages_ = nullptr;
    QWidget* lockPage_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* repeated_ = nullptr;
    QLabel* refusal_ = nullptr;
    QWidget* listPage_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* fromOn_ = nullptr;
    QDateEdit* from_ = nullptr;
    QCheckBox* toOn_ = nullptr;
    QDateEdit* to_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    std::vector<journal::Attempt> listed_; // what the table shows, and what an export writes
    QString readFailure_;                  // why the journal could not be read; empty when it was
};

} // namespace trainer
