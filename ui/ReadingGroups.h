#pragma once

#include <QList>
#include <QString>

#include <vector>

class QAccessibleInterface;
class QWidget;

namespace ui {

// Controls of one container that belong together, such as a question with its options and its
// verdicts: a screen reader reads them as one group named `name`, in the place of the first of them,
// and says the group's name as the focus moves into it from outside. A control is in one group at
// most; grouping it again moves it.
void readAsGroup(const QString& name, const std::vector<QWidget*>& members);

// The group a control is read in; null if it is in none.
QAccessibleInterface* readingGroupOf(const QWidget& control);

// What a screen reader walks in a container, given the controls it reads there in order: each
// control, or in its place the group it belongs to (once, where its first member stands).
QList<QAccessibleInterface*> withReadingGroups(const QList<QWidget*>& spoken);

} // namespace ui
