/*
 * Wraps libsodium for random tokens, digests, password hashes and boxes sealed to the server's
 * key. Bytes from `makeSealingKey` go through `publicHalf` to give the pair that `unseal` needs.
 * `hashPassword` and `isPasswordHash` take their cost from the same two limit functions and so
 * agree on strength, while `matchesPassword` reads the cost out of the hash itself. Malformed hex
 * or a box that does not open gives an empty optional, whereas an exception means that the work
 * could not be done.
 */
#include "server/core/Secrets.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <limits>

namespace ironshoal::server {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;

// Must be paired with `memLimit` for the same flag: both numbers end up in the hash, and
// `isPasswordHash` compares both.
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

/// What `crypto_pwhash_str` writes: `$argon2id$v=19$m=<kibibytes>,t=<passes>,p=1$<salt>$<digest>`, salt and digest
/// in unpadded base 64.
struct HashParts {
    unsigned long long passes = 0;
    std::size_t memory = 0;
    Bytes salt;
    Bytes digest;
};

std::optional<Bytes> fromBase64(std::string_view text) {
    // Base 64 turns 4 characters into at most 3 bytes, so a buffer as long as the text is always
    // enough; it is cut to the real size below.
    Bytes bytes(text.size());
    std::size_t size = 0;
    // With no place given for the end of the parsed text, the library fails unless it has consumed
    // all of it, so a stray `$` or padding is refused.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

/// The number that `text` starts with after `prefix`, and `text` past it.
template <class Number>
std::optional<Number> takeNumber(std::string_view& text, std::string_view prefix) {
    Number number{};
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    // Takes digits up to the first other character: "$m=65536,t=2" with the prefix "$m=" gives
    // 65536 and leaves ",t=2". A number too big for the type is an error, and on any failure
    // `text` stays where it was.
    const auto [past, error] = std::from_chars(text.data() + prefix.size(), end, number);
    if (error != std::errc()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(past - text.data()));
    return number;
}

/// Nothing for a hash of another shape than those that `hashPassword` makes.
std::optional<HashParts> partsOf(std::string_view hash) {
    constexpr std::size_t KIBIBYTE = 1024;
    constexpr int VERSION = 19;
    constexpr std::string_view PREFIX = crypto_pwhash_argon2id_STRPREFIX;
    if (!hash.starts_with(PREFIX)) {
        return std::nullopt;
    }
    hash.remove_prefix(PREFIX.size());
    // The four fields are taken in their fixed order and judged together below. If one fails, the
    // text does not move, so the later prefixes do not match either and nothing is misread.
    const auto version = takeNumber<int>(hash, "v=");
    const auto kibibytes = takeNumber<std::size_t>(hash, "$m=");
    const auto passes = takeNumber<unsigned long long>(hash, ",t=");
    const auto lanes = takeNumber<int>(hash, ",p=");
    // An empty optional differs from any number, so a missing version or lane count is refused
    // here too. The maximum is divided rather than the field multiplied, so that the
    // multiplication after it cannot overflow: 65536 KiB passes and becomes 67108864 bytes.
    if (version != VERSION || !kibibytes || !passes || lanes != 1 || !hash.starts_with('$') ||
        *kibibytes > crypto_pwhash_MEMLIMIT_MAX / KIBIBYTE || *kibibytes * KIBIBYTE < crypto_pwhash_MEMLIMIT_MIN ||
        *passes < crypto_pwhash_OPSLIMIT_MIN || *passes > crypto_pwhash_OPSLIMIT_MAX) {
        return std::nullopt;
    }
    hash.remove_prefix(1);
    const std::size_t between = hash.find('$');
    if (between == std::string_view::npos) {
        return std::nullopt;
    }
    auto salt = fromBase64(hash.substr(0, between));
    auto digest = fromBase64(hash.substr(between + 1));
    // These are the sizes that `crypto_pwhash` accepts; `matchesPassword` hands it the salt as a
    // bare pointer, so the length has to be settled here.
    if (!salt || salt->size() != crypto_pwhash_SALTBYTES || !digest || digest->size() < crypto_pwhash_BYTES_MIN ||
        digest->size() > crypto_pwhash_BYTES_MAX) {
        return std::nullopt;
    }
    return HashParts{*passes, *kibibytes * KIBIBYTE, std::move(*salt), std::move(*digest)};
}

} // namespace

void startCryptography() {
    // A repeated call gives 1 rather than a negative number, so only a real failure throws.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The library also writes a terminating zero, hence the extra 1; it lands on the string's own
    // terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::optional<Bytes> fromHex(std::string_view hex, std::size_t size) {
    Bytes bytes(size);
    // The length is compared first, so the text can neither overrun the buffer nor leave part of
    // it unfilled. For a `size` of 16, only 32 hex digits pass.
    const bool whole = hex.size() == size * 2 &&
                       sodium_hex2bin(bytes.data(), size, hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
    return whole ? std::optional(bytes) : std::nullopt;
}

std::string randomToken() {
    return toHex(randomBytes(TOKEN_BYTES));
}

int randomCode() {
    // The draw is from 0 to one below the largest int, so adding 1 gives 1 up to that largest int,
    // without overflow.
    return 1 + static_cast<int>(randombytes_uniform(std::numeric_limits<int>::max()));
}

std::string digestOf(std::string_view secret) {
    const Bytes bytes(secret.begin(), secret.end());
    Bytes digest(crypto_generichash_BYTES);
    // No key and no salt go in, so equal secrets give equal text and the digest can serve as a
    // lookup key. Its 32 bytes make 64 hex digits.
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return toHex(digest);
}

std::string hashPassword(std::string_view password, bool cheaply) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), opsLimit(cheaply), memLimit(cheaply)) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    // Copied up to the terminating zero, so the padding of the fixed array is left behind.
    return hash.data();
}

