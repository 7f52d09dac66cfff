/*
 * Plays a table of timed steps on a screen: typing text into labels letter by letter, pausing, and
 * showing, hiding or captioning controls. The constructor turns the names in the rows into
 * pointers once, so a wrong name ends in an exception before any step runs. Each timer then calls
 * tick for its own step, and a step hands over to another through a Start action. RevealText and
 * RevealPos are shared by all steps, so the counting works only while one typing step runs at a
 * time.
 */
#include "RevealScript.h"

#include "ui/Control.h"
#include "ui/Label.h"
#include "ui/SpokenCaption.h"
#include "ui/Timer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The kind fixes the real type behind target: the constructor looks it up by that type and perform
// casts back without a check, so both switches must agree.
struct RevealScript::Resolved {
    Action::Kind kind;
    QObject* target;
    QString text;
};

struct RevealScript::Compiled {
    ui::Timer* timer;
    ui::Label* target; // null on action and pause steps
    QString text;
    int limit;
    std::vector<Resolved> everyTick;
    std::vector<Resolved> atEnd;
};

namespace {

[[noreturn]] void badRow(const QWidget& screen, const QString& timer, const QString& why) {
    throw std::logic_error(
        QStringLiteral("%1, step %2: %3").arg(screen.objectName(), timer, why).toStdString());
}

template <typename T> T* find(QWidget& screen, const QString& timer, const QString& name) {
    T* found = screen.findChild<T*>(name);
    if (!found)
        badRow(screen, timer, QStringLiteral("no control %1 of the expected kind").arg(name));
    return found;
}

template <typename T> void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

RevealScript::RevealScript(QWidget& screen, const std::vector<Step>& rows) {
    // Every step timer exists before any action can name one.
    for (const Step& row : rows) {
        // Timers made earlier in this loop are found too, which is how a name used by two rows is
        // caught.
        if (screen.findChild<ui::Timer*>(row.timer))
            badRow(screen, row.timer, QStringLiteral("the timer belongs to two steps"));
        new ui::Timer(&screen, row.timer, row.interval);
    }
    auto resolve = [&](const Step& row, const std::vector<Action>& actions) {
        std::vector<Resolved> resolved;
        for (const Action& action : actions) {
            QObject* target = nullptr;
            switch (action.kind) {
            case Action::Kind::Start:
                target = find<ui::Timer>(screen, row.timer, action.target);
                break;
            case Action::Kind::SetCaption:
                target = find<ui::Control>(screen, row.timer, action.target);
                // Only labels are remembered for emptying; another kind of control keeps its
                // caption through a restart.
                if (auto* label = qobject_cast<ui::Label*>(target))
                    addOnce(typedLabels_, label);
                break;
            case Action::Kind::Show:
                target = find<QWidget>(screen, row.timer, action.target);
                addOnce(revealed_, static_cast<QWidget*>(target));
                break;
            case Action::Kind::Hide:
                // Not remembered, so restart does not bring the widget back.
                target = find<QWidget>(screen, row.timer, action.target);
                break;
            }
            resolved.push_back({action.kind, target, action.text});
        }
        return resolved;
    };
    for (const Step& row : rows) {
        Compiled step{screen.findChild<ui::Timer*>(row.timer), nullptr, row.text, row.limit, {}, {}};
        if (!row.target.isEmpty()) {
            if (row.text.size() != row.length)
                badRow(screen, row.timer,
                       QStringLiteral("text has %1 characters, the row says %2")
                           .arg(row.text.size())
                           .arg(row.length));
            step.target = find<ui::Label>(screen, row.timer, row.target);
            addOnce(typedLabels_, step.target);
        }
        step.everyTick = resolve(row, row.everyTick);
        step.atEnd = resolve(row, row.atEnd);
        steps_.push_back(std::move(step));
    }
    // Wired only after steps_ is complete, because growing the vector would move its elements and
    // leave the captured references dangling. Nothing may add to steps_ later, and this object
    // must stay at its address while the timers can fire.
    for (const Compiled& step : steps_)
        step.timer->OnTimer = [this, &step] { tick(step); };
}

// Defined here, where Compiled and Resolved are complete types.
RevealScript::~RevealScript() = default;

void RevealScript::perform(const std::vector<Resolved>& actions) {
    for (const Resolved& action : actions) {
        switch (action.kind) {
        case Action::Kind::Show:
            static_cast<QWidget*>(action.target)->setVisible(true);
            break;
        case Action::Kind::Hide:
            static_cast<QWidget*>(action.target)->setVisible(false);
            break;
        case Action::Kind::SetCaption:
            static_cast<ui::Control*>(action.target)->setCaption(action.text);
            break;
        case Action::Kind::Start:
            static_cast<ui::Timer*>(action.target)->start();
            break;
        }
    }
}

void RevealScript::tick(const Compiled& step) {
    perform(step.everyTick);
    // A step without a label is a pause of one interval: its first tick stops the timer and
    // performs the ending.
    if (!step.target) {
        if (!step.text.isEmpty())
            RevealText = step.text;
        // Stopped before atEnd, so that an action there can start this same timer again.
        step.timer->stop();
        perform(step.atEnd);
        RevealPos = 0;
        return;
    }
    RevealText = step.text;
    RevealPos += 1;
    // limit counts ticks and may exceed the text. With 3 characters and a limit of 5, ticks 1 to 3
    // type, 4 and 5 only wait, and tick 6 ends the step; with a limit of 2 the third character is
    // not typed.
    if (RevealPos > step.limit) {
        step.timer->stop();
        ui::typedToItsEnd(*step.target);
        perform(step.atEnd);
        RevealPos = 0;
        return;
    }
    // The position is 1 for the first character. The letter is appended to whatever the label
    // shows, so a step can continue the text of an earlier one.
    if (RevealPos <= RevealText.size())
        step.target->setCaption(step.target->caption() + RevealText.at(RevealPos - 1));
}

void RevealScript::stopAllSteps() {
    for (const Compiled& step : steps_)
        step.timer->stop();
}

void RevealScript::emptyLabels() {
    for (ui::Label* label : typedLabels_)
        label->setCaption({});
}

void RevealScript::hideRevealed() {
    for (QWidget* control : revealed_)
        control->setVisible(false);
}

// Leaves captions and visibility alone, so new text would follow what the labels still hold;
// restart empties them first. Only the first timer is started here, and the others wait for a
// Start action.
void RevealScript::startFromFirstStep() {
    stopAllSteps();
    RevealPos = 0;
    if (!steps_.empty())
        steps_.front().timer->start();
}

void RevealScript::restart() {
    stopAllSteps();
    emptyLabels();
    hideRevealed();
    startFromFirstStep();
}

std::vector<RevealScript::LabelTexts> RevealScript::labelTexts() const {
    std::vector<LabelTexts> all;
    auto add = [&](ui::Label* label, const QString& text) {
        auto entry =
            std::find_if(all.begin(), all.end(), [&](const LabelTexts& e) { return e.label == label; });
        if (entry == all.end())
            entry = all.insert(all.end(), {label, {}});
        entry->texts.push_back(text);
    };
    for (const Compiled& step : steps_) {
        // Cut at the limit, since tick types no further.
        if (step.target)
            add(step.target, step.text.left(step.limit));
        for (const std::vector<Resolved>* actions : {&step.everyTick, &step.atEnd})
            for (const Resolved& action : *actions)
                if (action.kind == Action::Kind::SetCaption)
                    if (auto* label = qobject_cast<ui::Label*>(action.target))
                        add(label, action.text);
    }
    return all;
}

// Steps count from 1; 0 or a number past the end makes at throw std::out_of_range.
ui::Timer& RevealScript::stepTimer(int step) const {
    return *steps_.at(static_cast<std::size_t>(step - 1)).timer;
}

// Gives the whole texts, not cut at the limit as in labelTexts.
std::vector<QString> RevealScript::typedTexts() const {
    std::vector<QString> texts;
    for (const Compiled& step : steps_)
        if (step.target)
            texts.push_back(step.text);
    return texts;
}

bool RevealScript::isRunning() const {
    return std::any_of(steps_.begin(), steps_.end(), [](const Compiled& s) { return s.timer->isEnabled(); });
}

} // namespace engine
