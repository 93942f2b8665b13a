/*
 * Builds, signs and recognises update packages held wholly in memory. File contents pass through a
 * zip archive into signing, which puts the magic and a detached signature before the signed
 * message. An archive made elsewhere can enter at the signing step. Parsing walks the same layout
 * to recover the version, and does not verify the signature.
 */
#include "server/Packages.h"

#include "server/core/Secrets.h"

#include <sodium.h>
#include <zip.h>

#include <memory>

namespace ironshoal::server {
namespace {

constexpr std::string_view MAGIC = "ISPK";

void check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the package's archive cannot be made");
    }
}

void addFile(zip_t* archive, const std::string& path, const std::string& content) {
    // The zero leaves the content owned by the caller, and libzip reads it only at `zip_close`, so
    // the map must live until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when adding succeeds.
        zip_source_free(source);
        check(false);
    }
}

std::string zipped(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    check(archive != nullptr);
    // The archive frees its source, which is still needed afterwards.
    zip_source_keep(memory.get());
    for (const auto& [path, content] : files) {
        addFile(archive.get(), path, content);
    }
    // Closing writes the archive into `memory`. An empty map is refused because libzip writes no
    // archive without entries.
    check(!files.empty() && zip_close(archive.get()) == 0);
    // A successful close has already freed the archive, so discarding it too would free it twice;
    // after a failed close the pointer still discards it.
    archive.release();
    zip_stat_t facts;
    check(zip_source_stat(memory.get(), &facts) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(facts.size, '\0');
    check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

SigningKeys makeSigningKeys() {
    startCryptography();
    Bytes publicKey(crypto_sign_PUBLICKEYBYTES);
    Bytes secretKey(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {toHex(publicKey), toHex(secretKey)};
}

UpdatePackage makePackage(const std::string& version, const std::map<std::string, std::string>& files,
                          std::string_view secretKey) {
    return signArchive(version, zipped(files), secretKey);
}

UpdatePackage signArchive(const std::string& version, std::string_view archive, std::string_view secretKey) {
    startCryptography();
    const auto key = fromHex(secretKey, crypto_sign_SECRETKEYBYTES);
    if (!key) {
        throw std::runtime_error("that is no secret signing key");
    }
    // The version is signed along with the archive, so neither can be changed alone.
    const Bytes message = ByteBuffer().writeUTF(version).writeBytes(bytesOf(archive)).bytes();
    Bytes signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), key->data());
    return {version, ByteBuffer().writeBytes(bytesOf(MAGIC)).writeBytes(signature).writeBytes(message).bytes()};
}

std::optional<UpdatePackage> parsePackage(std::string_view content) {
    if (!content.starts_with(MAGIC)) {
        return std::nullopt;
    }
    try {
        ByteBuffer in(bytesOf(content));
        // Skips 4 + 64 = 68 bytes, magic and signature, to reach the version; content that ends
        // too early gives nothing.
        in.readBytes(MAGIC.size() + crypto_sign_BYTES);
        return UpdatePackage{in.readUTF(), in.bytes()};
    } catch (const WireError&) {
        return std::nullopt;
    }
}

} // namespace ironshoal::server
