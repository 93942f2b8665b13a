/// Where this edition's services are, and the keys by which the client knows them.
#pragma once

#include "base/Edition.h"

#include <string>

namespace ironshoal {

struct ServiceSettings {
    /// The base of the three HTTP services, such as "http://127.0.0.1:7780/".
    std::string servicesAddress;
    /// The page that offers a new installation.
    std::string applicationAddress;
    /// The game server that desktop builds and test builds are offered in place of the list.
    std::string testServerAddress;
    /// The public keys, in hex, to which credentials are sealed and by which update packages are signed.
    std::string serverKey;
    std::string updateKey;

    /// From "res/services.json". What that file does not give for the edition stays empty.
    static ServiceSettings load(Edition edition);
};

} // namespace ironshoal
