#pragma once

#include <QObject>

namespace ui {

// The helper object of kind T that a control keeps among its children, found by its type: such
// helpers carry no meta-object of their own.
template <typename T> T* helperOf(const QObject& control) {
    for (QObject* child : control.children())
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    return nullptr;
}

} // namespace ui
