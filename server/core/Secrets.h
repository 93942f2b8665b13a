/// The little cryptography that the server needs, all of it libsodium's.
#pragma once

#include "base/ByteBuffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace ironshoal::server {

/// Must come before the rest; may be called any number of times.
void startCryptography();

std::string toHex(std::span<const std::uint8_t> bytes);
/// Nothing unless the text is exactly `size` bytes in hex.
std::optional<Bytes> fromHex(std::string_view hex, std::size_t size);

/// 32 hex digits that nobody can guess.
std::string randomToken();
/// Above 0.
int randomCode();
/// For looking up a secret that is too random to need a slow hash.
std::string digestOf(std::string_view secret);

std::string hashPassword(std::string_view password, bool cheaply);
/// True for a hash such as `hashPassword` makes: whole, and of the same strength.
bool isPasswordHash(const std::string& hash, bool cheaply);
/// Throws when the comparison cannot be made, such as for too little memory: that is no answer about the password.
bool matchesPassword(const std::string& hash, std::string_view password);

/// The secret half of the pair to which clients seal their credentials.
Bytes makeSealingKey();
/// As dear as opening a box, which each login does on the game's thread: work it out once, not for each box.
Bytes publicHalf(const Bytes& sealingKey);
/// Nothing for a box that was not sealed to this pair.
std::optional<Bytes> unseal(const Bytes& box, const Bytes& sealingKey, const Bytes& publicKey);

} // namespace ironshoal::server
