#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

// Calls `done` once the window is painted complete for the first time from now: the window and
// every control visible in it painted, the frame flushed to the display, and, under X11, the X
// server confirmed to have taken all of it (a round trip after the flush).
class CompletePaint : public QObject {
public:
    CompletePaint(QWidget& window, std::function<void()> done);
    ~CompletePaint() override;

    // The visible controls not painted yet, by name: why a paint is not complete.
    QStringList unpainted() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool complete() const;
    void check();

    QWidget& window_;
    std::function<void()> done_;
    QSet<QWidget*> painted_;
    bool queued_ = false;
    bool finished_ = false;
};

// Ends the program at its window's complete first paint: what every start-up program of the
// benchmark measures up to, from the start of its process. `beforeLeaving` runs just before.
class EndAtCompleteFirstPaint {
public:
    explicit EndAtCompleteFirstPaint(QWidget& window);
    void (*beforeLeaving)() = nullptr;

private:
    CompletePaint watcher_;
};
