#include "Application.h"

#include "ui/Fonts.h"

#include <QApplication>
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

} // namespace

void setUpApplication() {
    ui::leaveOutType1Fonts();
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("ru.tavrolin.Corrosion"));
    setIconAfterFirstPaint();
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace app
