/// The two roads from a `RawClient` to a server: straight into one in memory, and over TCP.
#pragma once

#include "RawClient.h"
#include "server/Server.h"

#include <chrono>
#include <memory>

namespace ironshoal::server {

/// Feeds a server in the same thread, and polls it for the answer.
class MemoryWire final : public Wire {
public:
    explicit MemoryWire(const std::shared_ptr<Server>& server, std::string address = {});
    ~MemoryWire() override;

    void send(const Bytes& bytes) override;
    Bytes receive() override;
    bool isOpen() override;
    SessionId session() const { return session_; }

private:
    Server& running() { return *std::shared_ptr(server_); }

    std::weak_ptr<Server> server_;
    SessionId session_;
};

/// A blocking connection to "tcp://127.0.0.1:port", of which only the port is read.
class TcpWire final : public Wire {
public:
    /// A read that waits longer than `patience` fails. The connection comes from the loopback address `from`, if given.
    explicit TcpWire(const std::string& address, std::chrono::seconds patience = std::chrono::seconds(30),
                     const std::string& from = {});
    ~TcpWire() override;

    void send(const Bytes& bytes) override;
    Bytes receive() override;
    bool isOpen() override;
    /// Whether the server has closed the connection, rather than kept silent.
    bool wasClosed() const;
    /// Ends the connection with a reset when it is closed, which leaves no socket waiting out the end of the
    /// connection: a crowd of thousands that closed politely would hold that many ports of the loopback address for a
    /// minute.
    void resetOnClose();

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

} // namespace ironshoal::server
