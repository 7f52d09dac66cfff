#include "Application.h"

#include "ui/Accessibility.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// The window icon waits until the first window has been painted, so that the student sees the
// course a little sooner. It is the 48-pixel one alone: every window sends its icon to the display
// as it is made, and the larger ones cost each screen's first showing about 2 ms; desktops that
// show a larger icon take it from the installed desktop entry, which the program names.
class IconAfterFirstPaint final : public QObject {
public:
    // Owned by the application, so a run that never paints does not leave it behind.
    explicit IconAfterFirstPaint(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(
                0, qApp, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon_48.png"))); });
            deleteLater();
        }
        return false;
    }
};

void setIconAfterFirstPaint() {
    static bool waiting = false;
    if (waiting || !QApplication::windowIcon().isNull())
        return;
    waiting = true;
    qApp->installEventFilter(new IconAfterFirstPaint(qApp));
}

// With no session bus running, the accessibility bridge, made as the first window is, would have the
// bus library start one through the display and wait for it; no screen reader listens on a bus that
// is not there yet, and that start has been seen to hang. So the bridge is made now, against an
// address that answers at once that nobody is there; whatever the course starts later (the trainer)
// gets the environment as it was.
void leaveAnAbsentSessionBusAlone() {
    const char* const variable = "DBUS_SESSION_BUS_ADDRESS";
    if (!qEnvironmentVariableIsEmpty(variable))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return; // the user's bus, found by its usual place
    qputenv(variable, "unix:path=/dev/null");
    QAccessible::isActive();
    qunsetenv(variable);
}

} // namespace

void setUpApplication() {
    leaveAnAbsentSessionBusAlone();
    ui::installAccessibility();
    ui::leaveOutType1Fonts();
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("ru.tavrolin.Corrosion"));
    setIconAfterFirstPaint();
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace app
