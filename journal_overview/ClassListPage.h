#pragma once

#include "journal/ClassFigures.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace overview {

// The list of the class in the filter, kept in the journal: typed one name a line or brought in
// from a file; the names students typed that are no one on it, each with the nearest listed names
// to attach it to; and the names attached, each of which can be undone. The records themselves
// never change.
class ClassListPage final : public QWidget {
public:
    explicit ClassListPage(QWidget* parent);

    // The class shown and what the journal keeps for it.
    void show(const journal::ClassFigures& figures, const std::vector<journal::ClassList>& lists,
              const std::vector<journal::NameAlias>& aliases);

    // What the teacher asks for, for the overview to do on the journal.
    std::function<void(const journal::ClassList&)> OnSaveList;
    std::function<void(const journal::NameAlias&)> OnSetAlias;
    // The file a list is brought in from; by default the teacher chooses it. Empty: none.
    std::function<QString()> chooseListFile;

    QPlainTextEdit* editor() const { return editor_; }
    QTableWidget* unlisted() const { return unlisted_; }
    QTableWidget* attached() const { return attached_; }
    QLabel* status() const { return status_; }
    // Attaches the unlisted name of a row to the listed name chosen beside it.
    void attach(int row);
    // The list in the editor is the one the journal now keeps: from the next showing on, the page
    // shows what the journal keeps again.
    void listSaved();

private:
    void importFile();
    void save();

    QString className_;
    QLabel* title_;
    QPlainTextEdit* editor_;
    QPushButton* import_;
    QPushButton* save_;
    QLabel* status_;
    QTableWidget* unlisted_;
    QTableWidget* attached_;
};

} // namespace overview