bool isPasswordHash(const std::string& hash, bool cheaply) {
    // The library's check answers 0 only for a readable hash with exactly these limits; one made
    // at the other cost is therefore refused, as is broken text.
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_needs_rehash(hash.c_str(), opsLimit(cheaply), memLimit(cheaply)) == 0;
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    // The library's own check answers a failure as it answers a mismatch: the digest is worked out here, so that the
    // two are told apart.
    const std::optional<HashParts> parts = partsOf(hash);
    if (!parts) {
        // A hash of another shape, such as one of another Argon2 variant, is left to the library,
        // and here a failure does read as a mismatch.
        return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    }
    // The digest is made as long as the stored one, since Argon2 mixes the output length into its
    // result.
    Bytes digest(parts->digest.size());
    if (crypto_pwhash(digest.data(), digest.size(), password.data(), password.size(), parts->salt.data(), parts->passes,
                      parts->memory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is not enough memory to compare a password");
    }
    // Compares in constant time, so that the time taken does not tell how many leading bytes
    // agree.
    const bool matches = sodium_memcmp(digest.data(), parts->digest.data(), digest.size()) == 0;
    sodium_memzero(digest.data(), digest.size());
    return matches;
}

Bytes makeSealingKey() {
    return randomBytes(crypto_box_SECRETKEYBYTES);
}

Bytes publicHalf(const Bytes& sealingKey) {
    Bytes key(crypto_box_PUBLICKEYBYTES);
    // The size is tested first because the library reads a fixed number of bytes from the pointer.
    if (sealingKey.size() != crypto_box_SECRETKEYBYTES || crypto_scalarmult_base(key.data(), sealingKey.data()) != 0) {
        throw std::runtime_error("the server's key is damaged");
    }
    return key;
}

std::optional<Bytes> unseal(const Bytes& box, const Bytes& sealingKey, const Bytes& publicKey) {
    // A box carries 48 bytes besides its content, so one of 68 bytes holds 20. The test keeps the
    // subtraction below from wrapping round, and also refuses a box with empty content.
    if (box.size() <= crypto_box_SEALBYTES) {
        return std::nullopt;
    }
    Bytes content(box.size() - crypto_box_SEALBYTES);
    // Both keys go in as bare pointers, so callers must pass them at full length, as
    // `makeSealingKey` and `publicHalf` give them.
    if (crypto_box_seal_open(content.data(), box.data(), box.size(), publicKey.data(), sealingKey.data()) != 0) {
        return std::nullopt;
    }
    return content;
}

} // namespace ironshoal::server
