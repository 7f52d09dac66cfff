#include "AssistiveRequests.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui {

namespace {

int answering = 0; // depth of assistive requests being answered

// A request through the accessibility bus arrives as a call delivered to the bridge's bus object.
// Delivering it here, inside a scope of our own, lets whatever it starts know that a tool waits.
class AssistiveRequests final : public QObject {
public:
    explicit AssistiveRequests(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MetaCall || !watched->inherits("QDBusVirtualObject"))
            return false;
        ++answering;
        watched->event(event);
        --answering;
        return true;
    }
};

} // namespace

bool answeringAssistiveTool() {
    return answering > 0;
}

void actOnRequest(QObject* context, std::function<void()> deed) {
    if (answeringAssistiveTool())
        QMetaObject::invokeMethod(context ? context : qApp, std::move(deed), Qt::QueuedConnection);
    else
        deed();
}

void watchAssistiveRequests() {
    if (qApp)
        qApp->installEventFilter(new AssistiveRequests(qApp));
}

} // namespace ui
