/*
 * Listens on a loopback port without ever accepting, so that a client connects and then waits for
 * a reply that does not come.
 */
#pragma once

#include <QString>

#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

// A port on which the system completes every connection and nobody ever answers.
class SilentHost {
public:
    SilentHost() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is left at 0, so the system picks a free one and getsockname, after bind, tells
        // which. No accept is needed: the kernel completes handshakes for the queue that listen
        // sets up.
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, 16) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no silent port");
        port_ = ntohs(address.sin_port);
    }
    ~SilentHost() { ::close(socket_); }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    int port() const { return port_; }
    QString connection() const {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=tavrolin user=class_9a sslmode=disable")
            .arg(port_);
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace testing_support
