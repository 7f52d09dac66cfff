#include "Accessibility.h"

#include "BitBtn.h"
#include "Button.h"
#include "CheckBox.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "RadioButton.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

QAccessible::Role roleOf(const Control* control) {
    if (qobject_cast<const Label*>(control))
        return QAccessible::StaticText;
    if (qobject_cast<const Image*>(control))
        return QAccessible::Graphic;
    if (qobject_cast<const RadioButton*>(control))
        return QAccessible::RadioButton;
    if (qobject_cast<const CheckBox*>(control))
        return QAccessible::CheckBox;
    if (qobject_cast<const SpeedButton*>(control) || qobject_cast<const Button*>(control))
        return QAccessible::Button;
    if (qobject_cast<const Panel*>(control))
        return QAccessible::Grouping;
    if (qobject_cast<const Shape*>(control))
        return QAccessible::Graphic;
    return QAccessible::Client;
}

class AccessibleControl final : public QAccessibleWidget {
public:
    explicit AccessibleControl(Control* control) : QAccessibleWidget(control, roleOf(control)) {}

    Control* control() const { return static_cast<Control*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!control()->accessibleName().isEmpty())
            return control()->accessibleName();
        if (const auto* image = qobject_cast<const Image*>(control()))
            return image->source().description();
        return control()->caption();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* choice = qobject_cast<const ChoiceControl*>(control())) {
            state.checkable = true;
            state.checked = choice->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        if (role() == QAccessible::Button || role() == QAccessible::RadioButton ||
            role() == QAccessible::CheckBox || (control()->OnClick && role() != QAccessible::StaticText))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            control()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<Control*>(object))
        return new AccessibleControl(control);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

} // namespace ui
