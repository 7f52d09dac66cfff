#pragma once

#include "Printing.h"

#include "ui/Launcher.h"
#include "ui/Messages.h"
#include "ui/Program.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace testing_support {

// Message boxes the program asked for, instead of blocking on them.
class RecordedMessages final : public ui::MessageSink {
public:
    RecordedMessages() { ui::setMessageSink(this); }
    ~RecordedMessages() override { ui::setMessageSink(nullptr); }
    void message(const QString& text) override { messages.push_back(text); }
    void error(const QString& text) override { errors.push_back(text); }
    QStringList messages;
    QStringList errors;
};

// A message box the student has not closed yet: while `whileOpen` runs, the program waits on it as
// on a real one. It takes the place of the sink before it, and gives it back.
class HeldMessages final : public ui::MessageSink {
public:
    explicit HeldMessages(ui::MessageSink* before) : before_(before) { ui::setMessageSink(this); }
    ~HeldMessages() override { ui::setMessageSink(before_); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    void message(const QString& text) override {
        messages.push_back(text);
        if (whileOpen)
            whileOpen();
    }
    void error(const QString& text) override { errors.push_back(text); }
    std::function<void()> whileOpen;
    QStringList messages;
    QStringList errors;

private:
    ui::MessageSink* before_;
};

// Where the course looks for the external trainer: beside its own executable.
inline QString externalTrainer() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/тренажер/Project1");
}

// Programs the course asked to start, instead of starting them.
class RecordedLaunches final : public ui::Launcher {
public:
    RecordedLaunches() { ui::setLauncher(this); }
    ~RecordedLaunches() override { ui::setLauncher(nullptr); }
    void launch(const QString& commandLine) override {
        commandLines.push_back(commandLine);
        if (onLaunch)
            onLaunch();
    }
    QStringList commandLines;
    std::function<void()> onLaunch;
};

// Counts requests to end the run, instead of ending the test program.
class RecordedEnding {
public:
    RecordedEnding() {
        ui::setProgramEndHandler([this] { ++requests; });
    }
    ~RecordedEnding() { ui::setProgramEndHandler({}); }
    int requests = 0;
};

} // namespace testing_support
