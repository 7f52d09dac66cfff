// A monkey soak: seeded random real clicks on whatever lies on top, menu items, window closes and
// clock advances over many hours of virtual time, with the course's invariants checked after every
// action. A failure prints its seed and the actions that led to it; MONKEY_SEED=<n> and
// MONKEY_ACTIONS=<n> replay one seed or run longer.
#include "support/Program.h"

#include "engine/RevealScript.h"
#include "ui/Control.h"
#include "ui/Label.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <random>
#include <set>
#include <sstream>

namespace {

using testing_support::ProgramTest;

class MonkeySoak : public ProgramTest {
protected:
    // Runs `actions` actions from `seed`; returns an empty string, or what went wrong with the
    // actions that led to it.
    std::string run(std::uint32_t seed, int actions);

private:
    void act();
    void clickSomething(QWidget& window);
    void chooseMenuItem(QWidget& window);
    void closeWindow(QWidget& window);
    void advanceClock();
    void startAgain();
    QString brokenInvariant(bool afterClose) const;
    std::vector<QWidget*> visibleWindows() const;
    void note(const std::string& action);

    std::mt19937 random_;
    std::deque<std::string> recent_;
    std::string failure_;

    bool lastWasClose_ = false; // the action taken last, in whichever turn, may have closed a window
    int depth_ = 0;             // turns under way, nested inside one another's event processing

protected:
    std::int64_t simulatedMs_ = 0;
    int runs_ = 1;
};

int draw(std::mt19937& random, int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
}

std::vector<QWidget*> MonkeySoak::visibleWindows() const {
    std::vector<QWidget*> shown;
    for (app::Screen* screen : screens->all())
        if (screen->isVisible())
            shown.push_back(screen);
    return shown;
}

void MonkeySoak::note(const std::string& action) {
    recent_.push_back(action);
    if (recent_.size() > 60)
        recent_.pop_front();
}

void MonkeySoak::clickSomething(QWidget& window) {
    auto* screen = static_cast<app::Screen*>(&window);
    std::vector<ui::Control*> candidates;
    for (ui::Control* control : screen->client()->findChildren<ui::Control*>())
        if (control->isVisibleTo(screen) && !control->size().isEmpty())
            candidates.push_back(control);
    if (candidates.empty())
        return;
    ui::Control* target = candidates[static_cast<std::size_t>(draw(random_, int(candidates.size())))];
    // The information cards, the grade and the note on depolarization have a button that closes its
    // own screen: like the close box, it may leave no window visible.
    static const std::set<int> closingThemselves{17, 18, 19, 20, 21, 37};
    lastWasClose_ = closingThemselves.count(screen->number()) > 0;
    const QPoint inside(draw(random_, target->width()), draw(random_, target->height()));
    const QPoint at = target->mapTo(screen, inside);
    std::ostringstream what;
    what << "click Form" << screen->number() << " at " << at.x() << "," << at.y() << " ("
         << target->objectName().toStdString() << ")";
    note(what.str());
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, at);
}

void MonkeySoak::chooseMenuItem(QWidget& window) {
    auto* screen = static_cast<app::Screen*>(&window);
    if (!screen->menuWidget())
        return clickSomething(window);
    std::vector<QAction*> actions;
    for (QAction* action : screen->menuBar()->findChildren<QAction*>())
        if (action->objectName().endsWith(QLatin1String("Action")))
            actions.push_back(action);
    if (actions.empty())
        return clickSomething(window);
    QAction* chosen = actions[static_cast<std::size_t>(draw(random_, int(actions.size())))];
    note("menu Form" + std::to_string(screen->number()) + " " + chosen->objectName().toStdString() + " \"" +
         chosen->text().toStdString() + "\"");
    chosen->trigger();
}

void MonkeySoak::closeWindow(QWidget& window) {
    note("close Form" + std::to_string(static_cast<app::Screen&>(window).number()));
    window.close();
}

void MonkeySoak::advanceClock() {
    // Mostly the length of a few typing ticks; now and then minutes or hours walked away.
    static const std::vector<int> steps{10, 40, 100, 200, 350, 1000, 5000, 60000, 3600000};
    const int ms = steps[static_cast<std::size_t>(draw(random_, int(steps.size())))];
    note("advance " + std::to_string(ms) + " ms");
    advance(ms);
    simulatedMs_ += ms;
}

// The run has ended (the main screen was closed, or the student closed the last window and left):
// the student starts the course again.
void MonkeySoak::startAgain() {
    // Every handler below this turn (one waiting for a modal window, one inside a click's event
    // processing) must end before the screens it works on go.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        note("close the modal " + modal->objectName().toStdString() + " to start again");
        modal->hide();
        return;
    }
    if (depth_ > 1)
        return;
    note("start the course again");
    screens.reset();
    screens = app::startUp();
    ending.requests = 0;
    ++runs_;
}

