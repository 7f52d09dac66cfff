#include "TrainerAccessibility.h"

#include "FormulaView.h"

#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace trainer {

namespace {

const char* const kGroup = "trainerGroup";
const char* const kAnnouncement = "trainerAnnouncement";

// Said when it appears: a notification, named by the text it shows.
class AccessibleAnnouncement final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(QWidget* view) : QAccessibleWidget(view, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* trainerFactory(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->property(kAnnouncement).toBool())
        return new AccessibleAnnouncement(widget);
    // Text with formulas is a label, named by its spoken form.
    if (auto* view = qobject_cast<FormulaView*>(object))
        return new QAccessibleWidget(view, QAccessible::StaticText);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->property(kGroup).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibility() {
    ui::installAccessibility();
    QAccessible::removeFactory(trainerFactory); // installed once, however often asked
    QAccessible::installFactory(trainerFactory);
}

void markAsGroup(QWidget& page) {
    page.setProperty(kGroup, true);
}

void markAsAnnouncement(QWidget& view) {
    view.setProperty(kAnnouncement, true);
}

void announceAgain(QWidget& view) {
    // A screen reader says a notification as it comes into view.
    view.hide();
    view.show();
}

void describe(QWidget& control, const QString& words) {
    // Cleared first, so that the same reply to the same control is spoken again.
    control.setAccessibleDescription({});
    control.setAccessibleDescription(words);
}

void describeFocused(QWidget& window, const QString& words) {
    if (QWidget* focused = window.focusWidget())
        describe(*focused, words);
}

} // namespace trainer
