#include "server/core/Secrets.h"

#include <sodium.h>

#include <array>
#include <limits>

namespace ironshoal::server {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;

unsigned long long opsLimit(bool cheaply) {
    return cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

std::size_t memLimit(bool cheaply) {
    return cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

void startCryptography() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::optional<Bytes> fromHex(std::string_view hex, std::size_t size) {
    Bytes bytes(size);
    const bool whole = hex.size() == size * 2 &&
                       sodium_hex2bin(bytes.data(), size, hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
    return whole ? std::optional(bytes) : std::nullopt;
}

std::string randomToken() {
    return toHex(randomBytes(TOKEN_BYTES));
}

int randomCode() {
    return 1 + static_cast<int>(randombytes_uniform(std::numeric_limits<int>::max()));
}

std::string digestOf(std::string_view secret) {
    const Bytes bytes(secret.begin(), secret.end());
    Bytes digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return toHex(digest);
}

std::string hashPassword(std::string_view password, bool cheaply) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), opsLimit(cheaply), memLimit(cheaply)) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    return hash.data();
}

bool isPasswordHash(const std::string& hash, bool cheaply) {
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_needs_rehash(hash.c_str(), opsLimit(cheaply), memLimit(cheaply)) == 0;
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

Bytes makeSealingKey() {
    return randomBytes(crypto_box_SECRETKEYBYTES);
}

Bytes publicHalf(const Bytes& sealingKey) {
    Bytes key(crypto_box_PUBLICKEYBYTES);
    if (sealingKey.size() != crypto_box_SECRETKEYBYTES || crypto_scalarmult_base(key.data(), sealingKey.data()) != 0) {
        throw std::runtime_error("the server's key is damaged");
    }
    return key;
}

std::optional<Bytes> unseal(const Bytes& box, const Bytes& sealingKey, const Bytes& publicKey) {
    if (box.size() <= crypto_box_SEALBYTES) {
        return std::nullopt;
    }
    Bytes content(box.size() - crypto_box_SEALBYTES);
    if (crypto_box_seal_open(content.data(), box.data(), box.size(), publicKey.data(), sealingKey.data()) != 0) {
        return std::nullopt;
    }
    return content;
}

} // namespace ironshoal::server
