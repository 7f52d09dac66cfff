#include "Application.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// The icon is read at three sizes and handed to the window manager; that waits until the first
// window has been painted, so the student sees the course a little sooner.
class IconAfterFirstPaint final : public QObject {
public:
    // Owned by the application, so a run that never paints does not leave it behind.
    explicit IconAfterFirstPaint(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QIcon icon;
                for (const int side : {48, 128, 256})
                    icon.addFile(QStringLiteral(":/assets/icon_%1.png").arg(side));
                QApplication::setWindowIcon(icon);
            });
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
