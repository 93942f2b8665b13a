/// The HTTP services that a client asks before it connects: the version, the server list and the updates.
#pragma once

#include "server/Server.h"

namespace ironshoal::server {

class Services {
public:
    /// The options must outlive the services.
    explicit Services(const ServerOptions& options) : options_(options) {}

    void setAddresses(std::string gameAddress, std::string servicesUrl);
    /// Changes nothing, so any thread may call it.
    HttpAnswer serve(std::string_view url) const;

private:
    HttpAnswer serverList() const;
    HttpAnswer updateList(std::string_view clientVersion) const;
    HttpAnswer package(std::string_view fileName) const;

    const ServerOptions& options_;
    std::string gameAddress_ = "tcp://127.0.0.1:7700";
    std::string servicesUrl_ = "http://127.0.0.1:7780/";
};

} // namespace ironshoal::server
