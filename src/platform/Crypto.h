/// The few uses that the client has for cryptography. Public keys are written as 64 hex digits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ironshoal::crypto {

inline constexpr std::size_t SIGNATURE_SIZE = 64;

/// A box that only the owner of the X25519 key can open; nothing for a malformed key.
std::optional<std::string> sealTo(std::string_view publicKey, std::string_view message);

/// Whether the owner of the Ed25519 key signed the message.
bool isSignedBy(std::string_view publicKey, std::string_view signature, std::string_view message);

std::string makeSecretKey();
bool isSecretKey(std::string_view key);
std::string encrypt(std::string_view secretKey, std::string_view message);
/// Nothing when the key is another or the box was changed.
std::optional<std::string> decrypt(std::string_view secretKey, std::string_view box);

} // namespace ironshoal::crypto
