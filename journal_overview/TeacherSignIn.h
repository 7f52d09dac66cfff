#pragma once

#include "journal/Journal.h"
#include "journal/Settings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace overview {

// The way in to the overview. With the journal on a server the teacher signs in with the
// teacher login the administrator made, and the server checks it; with the file on this
// computer, with the teacher password the trainer keeps in it.
class TeacherSignIn final : public QWidget {
public:
    TeacherSignIn(QWidget* parent, const journal::Settings& settings);

    std::function<void(std::unique_ptr<journal::Journal>)> OnOpened;

    QLabel* refusal() const { return refusal_; }

private:
    void submit();

    journal::Settings settings_;
    QLineEdit* login_ = nullptr;
    QLineEdit* password_;
    QLabel* refusal_;
};

} // namespace overview
