#pragma once

#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace ui {
class Control;
class Label;
class Timer;
} // namespace ui

namespace engine {

// What a step does besides typing, named by design names: show or hide a control, set a caption,
// start a timer.
struct Action {
    enum class Kind { Show, Hide, SetCaption, Start };
    Kind kind;
    QString target;
    QString text = {};
};

inline Action show(const QString& control) {
    return {Action::Kind::Show, control};
}
inline Action hide(const QString& control) {
    return {Action::Kind::Hide, control};
}
inline Action setCaption(const QString& control, const QString& text) {
    return {Action::Kind::SetCaption, control, text};
}
inline Action start(const QString& timer) {
    return {Action::Kind::Start, timer};
}

// One row of a screen's reveal script, column for column as the lessons are designed. A row with a
// target is a typing step; one without is an action step (its "every tick" actions) or, with no
// actions at all, a pause step. A pause step may still name a text: it leaves it in RevealText.
struct Step {
    QString timer;
    int interval;
    QString target;
    QString text;
    int length; // the text's length, stated so that a mistyped text is caught when the script is built
    int limit;
    std::vector<Action> everyTick;
    std::vector<Action> atEnd; // the step started next, if any, and further actions
};

// A screen's reveal script: a chain of step timers typing labels a character per tick and bringing
// in pictures between lines. It creates the step timers on its screen, all off, and owns the two
// values the steps share.
class RevealScript {
public:
    // Throws std::logic_error if a row names a control the screen lacks or states a wrong length.
    RevealScript(QWidget& screen, const std::vector<Step>& rows);
    ~RevealScript();
    RevealScript(const RevealScript&) = delete;
    RevealScript& operator=(const RevealScript&) = delete;

    // The screen's On show: every step off, typed labels emptied, revealed controls hidden, then the
    // first step started, so its first tick comes one interval later.
    void restart();
    // The chain from its first step without emptying anything (the title, typed from creation).
    void startFromFirstStep();
    void stopAllSteps();
    // Empties every label the script types or sets.
    void emptyLabels();
    // Hides every control the script shows.
    void hideRevealed();

    // Every label the script types or sets, with each text it may come to hold: whatever else
    // happens, such a label reads the start of one of them (or nothing).
    struct LabelTexts {
        ui::Label* label;
        std::vector<QString> texts;
    };
    std::vector<LabelTexts> labelTexts() const;

    ui::Timer& stepTimer(int step) const;    // 1-based, in chain order
    std::vector<QString> typedTexts() const; // what the typing steps type, in chain order
    bool isRunning() const;

    QString RevealText; // the text of the typing step that ticked last
    int RevealPos = 0;  // ticks of the current typing step so far

private:
    struct Resolved;
    struct Compiled;
    void tick(const Compiled& step);
    void perform(const std::vector<Resolved>& actions);

    std::vector<Compiled> steps_;
    std::vector<ui::Label*> typedLabels_;
    std::vector<QWidget*> revealed_;
};

} // namespace engine
