#pragma once

#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <vector>

// Servers that do not answer, on 127.0.0.1, as a classroom computer meets them when the school's
// server is switched off or stuck.
namespace testing_support {

namespace unanswering {

inline sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// A socket listening at a free port.
inline int listening(int backlog, int& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(s, backlog) != 0 || ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    return s;
}

} // namespace unanswering

// A host that never answers: its queue of connections waiting to be accepted is full and nobody
// accepts, so the kernel drops every further SYN and a client waits as for a machine switched off.
class SilentHost {
public:
    SilentHost() {
        fd_ = unanswering::listening(0, port_);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = unanswering::loopback(port_);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    }
    ~SilentHost() {
        for (const int filler : fillers_)
            ::close(filler);
        ::close(fd_);
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    int fillers_[2]{-1, -1};
};

// A host that accepts every connection and then says nothing, as a server stuck or behind a
// broken firewall does; it counts the connections it accepted.
class MuteHost {
public:
    MuteHost() {
        fd_ = unanswering::listening(16, port_);
        thread_ = QThread::create([this] {
            for (;;) {
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0)
                    return;
                clients_.push_back(client);
                ++accepted_;
            }
        });
        thread_->start();
    }
    ~MuteHost() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_->wait();
        delete thread_;
        for (const int client : clients_)
            ::close(client);
        ::close(fd_);
    }
    MuteHost(const MuteHost&) = delete;
    MuteHost& operator=(const MuteHost&) = delete;
    int port() const { return port_; }
    int accepted() const { return accepted_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_{0};
    std::vector<int> clients_;
    QThread* thread_ = nullptr;
};

} // namespace testing_support