QString MonkeySoak::brokenInvariant(bool afterClose) const {
    if (!messages.errors.isEmpty())
        return QStringLiteral("an error was reported: ") + messages.errors.join(QStringLiteral(" | "));
    const std::vector<QWidget*> shown = visibleWindows();
    if (shown.empty() && !afterClose)
        return QStringLiteral("no window is visible");
    int modal = 0;
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : shown) {
        if (window->isModal())
            ++modal;
        if (!desktop.contains(window->frameGeometry()))
            return window->objectName() + QStringLiteral(" lies off the desktop");
    }
    if (modal > 1)
        return QStringLiteral("%1 modal windows are open").arg(modal);
    // A hidden screen's labels are not seen, and its next showing empties them; a lesson whose
    // RevealPos is reset while its script runs on hidden (Next of the alloying lesson does) types
    // over what it had typed until then.
    for (const app::Screen* screen : screens->all()) {
        const engine::RevealScript* script = screen->revealScript();
        if (!script || !screen->isVisible())
            continue;
        for (const auto& [label, texts] : script->labelTexts()) {
            const QString caption = label->caption();
            if (std::none_of(texts.begin(), texts.end(),
                             [&](const QString& t) { return t.startsWith(caption); }))
                return QStringLiteral("%1.%2 reads \"%3\", the start of none of its texts")
                    .arg(screen->objectName(), label->objectName(), caption);
        }
    }
    return {};
}

void MonkeySoak::act() {
    const std::vector<QWidget*> shown = visibleWindows();
    if (shown.empty() || ending.requests > 0)
        return startAgain();
    // While a modal window is open only it takes clicks; the others still get their clock ticks.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget& window = modal ? *modal : *shown[static_cast<std::size_t>(draw(random_, int(shown.size())))];
    lastWasClose_ = false;
    switch (const int roll = draw(random_, 100); roll < 55 ? 0 : roll < 70 ? 1 : roll < 78 ? 2 : 3) {
    case 0:
        clickSomething(window);
        break;
    case 1:
        chooseMenuItem(window);
        break;
    case 2:
        // The main screen's close box ends the run: taken now and then, not every time it is the
        // window at hand.
        if (static_cast<app::Screen&>(window).number() == 1 && draw(random_, 5) != 0) {
            clickSomething(window);
            break;
        }
        closeWindow(window);
        lastWasClose_ = true;
        break;
    default:
        advanceClock();
        break;
    }
    QApplication::processEvents();
    if (const QString broken = brokenInvariant(lastWasClose_ || ending.requests > 0); !broken.isEmpty())
        failure_ = broken.toStdString();
}

std::string MonkeySoak::run(std::uint32_t seed, int actions) {
    random_.seed(seed);
    // Actions are taken from the event loop, one per turn, so that an action that opens a modal
    // window goes on inside that window's own loop, as the student's clicks would. Each turn is a
    // timer of its own: a timer never fires again inside its own tick.
    QEventLoop loop;
    int done = 0;
    std::function<void()> turn = [&] {
        if (!failure_.empty() || done == actions) {
            // Every modal loop unwinds before the outer one ends.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
            loop.quit();
            return;
        }
        // A turn comes inside another only through a modal window's loop, not through the event
        // processing of a click still under way.
        if (depth_ > 0 && !QApplication::activeModalWidget()) {
            QTimer::singleShot(0, turn);
            return;
        }
        ++done;
        QTimer::singleShot(0, turn);
        ++depth_;
        act();
        --depth_;
    };
    QTimer::singleShot(0, turn);
    loop.exec();
    if (failure_.empty())
        return {};
    std::ostringstream report;
    report << "seed " << seed << ", action " << done << ", run " << runs_ << ": " << failure_
           << "\nthe last actions:\n";
    for (const std::string& action : recent_)
        report << "  " << action << "\n";
    return report.str();
}

TEST_F(MonkeySoak, RandomUseOverManyHoursBreaksNoInvariant) {
    const QByteArray seedAsked = qgetenv("MONKEY_SEED");
    const std::uint32_t seed = seedAsked.isEmpty() ? 20261221u : seedAsked.toUInt();
    const int actions =
        qEnvironmentVariableIsEmpty("MONKEY_ACTIONS") ? 8000 : qEnvironmentVariableIntValue("MONKEY_ACTIONS");
    QElapsedTimer wall;
    wall.start();
    const std::string failure = run(seed, actions);
    if (!failure.empty())
        ADD_FAILURE() << failure;
    std::printf("monkey: seed %u, %d actions, %d runs, %.1f simulated hours in %.1f s\n", seed, actions,
                runs_, double(simulatedMs_) / 3600000.0, double(wall.elapsed()) / 1000.0);
}

} // namespace
