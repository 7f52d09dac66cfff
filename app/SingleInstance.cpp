#include "SingleInstance.h"

#include "Screen.h"
#include "Screens.h"

#include "ui/Dispatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QUrl>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace app {

namespace {

constexpr int answerWithinMs = 1000;
// A course that takes the request but does not confirm it within this time is not waited for: this
// start runs on its own.
constexpr int confirmedWithinMs = 3000;
const QByteArray comeToFront = "front\n";
const QByteArray comingToFront = "ok\n";

bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    return true;
}

// A folder that is the user's alone: a real folder (not a link to one), owned by the user, that
// nobody else may read, write or enter.
bool isPrivateFolder(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// The display the course shows its windows on, as part of a file name: ":1.0" and ":1" are one
// display, and nothing in it can lead out of the folder.
QString displayKey() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QString display = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    if (!wayland) {
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon < 0 ? 0 : colon);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    }
    if (display.isEmpty())
        display = QStringLiteral("none");
    return QString::fromLatin1(QUrl::toPercentEncoding(display));
}

// Held while a start looks for the running course and, finding none, takes the socket: two starts at
// the same moment then take turns, and the second finds the first listening.
class TakeOverLock {
public:
    explicit TakeOverLock(const QByteArray& socketPath)
        : file_(::open((socketPath + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        if (file_ >= 0)
            while (::flock(file_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~TakeOverLock() { release(); }
    TakeOverLock(const TakeOverLock&) = delete;
    TakeOverLock& operator=(const TakeOverLock&) = delete;
    void release() {
        if (file_ >= 0)
            ::close(file_); // closing lets go of the lock
        file_ = -1;
    }

private:
    int file_;
};

} // namespace

QString SingleInstance::privateFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    // Not Qt's own stand-in for a missing runtime folder: that one is shared by every program of the
    // user, whatever the display. A folder of the course's, checked as strictly.
    const QByteArray own =
        QFile::encodeName(QDir::tempPath()) + "/tavrolin-" + QByteArray::number(::getuid());
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(own) ? QFile::decodeName(own) : QString();
}

QString SingleInstance::defaultName() {
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/tavrolin-course-%1-%2").arg(::getuid()).arg(displayKey());
}

SingleInstance::SingleInstance(const QString& name)
    : path_(name.isEmpty() ? QByteArray()
                           : QFile::encodeName(
                                 QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name))) {
    sockaddr_un address;
    if (path_.isEmpty() || !addressOf(path_, address))
        return; // no private place for the socket, or a path too long for one: this start runs on its own
    TakeOverLock lock(path_);
    // Binding is what takes the socket: if it is taken, the course that took it is asked to come
    // forward; if nobody answers there, the file is left over from a course that did not end cleanly.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (listen())
            return;
        if (errno != EADDRINUSE)
            return;
        const int running = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (running < 0)
            return;
        if (::connect(running, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            lock.release();
            handedOver_ = handOver(running);
            ::close(running);
            return; // not confirmed: the course there does not answer, and this one runs on its own
        }
        ::close(running);
        ::unlink(path_.constData());
    }
}

SingleInstance::~SingleInstance() {
    if (listening_ < 0)
        return;
    notifier_.reset();
    ::close(listening_);
    ::unlink(path_.constData());
}

bool SingleInstance::handOver(int running) {
    if (::write(running, comeToFront.constData(), static_cast<std::size_t>(comeToFront.size())) !=
        comeToFront.size())
        return false;
    char reply[8] = {};
    qsizetype got = 0;
    pollfd ready{running, POLLIN, 0};
    QDeadlineTimer deadline(confirmedWithinMs);
    while (got < comingToFront.size() && !deadline.hasExpired()) {
        const int waited = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            break;
        const ssize_t read = ::read(running, reply + got, sizeof reply - 1 - static_cast<std::size_t>(got));
        if (read <= 0)
            break;
        got += read;
    }
    return QByteArray(reply, got) == comingToFront;
}

// Sets errno when the socket cannot be had.
bool SingleInstance::listen() {
    sockaddr_un address;
    addressOf(path_, address);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0)
        return false;
    const mode_t before = ::umask(0077); // the socket is the user's alone, whatever the umask
    const bool bound = ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const int bindError = errno;
    ::umask(before);
    if (!bound || ::chmod(path_.constData(), 0600) != 0 || ::listen(listening, 8) != 0) {
        const int error = bound ? errno : bindError;
        if (bound)
            ::unlink(path_.constData());
        ::close(listening);
        errno = error;
        return false;
    }
    listening_ = listening;
    notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { answer(); });
    return true;
}

void SingleInstance::answer() {
    for (;;) {
        const int other = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (other < 0)
            return; // EAGAIN: nobody else is waiting
        // The other copy writes its request at once and waits for the answer; a silent peer is not
        // waited for long.
        pollfd ready{other, POLLIN, 0};
        char request[16] = {};
        ssize_t got = 0;
        if (::poll(&ready, 1, answerWithinMs) > 0)
            got = ::read(other, request, sizeof request - 1);
        const bool asked = got > 0 && QByteArray(request, static_cast<int>(got)) == comeToFront;
        if (asked)
            ::send(other, comingToFront.constData(), static_cast<std::size_t>(comingToFront.size()),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(other);
        if (asked && OnAnotherStart)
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
