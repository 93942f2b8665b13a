/// Makes the signed update packages that docs/protocol.md describes.
#pragma once

#include "server/ServerOptions.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ironshoal::server {

/// An Ed25519 pair, both in hex.
struct SigningKeys {
    std::string publicKey;
    std::string secretKey;
};

SigningKeys makeSigningKeys();

/// Zips `files` (contents by path) and signs them. Throws `std::runtime_error` for a malformed key.
UpdatePackage makePackage(const std::string& version, const std::map<std::string, std::string>& files,
                          std::string_view secretKey);

/// Signs an archive as it is, whatever it holds.
UpdatePackage signArchive(const std::string& version, std::string_view archive, std::string_view secretKey);

/// The package that a file holds, or nothing when it is none. The signature is the client's to check.
std::optional<UpdatePackage> parsePackage(std::string_view content);

} // namespace ironshoal::server
