/*
 * Turns a signal into an ordinary event: the handler writes a byte to one end of a socket pair,
 * and a notifier on the other end reads it in the event loop and quits.
 */
#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace trainer {

namespace {

int signalSockets[2] = {-1, -1};

// Only a write is safe inside a signal handler: the event loop does the rest.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalSockets[0], &byte, 1);
}

} // namespace

void quitOnTerminationSignals() {
    // A second call finds the descriptor set and does nothing; if no pair can be made, the signals
    // keep the action they had.
    if (signalSockets[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        [[maybe_unused]] const ssize_t got = read(signalSockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    // The handlers go in last, when the sockets they write to already exist.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace trainer
