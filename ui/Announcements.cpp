#include "Announcements.h"

#include "HelperObjects.h"
#include "Label.h"
#include "ReadingOrder.h"
#include "SpokenCaption.h"
#include "Timer.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// How long a synthesiser at its usual rate takes over a character: about fifteen a second.
constexpr int readingMsPerCharacter = 65;

std::function<void(QWidget&, const QString&)>& sink() {
    static std::function<void(QWidget&, const QString&)> heard;
    return heard;
}

// What a window has announced; kept by the window as a helper, so it goes with it.
class Announced final : public QObject {
public:
    explicit Announced(QWidget& window);
    ~Announced() override;

    QWidget& host() const { return *static_cast<QWidget*>(parent()); }
    void say(const QString& spoken);
    void sayInTurn(const QString& spoken);

    QString words;
    QAccessible::Id line = 0;         // the status line
    QAccessible::Id announcement = 0; // the notification inside it

private:
    QStringList waiting_;
    Timer* heard_; // runs while the last words are being heard
};

// The parts of a window's status line: the line, and the notification it holds. A screen reader
// says a notification inside a status line by its words alone.
class StatusLinePart final : public QAccessibleInterface {
public:
    StatusLinePart(Announced& announced, QAccessible::Role role) : announced_(&announced), role_(role) {}

    bool isValid() const override { return !announced_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? announced_->host().windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        if (!isValid())
            return nullptr;
        return role_ == QAccessible::StatusBar ? QAccessible::queryAccessibleInterface(&announced_->host())
                                               : QAccessible::accessibleInterface(announced_->line);
    }
    QAccessibleInterface* child(int index) const override {
        return isValid() && role_ == QAccessible::StatusBar && index == 0
                   ? QAccessible::accessibleInterface(announced_->announcement)
                   : nullptr;
    }
    int childCount() const override { return role_ == QAccessible::StatusBar ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == this->child(0) ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? announced_->words : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // Along the window's foot, where a status line stands.
        const QWidget& window = announced_->host();
        const QRect frame(window.mapToGlobal(QPoint()), window.size());
        return QRect(frame.left(), frame.bottom() - 19, frame.width(), 20);
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !announced_->host().isVisible();
        return state;
    }

private:
    QPointer<Announced> announced_;
    QAccessible::Role role_;
};

Announced::Announced(QWidget& window) : QObject(&window) {
    line = QAccessible::registerAccessibleInterface(new StatusLinePart(*this, QAccessible::StatusBar));
    announcement =
        QAccessible::registerAccessibleInterface(new StatusLinePart(*this, QAccessible::Notification));
    heard_ = new Timer(this, QStringLiteral("announcementHeard"), readingMsPerCharacter);
    heard_->OnTimer = [this] {
        heard_->stop();
        if (!waiting_.isEmpty()) {
            const QString together = waiting_.join(QLatin1Char(' '));
            waiting_.clear();
            sayInTurn(together);
        }
    };
}

Announced::~Announced() {
    QAccessible::deleteAccessibleInterface(announcement);
    QAccessible::deleteAccessibleInterface(line);
}

void Announced::say(const QString& spoken) {
    waiting_.clear();
    heard_->stop();
    words = spoken;
    QAccessibleEvent shown(QAccessible::accessibleInterface(announcement), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (sink())
        sink()(host(), spoken);
}

// What the student's own action brought is said at once (say); what comes of itself, part after
// part, waits for the part before to be heard.
void Announced::sayInTurn(const QString& spoken) {
    if (heard_->isEnabled()) {
        waiting_ << spoken;
        return;
    }
    say(spoken);
    heard_->setInterval(std::max(1, static_cast<int>(spoken.size())) * readingMsPerCharacter);
    heard_->start();
}

Announced& announcedBy(QWidget& window) {
    Announced* announced = helperOf<Announced>(window);
    return announced ? *announced : *new Announced(window);
}

} // namespace

void setAnnouncementSink(std::function<void(QWidget&, const QString&)> heard) {
    sink() = std::move(heard);
}

void announce(QWidget& window, const QString& words) {
    if (assistiveToolsListening())
        announcedBy(window).say(spokenName(words));
}

void announceInTurn(QWidget& window, const QString& words) {
    // Only the window the student is in speaks: a lesson typing on beneath it keeps quiet.
    if (assistiveToolsListening() && window.isActiveWindow())
        announcedBy(window).sayInTurn(spokenName(words));
}

QString spokenTextOf(const std::vector<QWidget*>& controls) {
    std::vector<QWidget*> shown;
    for (QWidget* control : controls)
        if (control && control->isVisibleTo(control->window()))
            shown.push_back(control);
    QStringList words;
    for (QWidget* control : inReadingOrder(shown)) {
        // A label says its whole text, though a screen reader following its typing may not have
        // heard the last word yet.
        if (const auto* label = qobject_cast<const Label*>(control))
            words << label->caption();
        else if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control))
            words << face->text(QAccessible::Name);
    }
    return spokenName(words.join(QLatin1Char(' ')));
}

QAccessibleInterface* announcementsOf(QWidget& window) {
    const Announced* announced = helperOf<Announced>(window);
    return announced ? QAccessible::accessibleInterface(announced->line) : nullptr;
}

} // namespace ui
