#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace app {

// The small window that asks for the student's name and class before the final test is
// recorded: the name (surname and first name in one field), then the class. Tab moves between
// them, Enter confirms; an empty field is refused with a message.
class StudentSignIn final : public QDialog {
public:
    explicit StudentSignIn(QWidget* over);

    // The name and the class as typed, their blanks trimmed and collapsed.
    std::function<void(const QString& student, const QString& className)> OnSigned;

    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* classEdit() const { return class_; }

    void accept() override;

private:
    QLineEdit* name_;
    QLineEdit* class_;
};

} // namespace app
