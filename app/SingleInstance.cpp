#include "SingleInstance.h"

#include "Screen.h"
#include "Screens.h"

#include "ui/Dispatch.h"

#include <QApplication>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace app {

namespace {

constexpr int answerWithinMs = 1000;
const QByteArray comeToFront = "front\n";

} // namespace

QString SingleInstance::defaultName() {
    // In the user's own runtime folder: classmates sharing a machine each run their own course, and
    // nobody else can reach the socket.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QStringLiteral("tavrolin-course-%1").arg(::getuid());
    return folder + QStringLiteral("/tavrolin-course");
}

SingleInstance::SingleInstance(const QString& name) {
    QLocalSocket running;
    running.connectToServer(name);
    if (running.waitForConnected(answerWithinMs)) {
        running.write(comeToFront);
        running.waitForBytesWritten(answerWithinMs);
        running.disconnectFromServer();
        handedOver_ = true;
        return;
    }
    listen(name);
}

void SingleInstance::listen(const QString& name) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) {
        // Nobody answered, so the socket is left over from a course that did not end cleanly.
        QLocalServer::removeServer(name);
        server_.listen(name);
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* other = server_.nextPendingConnection()) {
            connect(other, &QLocalSocket::disconnected, other, &QObject::deleteLater);
            connect(other, &QLocalSocket::readyRead, this, [this, other] {
                if (other->readAll().contains(comeToFront.trimmed()) && OnAnotherStart)
                    ui::dispatch(OnAnotherStart);
            });
        }
    });
}

void bringCourseToFront() {
    bool anyShown = false;
    for (int number = 1; number <= 37; ++number) {
        Screen& shown = screen(number);
        if (shown.isVisible()) {
            shown.Show();
            anyShown = true;
        }
    }
    if (!anyShown)
        screen(1).Show();
    // A modal window stays above the windows it blocks.
    if (QWidget* modal = QApplication::activeModalWidget())
        if (auto* form = qobject_cast<ui::Form*>(modal))
            form->Show();
}

} // namespace app
