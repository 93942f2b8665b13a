/*
 * Wraps libsodium for sealing to a public key, checking signatures and encrypting with a secret
 * key. Public keys come as hex and pass through one parser, while secret keys are raw bytes of a
 * fixed length. Each path starts the library before using it. Bad input gives an empty result or
 * false, except that encrypting with a key of the wrong length throws.
 */
#include "platform/Crypto.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace ironshoal::crypto {
namespace {

using PublicKey = std::array<unsigned char, crypto_box_PUBLICKEYBYTES>;

// Lets one key type and one parser serve both sealing and signatures.
static_assert(crypto_sign_PUBLICKEYBYTES == crypto_box_PUBLICKEYBYTES && crypto_sign_BYTES == SIGNATURE_SIZE);

void startLibrary() {
    // Repeated calls are fine: sodium_init returns 1 when the library is already running, and only
    // a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string randomBytes(std::size_t count) {
    startLibrary();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::optional<PublicKey> parseKey(std::string_view hex) {
    startLibrary();
    PublicKey key{};
    // Needs exactly 64 digits for 32 bytes. A shorter text would otherwise decode and leave zeros
    // at the key's end.
    if (hex.size() != 2 * key.size() ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return key;
}

} // namespace

std::optional<std::string> sealTo(std::string_view publicKey, std::string_view message) {
    const auto key = parseKey(publicKey);
    std::string box(message.size() + crypto_box_SEALBYTES, '\0');
    if (!key || crypto_box_seal(out(box), in(message), message.size(), key->data()) != 0) {
        return std::nullopt;
    }
    return box;
}

bool isSignedBy(std::string_view publicKey, std::string_view signature, std::string_view message) {
    const auto key = parseKey(publicKey);
    // The length comes first, because the verifying function gets a bare pointer and reads
    // SIGNATURE_SIZE bytes from it.
    return key && signature.size() == SIGNATURE_SIZE &&
           crypto_sign_verify_detached(in(signature), in(message), message.size(), key->data()) == 0;
}

std::string makeSecretKey() {
    return randomBytes(crypto_secretbox_KEYBYTES);
}

bool isSecretKey(std::string_view key) {
    return key.size() == crypto_secretbox_KEYBYTES;
}

std::string encrypt(std::string_view secretKey, std::string_view message) {
    if (!isSecretKey(secretKey)) {
        throw std::invalid_argument("not a secret key");
    }
    // Each message needs a fresh nonce, as repeating one under the same key would break the
    // secrecy. It is not secret itself and travels in front of the box.
    const std::string nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    std::string box(message.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(out(box), in(message), message.size(), in(nonce), in(secretKey));
    return nonce + box;
}

std::optional<std::string> decrypt(std::string_view secretKey, std::string_view box) {
    startLibrary();
    // The shortest box is 24 bytes of nonce and 16 of authentication tag, which holds an empty
    // message. Anything shorter would make the size subtraction below wrap around.
    if (!isSecretKey(secretKey) || box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const auto body = box.substr(crypto_secretbox_NONCEBYTES);
    std::string message(body.size() - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(out(message), in(body), body.size(), in(box), in(secretKey)) != 0) {
        return std::nullopt;
    }
    return message;
}

} // namespace ironshoal::crypto
