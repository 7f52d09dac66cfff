#pragma once

#include <QList>

class QAccessibleInterface;
class QWidget;

// The shape of what a screen reader walks, shared by the parts of the accessibility layer.
namespace ui {

// A control there for the eye alone (a background, a frame, an undescribed picture that does
// nothing), left out of what a screen reader walks.
bool isDecoration(const QWidget& widget);
// What a screen reader walks inside a window's client area or a panel: every control in the order
// of the design, decoration left out.
QList<QWidget*> spokenChildren(const QWidget& container);
// A container as a screen reader sees it: a window's client area is the window itself.
QAccessibleInterface* spokenInterfaceOf(QWidget& container);

} // namespace ui
