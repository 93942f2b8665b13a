/// The HTTP services on the network. One thread gathers every request as its bytes come, however slowly, hands only
/// whole ones to the threads that make their answers, and writes each answer as its client takes it, so that clients
/// who send slowly, send nothing or read slowly keep nobody waiting.
#pragma once

#include "server/HostedServer.h"

#include <memory>

namespace ironshoal::server {

class Server;

class ServiceListener {
public:
    /// Listens at once, and answers from `start`. The server must outlive the listener. Throws `std::runtime_error`
    /// for an address that it cannot listen on.
    ServiceListener(const Server& server, const HostOptions& host);
    ~ServiceListener();

    void start();
    int port() const;

private:
    class Listening;
    std::unique_ptr<Listening> listening_;
};

} // namespace ironshoal::server
