#pragma once

#include "StudentSignIn.h"

#include "screens/testing/FinalTestRecording.h"

#include "journal/OpenStore.h"
#include "journal/Settings.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>

#include <memory>

namespace journal {
class Courier;
struct RecordState;
} // namespace journal

namespace app {

// The classroom journal as the course uses it: what journal.ini asks for, the final test recorded
// when the school wants it, and the outbox sent while the course runs. With the default settings
// it does nothing at all.
class ClassroomJournal final : public assessment::FinalTestListener {
public:
    ClassroomJournal();
    ~ClassroomJournal() override;
    ClassroomJournal(const ClassroomJournal&) = delete;
    ClassroomJournal& operator=(const ClassroomJournal&) = delete;

    void testOpened(Screen& firstScreen) override;
    void gradeShown(Screen& gradeScreen, const QString& rightCount, const QString& mark) override;

    // The name window while it is open.
    StudentSignIn* signIn() const { return signIn_; }
    // The courier of the journal on a server; null when the journal is on this computer.
    journal::Courier* courier() const;
    // The grade screen's line on where the recorded result stands; null until there is one.
    QLabel* stateLine() const { return state_; }

private:
    void askForName(QWidget* over);
    void record();
    void openStore();
    void showState(const journal::RecordState& state);

    journal::Settings settings_;
    journal::OpenedStore store_;
    QPointer<StudentSignIn> signIn_;
    QPointer<Screen> grade_;
    bool told_ = false; // the journal's lines have been shown with the grade once
    QPointer<QLabel> state_;
    QSize designSize_; // the grade screen's client area before the band was added
    QString student_;
    QString className_;
    QDateTime started_;
    // The grade screen's count and mark, waiting for a name when the student had not given one.
    std::optional<std::pair<QString, QString>> gradeWaiting_;
    bool recorded_ = false;
};

// Reads journal.ini and sets the journal going as main() does.
std::unique_ptr<ClassroomJournal> startClassroomJournal();

} // namespace app
