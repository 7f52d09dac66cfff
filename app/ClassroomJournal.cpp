#include "ClassroomJournal.h"

#include "Screen.h"
#include "StudentSignIn.h"

#include "journal/Outbox.h"
#include "journal/ServerJournal.h"
#include "screens/testing/FinalTest.h"

#include "ui/Announcements.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"

#include <QLabel>

namespace app {

ClassroomJournal::ClassroomJournal() : settings_(journal::readSettings()) {
    if (settings_.store == journal::Store::Postgresql) {
        // Whatever either program left in the outbox goes to the server, whether or not this run
        // records anything itself; first of all, so that no message box holds it up.
        openStore();
        store_.server->start();
    }
    if (settings_.recordFinalTest)
        assessment::setFinalTestListener(this);
    if (!settings_.problems.isEmpty())
        ui::showMessage(QStringLiteral("Настройка журнала:\n") + settings_.problems.join(QLatin1Char('\n')));
}

ClassroomJournal::~ClassroomJournal() {
    if (assessment::finalTestListener() == this)
        assessment::setFinalTestListener(nullptr);
    delete signIn_;
}

// Once per run: a student who closes the window without a name is asked again next time.
void ClassroomJournal::testOpened(Screen& firstScreen) {
    if (student_.isEmpty())
        askForName(&firstScreen);
}

void ClassroomJournal::askForName(QWidget* over) {
    if (signIn_)
        return;
    signIn_ = new StudentSignIn(over);
    signIn_->setAttribute(Qt::WA_DeleteOnClose);
    signIn_->OnSigned = [this](const QString& student, const QString& className) {
        student_ = student;
        className_ = className;
        started_ = QDateTime::currentDateTime();
        StudentSignIn* done = signIn_;
        signIn_ = nullptr;
        done->close(); // and deleted, once the window has finished its own handling
        if (gradeWaiting_)
            record();
    };
    signIn_->open();
}

void ClassroomJournal::gradeShown(Screen& gradeScreen, const QString& rightCount, const QString& mark) {
    if (recorded_ || gradeWaiting_)
        return;
    grade_ = &gradeScreen;
    gradeWaiting_ = std::pair{rightCount, mark};
    if (student_.isEmpty())
        askForName(&gradeScreen);
    else
        record();
}

void ClassroomJournal::record() {
    recorded_ = true;
    journal::FinalTestResult result;
    result.student = student_;
    result.className = className_;
    result.started = started_;
    result.finished = QDateTime::currentDateTime();
    for (int q = 1; q <= journal::kFinalQuestions; ++q)
        result.answers[static_cast<size_t>(q - 1)] = {assessment::AnswerRecord[q].chosen,
                                                      assessment::AnswerRecord.isRight(q)};
    result.rightCount = gradeWaiting_->first.toInt();
    result.mark = gradeWaiting_->second.toInt();
    gradeWaiting_.reset();

    if (!store_.journal)
        openStore();
    if (!store_.journal) {
        ui::showMessage(QStringLiteral("Результат теста не записан.\n") + store_.problem);
        return;
    }
    try {
        store_.journal->add(result);
        store_.journal->follow(result.id, [this](const journal::RecordState& state) { showState(state); });
    } catch (const journal::JournalError& error) {
        ui::showMessage(QStringLiteral("Результат теста не записан.\n") + error.message());
    }
}

void ClassroomJournal::openStore() {
    store_ =
        journal::openStudentJournal(settings_, journal::localJournalPath(), journal::defaultOutboxPath());
    if (store_.server)
        store_.server->onNotice = [](const QString& message) { ui::showMessage(message); };
}

// On the grade screen itself, under the mark: the window grows by a band that holds the lines.
void ClassroomJournal::showState(const journal::RecordState& state) {
    if (!grade_)
        return;
    constexpr int kMargin = 16;
    if (!state_) {
        designSize_ = grade_->designClientSize();
        state_ = new QLabel(grade_->client());
        state_->setObjectName(QStringLiteral("JournalState"));
        state_->setWordWrap(true);
        state_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        state_->setFont(ui::makeFont({QStringLiteral("Arial"), 14, false, false, Qt::white}));
        state_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    const journal::RecordStateText text = journal::describe(state);
    state_->setText(text.detail.isEmpty() ? text.headline : text.headline + QLatin1Char('\n') + text.detail);
    const int width = designSize_.width() - 2 * kMargin;
    const int height = state_->heightForWidth(width);
    state_->setGeometry(kMargin, designSize_.height(), width, height);
    const QSize grown = designSize_ + QSize(0, height + kMargin);
    grade_->resize(grade_->size() + grown - grade_->designClientSize());
    grade_->setClientSize(grown);
    state_->show();
    // A screen reader hears the lines with the grade as its window opens (they are part of what the
    // window says of itself as it comes to the front); a later change is told as it comes.
    if (told_)
        ui::announce(*grade_, state_->text());
    told_ = true;
}

journal::Courier* ClassroomJournal::courier() const {
    return store_.server ? &store_.server->courier() : nullptr;
}

std::unique_ptr<ClassroomJournal> startClassroomJournal() {
    return std::make_unique<ClassroomJournal>();
}

} // namespace app
