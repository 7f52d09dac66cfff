#include "TrainerAccessibility.h"

#include "FormulaView.h"

#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace trainer {

namespace {

const char* const kGroup = "trainerGroup";

QAccessibleInterface* trainerFactory(const QString&, QObject* object) {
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
