#include "Announcements.h"

#include "HelperObjects.h"
#include "Label.h"
#include "ReadingOrder.h"
#include "SpokenCaption.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace ui {

namespace {

// What a window has announced; kept by the window as a helper, so it goes with it.
class Announced final : public QObject {
public:
    explicit Announced(QWidget& window);
    ~Announced() override;

    QWidget& host() const { return *static_cast<QWidget*>(parent()); }
    QString words;
    QAccessible::Id line = 0;         // the status line
    QAccessible::Id announcement = 0; // the notification inside it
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
}

Announced::~Announced() {
    QAccessible::deleteAccessibleInterface(announcement);
    QAccessible::deleteAccessibleInterface(line);
}

} // namespace

void announce(QWidget& window, const QString& words) {
    if (!assistiveToolsListening())
        return;
    Announced* announced = helperOf<Announced>(window);
    if (!announced)
        announced = new Announced(window);
    announced->words = spokenName(words);
    QAccessibleEvent shown(QAccessible::accessibleInterface(announced->announcement),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
