#include "ClassroomJournal.h"

#include "Screen.h"
#include "StudentSignIn.h"

#include "journal/Courier.h"
#include "journal/Outbox.h"
#include "journal/ServerJournal.h"
#include "screens/testing/FinalTest.h"

#include "ui/Messages.h"

namespace app {

ClassroomJournal::ClassroomJournal() : settings_(journal::readSettings()) {
    if (!settings_.problems.isEmpty())
        ui::showMessage(QStringLiteral("Настройка журнала:\n") + settings_.problems.join(QLatin1Char('\n')));
    if (settings_.store == journal::Store::Postgresql) {
        // Whatever either program left in the outbox goes to the server, whether or not this run
        // records anything itself.
        courier_ =
            std::make_unique<journal::Courier>(nullptr, journal::defaultOutboxPath(), settings_.connection);
        courier_->start();
    }
    if (settings_.recordFinalTest)
        assessment::setFinalTestListener(this);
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

    if (!store_.journal) {
        store_ =
            journal::openStudentJournal(settings_, journal::localJournalPath(), journal::defaultOutboxPath());
        if (store_.server)
            store_.server->onKeptLocally = [](const QString& message) { ui::showMessage(message); };
    }
    if (!store_.journal) {
        ui::showMessage(QStringLiteral("Результат теста не записан.\n") + store_.problem);
        return;
    }
    try {
        store_.journal->add(result);
    } catch (const journal::JournalError& error) {
        ui::showMessage(QStringLiteral("Результат теста не записан.\n") + error.message());
    }
}

std::unique_ptr<ClassroomJournal> startClassroomJournal() {
    return std::make_unique<ClassroomJournal>();
}

} // namespace app
