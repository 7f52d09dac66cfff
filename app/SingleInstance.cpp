#include "SingleInstance.h"

#include "Screen.h"
#include "Screens.h"

#include "ui/Dispatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace app {

namespace {

constexpr int answerWithinMs = 1000;
const QByteArray comeToFront = "front\n";

bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    return true;
}

} // namespace

QString SingleInstance::defaultName() {
    // In the user's own runtime folder: classmates sharing a machine each run their own course, and
    // nobody else can reach the socket.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QStringLiteral("tavrolin-course-%1").arg(::getuid());
    return folder + QStringLiteral("/tavrolin-course");
}

SingleInstance::SingleInstance(const QString& name)
    : path_(QFile::encodeName(QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name))) {
    sockaddr_un address;
    if (!addressOf(path_, address))
        return; // a path too long for a socket: every start runs on its own
    const int running = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (running >= 0 && ::connect(running, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const ssize_t written =
            ::write(running, comeToFront.constData(), static_cast<std::size_t>(comeToFront.size()));
        ::close(running);
        handedOver_ = written == comeToFront.size();
        if (handedOver_)
            return;
    } else if (running >= 0) {
        ::close(running);
    }
    listen();
}

SingleInstance::~SingleInstance() {
    if (listening_ < 0)
        return;
    notifier_.reset();
    ::close(listening_);
    ::unlink(path_.constData());
}

void SingleInstance::listen() {
    sockaddr_un address;
    addressOf(path_, address);
    // Nobody answered, so a socket file there is left over from a course that did not end cleanly.
    ::unlink(path_.constData());
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening_ < 0)
        return;
    const mode_t before = ::umask(0077); // the socket is the user's alone
    const bool bound = ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(listening_, 8) != 0) {
        ::close(listening_);
        listening_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { answer(); });
}

void SingleInstance::answer() {
    for (;;) {
        const int other = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (other < 0)
            return; // EAGAIN: nobody else is waiting
        // The other copy writes its request at once and goes; a silent peer is not waited for long.
        pollfd ready{other, POLLIN, 0};
        char request[16] = {};
        ssize_t got = 0;
        if (::poll(&ready, 1, answerWithinMs) > 0)
            got = ::read(other, request, sizeof request - 1);
        ::close(other);
        if (got > 0 && QByteArray(request, static_cast<int>(got)) == comeToFront && OnAnotherStart)
            ui::dispatch(OnAnotherStart);
    }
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
