#include "Wires.h"

#include "base/Strings.h"

#include <asio.hpp>

#include <poll.h>

namespace ironshoal::server {

MemoryWire::MemoryWire(const std::shared_ptr<Server>& server, std::string address)
    : server_(server), session_(server->open(std::move(address))) {}

MemoryWire::~MemoryWire() {
    if (const auto server = server_.lock()) {
        server->close(session_);
    }
}

void MemoryWire::send(const Bytes& bytes) {
    running().feed(session_, bytes);
}

Bytes MemoryWire::receive() {
    running().poll();
    return running().take(session_);
}

bool MemoryWire::isOpen() {
    return !server_.expired() && running().isOpen(session_);
}

struct TcpWire::Socket {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    std::error_code error;
    std::chrono::seconds patience;
};

TcpWire::TcpWire(const std::string& address, std::chrono::seconds patience, const std::string& from)
    : socket_(std::make_unique<Socket>()) {
    socket_->patience = patience;
    if (!from.empty()) {
        socket_->socket.open(asio::ip::tcp::v4());
        socket_->socket.bind({asio::ip::make_address_v4(from), 0});
    }
    socket_->socket.connect(
        {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(findnmb(address).back())});
    socket_->socket.set_option(asio::ip::tcp::no_delay(true));
}

TcpWire::~TcpWire() {
    // Closed before the socket is destroyed, since asio's destructor drops a linger of the socket's own.
    std::error_code ignored;
    socket_->socket.close(ignored);
}

void TcpWire::send(const Bytes& bytes) {
    asio::write(socket_->socket, asio::buffer(bytes), socket_->error);
}

Bytes TcpWire::receive() {
    // A server that hangs makes a failed read rather than a test or a measurement that never ends. A time-out of the
    // socket's own would not: a blocking read of asio waits on when the system gives up.
    pollfd ready{.fd = socket_->socket.native_handle(), .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(socket_->patience).count())) <= 0) {
        socket_->error = asio::error::timed_out;
        return {};
    }
    Bytes bytes(4096);
    bytes.resize(socket_->socket.read_some(asio::buffer(bytes), socket_->error));
    return bytes;
}

bool TcpWire::isOpen() {
    return !socket_->error;
}

void TcpWire::resetOnClose() {
    std::error_code ignored;
    socket_->socket.set_option(asio::socket_base::linger(true, 0), ignored);
}

bool TcpWire::wasClosed() const {
    return socket_->error == asio::error::eof || socket_->error == asio::error::connection_reset;
}

} // namespace ironshoal::server
